/*
 * Shows what the current list element does, as text lines beside the list, and draws a connector
 * from the element's row to them. paint_panel gathers the lines through process_lines, paints them
 * from the top row down, draws or erases the connector and blanks the rows left over. Each process
 * bit becomes one line, whose text is a label with the element's values filled in. The designers'
 * differences come in through panel_look, so the painting itself is shared.
 */
#include "designer/panels/process_panel.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace designer {

namespace {

template <std::size_t N>
std::string str(const std::array<char, N> &field)
{
    return std::string(text(field));
}

}

// Values are used up from left to right whichever placeholder asks: "A %s B %d" with the single
// value "x" gives "A x B ". A placeholder without a value vanishes, surplus values are ignored,
// and any other percent sign is copied as it stands.
std::string fill_label(const char *label, const std::vector<std::string> &values)
{
    std::string out;
    std::size_t next = 0;
    for (const char *p = label; *p != '\0'; ++p) {
        if (p[0] == '%' && (p[1] == 's' || p[1] == 'd')) {
            if (next < values.size()) out += values[next];
            ++next;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

namespace {

std::string bit_line(const elemrec &e, int bit, const panel_look &look)
{
    // An empty string from the designer means it has nothing of its own for this bit, and the
    // common label follows.
    if (look.own_line != nullptr) {
        std::string own = look.own_line(e, bit);
        if (!own.empty()) return own;
    }
    const char *label = pflag_label(bit);
    const std::uint32_t b = 1u << bit;
    // Index 2 and occurrence 3 become "<2>" and "[3]". At zero they are empty strings but are
    // still passed, so that the table name keeps its place as fourth value.
    if (b == PF_COPY) {
        std::string index = e.copy_index > 0 ? "<" + std::to_string(e.copy_index) + ">" : "";
        std::string occ = e.copy_occurrence > 0 ? "[" + std::to_string(e.copy_occurrence) + "]" : "";
        return fill_label(label, {str(e.copy_elem), index, occ, str(e.copy_table)});
    }
    if (b == PF_FUNCTION) return fill_label(label, {str(e.function)});
    if (b == PF_XREF_INPUT || b == PF_XREF_UPDATE || b == PF_XREF_OUTPUT || b == PF_XREF_APPEND)
        return fill_label(label, {str(e.xref_table)});
    if (b == PF_FORM_FEEDS) return fill_label(label, {std::to_string(e.form_feeds)});
    // The report designer holds no values for the rest; their labels show bare.
    return fill_label(label, {});
}

}

std::vector<std::string> process_lines(const elemrec &e, int list, int mask_width, const panel_look &look)
{
    std::vector<std::string> lines;
    if (list == lst_no::menu_items) {
        const std::string name = str(e.name);
        if (name != "Help" && name != "Popup") lines.push_back("Prompt> " + str(e.prompt));
        const char *key = key_name(e.key_code);
        lines.push_back(std::string("Key>    ") + (key != nullptr ? key : ""));
        lines.push_back("Action> " + str(e.function));
        return lines;
    }
    const bool used = (e.pflags & PF_USED) != 0;
    const bool joined = (e.pflags & PF_JOIN) != 0;
    // An empty result makes paint_panel clear the panel and its connector. A segmented key goes on
    // even when unselected, and shows whatever other bits it has.
    if (!used && !joined && e.segmented == 0) return lines;
    if (joined) lines.emplace_back("Join");
    if (used) {
        lines.push_back("Prompt> " + str(e.prompt));
        std::string mask = str(e.mask);
        // A negative width has to become 0 before the cast, or it would turn into a huge unsigned
        // number and the mask would never be cut.
        const auto width = static_cast<std::size_t>(std::max(mask_width, 0));
        // In a panel 45 columns wide disp_processes allows 33 for the mask: 8 for the label, 33 of
        // mask and 4 for "...>" fill it exactly.
        if (mask.size() > width) mask = mask.substr(0, width) + "...>";
        lines.push_back("Mask>   " + mask);
    }
    for (int bit = 0; bit < pflag_bits; ++bit) {
        const std::uint32_t b = 1u << bit;
        // Used and Join are skipped because the lines above already stand for them.
        if ((e.pflags & b) == 0 || b == PF_USED || b == PF_JOIN || (b & look.hidden_bits) != 0) continue;
        lines.push_back(bit_line(e, bit, look));
    }
    if (look.more_lines != nullptr) look.more_lines(e, list, lines);
    return lines;
}

// The connector runs along the element's row, turns in its last cell, column col0 + n - 1, climbs
// to the top row and goes right to the arrow.
void draw_tree_links(int row, int col0, int top, int right, int n, bool shown)
{
    const int last = w_nrows - 2;
    const int box = NORMAL | GRAPHIC;
    // Clears these columns on every row first, since the previous element's connector may have
    // started on another row.
    for (int r = top; r <= last; ++r) rephoriz_w(r, col0, NORMAL, n, ' ');
    if (!shown) {
        rephoriz_w(top, col0 + n, NORMAL, right - (col0 + n) + 1, ' ');
        return;
    }
    rephoriz_w(row, col0, box, n, BHORIZ(0));
    rephoriz_w(top, col0 + n, box, right - (col0 + n), BHORIZ(0));
    rephoriz_w(top, right, NORMAL, 1, 16);
    if (row != top) {
        const int c = col0 + n - 1;
        const int span = std::abs(row - top);
        // From row 9 to top row 5 the span is 4, so three vertical cells fill rows 6 to 8 and the
        // corners take rows 9 and 5. Neighbouring rows need corners only.
        if (span > 1) repvert_w(std::min(row, top) + 1, c, box, span - 1, BVERT(0));
        rephoriz_w(row, c, box, 1, BLRIGHT(0));
        rephoriz_w(top, c, box, 1, BULEFT(0));
    }
}

void paint_panel(int row, void *record, const panel_look &look)
{
    if (cur_lst == lst_no::conditions) return;
    const int top = first_row;
    const int last = w_nrows - 2;
    const int width = w_ncols - look.col;
    std::vector<std::string> lines;
    // Without a record the lines stay empty, so the rest of the function erases what the previous
    // element left.
    if (record != nullptr)
        lines = process_lines(*static_cast<const elemrec *>(record), cur_lst, look.mask_width(width), look);
    int r = top;
    for (const std::string &line : lines) {
        if (r > last) break;   // the panel ends above the key line
        ndispb_w(r++, look.col, NORMAL, width, line.c_str());
    }
    const int col0 = mark_col + (cur_lst == lst_no::menu_items ? look.menu_row_cols : look.row_cols);
    draw_tree_links(row, col0, top, look.col - 1, look.links, !lines.empty());
    // Continues from the row after the last painted line, so a shorter panel leaves nothing of a
    // longer one behind.
    for (; r <= last; ++r) ndispb_w(r, look.col, NORMAL, width, "");
}

void disp_processes(int row, void *record)
{
    // "Mask>   " and "...>" stay inside the panel's width.
    static const panel_look report{35, 28, 16, 2, [](int width) { return width - 12; }, nullptr};
    paint_panel(row, record, report);
}

}
