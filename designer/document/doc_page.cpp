/*
 * Draws the fixed parts of a print page and moves from one page to the next, using the page
 * length, number and current row kept in doc. A section draws its heading, advances doc.row as it
 * prints, and asks before each item whether the foot is reached. Sections that break inside their
 * lines go through doc_continued and doc_break, which redraw a registered heading; list sections
 * ask doc_list_full and redraw their own.
 */
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "model/definition/loaded_def.h"
#include "model/records/text_field.h"
#include "runtime/print/capabilities.h"
#include "wexlo.h"

#include <array>
#include <string>

namespace designer {

namespace {

// Indexed by continued_kind; a kind with no function registered gets the plain doc_heading.
std::array<void (*)(), 3> continued_headings{};

// The legend box and its two columns.
void legend(const std::array<const char *, 8> &first, const std::array<const char *, 7> &second)
{
    // On 66 lines the box starts at row 55 and the eight texts of the first column fill rows 56 to
    // 63.
    const int top = doc.page_lines - 11;
    box_p(top, 2, P_NORMAL, 10, 78);
    for (std::size_t i = 0; i < first.size(); ++i) xdisp_p(top + 1 + static_cast<int>(i), 10, P_NORMAL, first[i]);
    for (std::size_t i = 0; i < second.size(); ++i) xdisp_p(top + 1 + static_cast<int>(i), 50, P_NORMAL, second[i]);
}

}

void doc_heading()
{
    box_p(2, 1, P_NORMAL, 4, 80);
    const std::string name(text(def_hdr.text_file));
    disp_p(3, 2, P_NORMAL, "TAVIK Program Definition Document for : %s", name.c_str());
    disp_p(3, 69, P_NORMAL, "Page : %2d", doc.page_no);
}

void doc_eject()
{
    // The page must be printed before it is cleared. The number goes up last, so the next
    // doc_heading shows the new page's number.
    print_page();
    clear_page();
    ++doc.page_no;
}

void doc_eject_unnumbered()
{
    print_page();
    clear_page();
}

void doc_rule_part(int row, int col, int n)
{
    // A box set outside 0 to 3 is treated as set 0, so the slot looked up is one of a known set.
    const int set = prt_boxset >= 0 && prt_boxset <= 3 ? prt_boxset : 0;
    const int ch = print::cap_char(print::box_slot(set, print::box_part::horiz), '-');
    rephoriz_p(row, col, P_BOX, n, ch);
}

void doc_rule(int row) { doc_rule_part(row, 1, 80); }

void set_continued_heading(int kind, void (*heading)())
{
    if (kind >= 0 && kind < static_cast<int>(continued_headings.size()))
        continued_headings[static_cast<std::size_t>(kind)] = heading;
}

void doc_continued(int kind)
{
    // On 66 lines the break comes once doc.row reaches 56.
    if (doc.row >= doc.page_lines - 10) doc_break(kind);
}

void doc_break(int kind)
{
    doc_rule(doc.row);
    doc_eject();
    // The registered heading must keep above row 10, where the rule and the continuation line
    // follow. A row it sets itself is lost, as printing resumes at 13.
    if (kind >= 0 && kind < static_cast<int>(continued_headings.size()) &&
        continued_headings[static_cast<std::size_t>(kind)] != nullptr)
        continued_headings[static_cast<std::size_t>(kind)]();
    else
        doc_heading();
    doc_rule(10);
    xdisp_p(11, 1, P_BOLD, "Continued From Previous Page");
    doc.row = 13;
}

bool doc_list_full()
{
    // On 66 lines row 54 is the first that counts as full, just above the legend box. After the
    // eject doc.row is unchanged, so the caller must set it with its new heading.
    if (doc.row < doc.page_lines - 12) return false;
    doc_eject();
    return true;
}

void doc_ruler(int row)
{
    doc_rule(row);
    // Eight groups of ten columns: the group starting at 71 puts an 8 over column 80.
    for (int col = 1; col <= 80; col += 10) {
        const int end = col + 9;
        // The tens digit of the group's last column; its hundreds from 110 on.
        const int digit = end >= 110 ? (end / 100) % 10 : end == 100 ? 0 : (end / 10) % 10;
        poke_p(row + 1, col + 9, P_NORMAL, '0' + digit);
        xdisp_p(row + 2, col, P_NORMAL, "1234567890");
    }
    doc_rule(row + 3);
}

void doc_print_legend()
{
    legend({"1 - Normal", "2 - Italic", "3 - Bold", "4 - Underlined", "5 - Letter Quality", "6 - Proportional",
            "7 - Subscript", "8 - Superscript"},
           {" 9 - Double Width", "10 - Double Height", "11 - Condensed", "12 - Userprint 1", "13 - Userprint 2",
            "14 - Userprint 3", "15 - Userprint 4"});
}

void doc_attr_legend()
{
    legend({"1 - Normal", "2 - Reverse", "3 - Underlined", "4 - Blink", "5 - Bold", "6 - Reverse and Blink",
            "7 - Bold and Underlined", "8 - Bold and Blink"},
           {" 9 - User Colour 1", "10 - User Colour 2", "11 - User Colour 3", "12 - User Colour 4",
            "13 - User Colour 5", "14 - User Colour 6", "15 - User Colour 7"});
}

}
