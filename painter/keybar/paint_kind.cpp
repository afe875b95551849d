// The report designer's painter table and the one in use.
#include "painter/keybar/paint_kind.h"
#include "painter/keybar/bars.h"
#include "painter/keybar/pulldowns.h"

namespace {

// Each separator stands one column left of an item of the report ELEMENTS bar: 8 before " Text "
// at 9, 15 before " Switch " at 16.
constexpr int report_elements_seps[] = {8, 15, 24, 32, 40};

const paint_kind *current = &report_paint;

// Sub-menus open right of the blocK pull-down's frame.
constexpr int sub_menu_offset = 13;

}

const paint_kind report_paint{
    {bars::report_elements, report_elements_seps},
    {bars::report_text, text_bar_seps},
    pulldown::misc_report,
    {27, 33, 41, 49, 58, 65, 56, 25},
    false,
    16,
};

const paint_kind &paint() { return *current; }

// Keeps only k's address, so k must outlive its use. The pull-down tables are shared between
// kinds, so changing kind also means moving them under the new bar's items.
void use_paint_kind(const paint_kind &k)
{
    current = &k;
    const pull_columns &c = k.columns;
    place_pulldown(pulldown::box, c.box);
    place_pulldown(pulldown::color, c.color);
    place_pulldown(pulldown::block, c.block);
    place_pulldown(pulldown::block_ops, c.block);
    // With the blocK pull-down at column 41, these sub-menus are placed at column 54.
    for (menu_item *sub : {pulldown::move_sub, pulldown::center_sub, pulldown::case_sub, pulldown::align_sub})
        place_pulldown(sub, c.block + sub_menu_offset);
    place_pulldown(pulldown::del, c.del);
    // The Misc table comes from the kind itself, unlike the shared tables around it.
    place_pulldown(k.misc, c.misc);
    place_pulldown(pulldown::cursor, c.cursor);
    place_pulldown(pulldown::undo, c.undo);
    place_pulldown(pulldown::font, c.font);
}
