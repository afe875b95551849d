// Processing order and screen positioning: the Used elements of each table
// list and of the computes, screen by screen.
#include "designer/document/doc_lists.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "screen/document/screen_doc.h"
#include "wexlo.h"

#include <array>
#include <string>

namespace screen {

// The key types and the screen attributes in a box at the page's foot.
void doc_key_legend()
{
    // The nine rows of the box end one above page_lines: with 66 lines the frame runs from row 57
    // to 65 and the texts from 58 to 64.
    const int top = designer::doc.page_lines - 9;
    box_p(top, 2, P_NORMAL, 9, 78);
    const std::array<const char *, 3> keys = {"U - Unique Key", "D - Duplicate Key", "N - Not a Key"};
    const std::array<const char *, 7> attrs = {"1 - Normal", "2 - Reverse", "3 - Underlined", "4 - Blink",
                                               "5 - Bold", "6 - Reverse and Blink", "7 - Bold and Underlined"};
    const std::array<const char *, 7> colours = {" 9 - User Colour 1", "10 - User Colour 2", "11 - User Colour 3",
                                                 "12 - User Colour 4", "13 - User Colour 5", "14 - User Colour 6",
                                                 "15 - User Colour 7"};
    for (std::size_t i = 0; i < keys.size(); ++i) xdisp_p(top + 1 + static_cast<int>(i), 5, P_NORMAL, keys[i]);
    for (std::size_t i = 0; i < attrs.size(); ++i) xdisp_p(top + 1 + static_cast<int>(i), 30, P_NORMAL, attrs[i]);
    // The seven colours fill the inside of the frame exactly, as do the attributes beside them, so
    // a longer array would write over the lower edge.
    for (std::size_t i = 0; i < colours.size(); ++i) xdisp_p(top + 1 + static_cast<int>(i), 57, P_NORMAL, colours[i]);
    // Seven rows inside the frame: the eighth attribute shares the key column.
    xdisp_p(top + 5, 5, P_NORMAL, "8 - Bold and Blink");
}

std::string list_table(int list)
{
    // Looks into the list directly without sel_lst, so the current list stays as it is while a
    // heading is drawn. A missing first element or missing data gives an empty name.
    const lst_node *n = lst_tab[list].head;
    return n && n->data ? std::string(text(static_cast<const elemrec *>(n->data)->table)) : std::string();
}

namespace {

using designer::doc;

void doc_order_head(int list, int screen_no)
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Processing Order and Screen Positioning  ");
    // The main table's name comes from the definition header, that of a cross-reference list from
    // its first element; the computes have no table to name.
    if (list == lst_no::main_table)
        disp_p(4, 44, P_NORMAL, "Table : %s", std::string(text(def_hdr.table)).c_str());
    else if (list == lst_no::computes)
        xdisp_p(4, 44, P_NORMAL, "Computed Fields");
    else
        disp_p(4, 44, P_NORMAL, "XRef Table : %s", list_table(list).c_str());
    disp_p(7, 25, P_NORMAL, "Screen Number : %3d", screen_no);
    designer::doc_rule_part(8, 25, 18);
    designer::doc_rule(10);
    xdisp_p(11, 1, P_NORMAL, "Field  Key   Prompt Name");
    xdisp_p(12, 1, P_NORMAL, "             Short  Name");
    xdisp_p(11, 46, P_NORMAL, "Prompt      Data");
    xdisp_p(12, 46, P_NORMAL, "Row,Col    Row,Col");
    xdisp_p(11, 70, P_NORMAL, "Attributes");
    xdisp_p(12, 70, P_NORMAL, "Data/Prompt");
    designer::doc_rule(13);
    // The legend belongs to the heading, so that a page begun in the middle of a list carries it
    // too.
    doc_key_legend();
    // Entries begin at row 15 on a continued page as well, because doc_order_list redraws this
    // heading there.
    doc.row = 15;
}

}

void doc_position_entry(const elemrec &e)
{
    const int r = doc.row;
    const placement &p = e.place;
    // A zero key type is printed as a blank, since %c would otherwise put a terminator into the
    // text and end it early.
    disp_p(r, 9, P_NORMAL, "%c", e.key_type != '\0' ? e.key_type : ' ');
    xdisp_p(r, 14, P_NORMAL, std::string(text(e.prompt)).c_str());
    // short_name returns a shared buffer, so the text is printed at once and not kept.
    xdisp_p(r + 1, 14, P_NORMAL, short_name(e));
    disp_p(r, 45, P_NORMAL, "(%3d,%3d)", p.prompt_row, p.prompt_col);
    disp_p(r, 56, P_NORMAL, "(%3d,%3d)", p.field_row, p.field_col);
    // The data attribute comes before the prompt's, as the caption Data/Prompt has it.
    disp_p(r, 71, P_NORMAL, "%2d", p.field_attr);
    disp_p(r, 76, P_NORMAL, "%2d", p.prompt_attr);
}

namespace {

void doc_order_list(int list)
{
    // The highest screen is taken over all elements, Used or not, so a screen whose elements are
    // all unused still gets a page with the message below. A list with no element above screen 0
    // prints nothing.
    const int most = highest_screen(list);
    for (int s = 1; s <= most; ++s) {
        // Selected again for each screen, so the walk does not depend on which list the page calls
        // before it left current.
        sel_lst(list);
        doc_order_head(list, s);
        bool any = false;
        for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
            const auto *e = static_cast<const elemrec *>(n->data);
            // The whole list is walked once per screen and filtered by page, which keeps the
            // list's own order within a screen; the elements need not be sorted by screen.
            if (e == nullptr || !(e->pflags & PF_USED) || e->place.page != s) continue;
            // Checked before an entry is printed, not after, so a list that just fills its page
            // does not leave an empty one behind it.
            if (designer::doc_list_full()) doc_order_head(list, s);
            any = true;
            disp_p(doc.row, 1, P_NORMAL, "%3d", e->order);
            doc_position_entry(*e);
            // Two rows for the entry and one blank, as in each_used.
            doc.row += 3;
        }
        // The flag covers the whole screen, not one page, so the message cannot appear on a
        // continued page after entries were printed.
        if (!any)
            xdisp_p(15, 24, P_NORMAL,
                    list == lst_no::computes ? "No Computes Defined For This Screen"
                                             : "No Prompts Defined For This Screen");
        designer::doc_eject();
    }
}

}

void doc_order()
{
    // Without main table entries the section is one page, and the computes are not listed either,
    // even if there are some.
    if (!designer::list_has_entries(lst_no::main_table)) {
        doc_order_head(lst_no::main_table, 1);
        xdisp_p(15, 24, P_NORMAL, "No Prompts Defined For This Screen");
        designer::doc_eject();
        return;
    }
    // Lists are taken from 0 up to the first empty one. The computes stand outside this run and
    // are tested by themselves, so a gap among the cross-reference lists does not hide them.
    for (int list = 0; list <= lst_no::last_xref && designer::list_has_entries(list); ++list) doc_order_list(list);
    if (designer::list_has_entries(lst_no::computes)) doc_order_list(lst_no::computes);
}

}
