/*
 * Paints the process panel of a list element. disp_processes hands the shared painter a fixed
 * look, and own_line supplies the validation texts by filling a process's label with the element's
 * stored values.
 */
#include "screen/validation/screen_panel.h"
#include "designer/panels/process_panel.h"
#include "model/records/pargs.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>

namespace screen {

namespace {

// A values line is cut so that it stays inside the panel.
constexpr std::size_t values_cut = 46;

// Takes a bit number, not a mask: bit 3 tests the flag 8. A process without validation values
// gives an empty text.
std::string own_line(const elemrec &e, int bit)
{
    const std::uint32_t b = 1u << bit;
    const char *label = pflag_label(bit);
    const pargs p = get_pargs(e);
    auto s = [](const auto &field) { return std::string(text(field)); };
    if (b == PF_POPUP) return designer::fill_label(label, {s(p.popup)});
    if (b == PF_RANGE) return designer::fill_label(label, {s(p.range_low), s(p.range_high)});
    if (b == PF_SET || b == PF_INCREMENT) return designer::fill_label(label, {s(p.default_value)});
    if (b == PF_PICK || b == PF_SPACE) {
        std::string line = designer::fill_label(label, {s(p.values)});
        // A line of 60 characters keeps its first 46 and ends in "...>", 50 in all.
        if (line.size() > values_cut) line = line.substr(0, values_cut) + "...>";
        return line;
    }
    return "";
}

}

void disp_processes(int row, void *record)
{
    static const designer::panel_look look{25, 18, 16, 2, [](int) { return w_ncols - 42; }, own_line};
    designer::paint_panel(row, record, look);
}

}
