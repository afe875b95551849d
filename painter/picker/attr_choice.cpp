// The attribute choice window and the previous-attribute toggle.
#include "painter/picker/attr_choice.h"
#include "model/canvas/canvas.h"
#include "painter/keybar/paint_kind.h"
#include "painter/status/status_line.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

#include <array>

// Chooses the current attribute, cnv.attr, from a window of fifteen names with samples, or
// exchanges it with a remembered one. pick_attr replaces cnv.attr alone; swap_attr trades it with
// prev_attr, so calling it twice restores both. Each ends by refreshing the status line.
std::int16_t prev_attr = 1;

namespace {

constexpr int print_help = 195;
constexpr int colour_help = 196;

constexpr std::array<const char *, 15> print_names = {
    "Normal      ", "Italic      ", "Bold        ", "Underlined  ", "Letter Qlty.",
    "Proportional", "Subscript   ", "supeRscript ", "double Width", "double Hght.",
    "Condensed   ", "userprint1  ", "userprint2  ", "userprint3  ", "userprint4  "};
constexpr std::array<const char *, 15> colour_names = {
    "Normal     ", "Revvid     ", "Underlined ", "Blink      ", "bolD       ",
    "reVvidblink", "boLdunder  ", "boldblinK  ", "usrcol1    ", "usrcol2    ",
    "usrcol3    ", "usrcol4    ", "usrcol5    ", "usrcol6    ", "usrcol7    "};

}

void pick_attr()
{
    cursor(0);
    const bool colour = paint().colour_names || screen_names;
    const auto &names = colour ? colour_names : print_names;
    std::array<choice_item, 16> items{};
    for (std::size_t i = 0; i < names.size(); ++i)
        items[i] = {static_cast<int>(i) + 4, 3, const_cast<char *>(names[i])};
    // The null label ends the list for choice_bar, hence 16 entries for 15 names.
    items[15] = {NORMAL, REVVID, nullptr};

    int w = 0;
    ncreate_w(2, 31, 19, 20, &w);
    frame_w(0, 5);
    cdisp_w(2, 1, 2, 20, "%s", "Attributes");
    poke_w(3, 1, 5 | GRAPHIC, LEFTT);
    rephoriz_w(3, 2, 5 | GRAPHIC, 18, HORIZ);
    poke_w(3, 20, 5 | GRAPHIC, RIGHTT);
    // Attribute a is shown on row a + 3, beside its name: index 0 is attribute 1, and both stand
    // on row 4.
    for (int a = 1; a <= 15; ++a) xdisp_w(a + 3, 16, a, "XYZ");
    // Items count from 0 and attributes from 1; a current attribute outside 1-15 starts the bar on
    // the first item.
    const int start = cnv.attr >= 1 && cnv.attr <= 15 ? cnv.attr - 1 : 0;
    const int i = choice_bar(items.data(), start, colour ? colour_help : print_help);
    drop_w(&w);
    // A negative result means no choice and leaves the attribute alone.
    if (i >= 0) cnv.attr = static_cast<std::int16_t>(i + 1);
    sel_view_w();
    show_attr();
}

void swap_attr()
{
    if (cnv.attr != prev_attr) std::swap(cnv.attr, prev_attr);
    show_attr();
}
