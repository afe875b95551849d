/*
 * Paints the two views of a batch element in the list window: its row in the element list and its
 * process panel. The row is drawn here column by column. The panel is left to the designer's
 * shared painter, which receives the batch's layout numbers and two callbacks that supply the
 * batch's own lines.
 */
#include "batch/lists/batch_rows.h"
#include "batch/records/elem_values.h"
#include "designer/panels/process_panel.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "wexlo.h"

#include <cstring>
#include <string>
#include <vector>

namespace batch {

namespace {

constexpr int name_width = 10;
constexpr int occurrence_width = 4;
constexpr int order_gap = 2;      // the number stands in the third column after the occurrence
constexpr int links_from = 21;    // the connector lines, right of the list column
constexpr int links_width = 3;
constexpr std::size_t list_cut = 46;

// The argument is a bit position, not a mask. Bits without a value of their own give an empty
// line.
std::string own_line(const elemrec &e, int bit)
{
    const std::uint32_t b = 1u << bit;
    const char *label = pflag_label(bit);
    if (b == PF_POPUP) return designer::fill_label(label, {get(e, popup_screen)});
    if (b == PF_RANGE) return designer::fill_label(label, {get(e, range_low), get(e, range_high)});
    if (b == PF_SET || b == PF_INCREMENT) return designer::fill_label(label, {get(e, default_value)});
    if (b == PF_PICK || b == PF_SPACE) {
        std::string line = designer::fill_label(label, {get(e, value_list)});
        // The limit covers label and list together: a 60-character line becomes its first 46
        // characters plus "...>", 50 in all.
        if (line.size() > list_cut) line = line.substr(0, list_cut) + "...>";
        return line;
    }
    return "";
}

void display_line(const elemrec &e, int list, std::vector<std::string> &lines)
{
    if ((e.pflags & PF_USED) != 0 && e.place.area != 0 && list != lst_no::menu_items)
        lines.emplace_back("Display on Screen");
}

}

void disp_elem_row(int row, void *record)
{
    if (record == nullptr) return;
    const auto *e = static_cast<const elemrec *>(record);
    const bool used = (e->pflags & PF_USED) != 0;
    const int attr = used ? REVVID : BOLD;
    int col = mark_col + 2;
    // One byte longer than the name and zeroed, so a name that fills all ten characters is still
    // terminated.
    char name[name_width + 1] = {};
    std::memcpy(name, e->name.data(), name_width);
    ndispb_w(row, col, attr, name_width, name);
    // A condition's row ends after its name; it shows neither occurrence nor order number.
    if (cur_lst == lst_no::conditions) return;
    col += name_width;
    // Occurrence 3 prints as "<03>", four characters, the same width the empty case writes, so the
    // next column stays put.
    if (e->occurrence >= 1) disp_w(row, col, attr, "<%.2d>", e->occurrence);
    else ndispb_w(row, col, attr, occurrence_width, "");
    col += occurrence_width + order_gap;
    if (used && e->process_order != 0) disp_w(row, col, NORMAL, "%-3d", e->process_order);
    else ndispb_w(row, col, NORMAL, 3, "");
}

void disp_processes(int row, void *record)
{
    // A batch prints no group footers and feeds no forms.
    static const designer::panel_look look{
        35, links_from, links_from, links_width, [](int width) { return width - 12; }, own_line,
        PF_GROUP_FOOTER | PF_FORM_FEEDS, display_line};
    designer::paint_panel(row, record, look);
}

}
