/*
 * Defines the painter's key bars for a batch screen, one for text and one for elements, and joins
 * them with their separators in batch_paint.
 */
#include "batch/keybar/batch_paint.h"
#include "painter/keybar/bars.h"

namespace {

using bars::help;
using bars::key_of;
using bars::label;

// No Switch: the batch's display screen has no regions.
menu_item batch_text[] = {
    {1, 1, label(" Help "), nullptr, help<140>, 140},
    {1, 8, label(" Element "), nullptr, bars::leave_text, 140},
    {1, 18, label(" Boxes "), nullptr, box_menu, 140},
    {1, 26, label(" Color "), nullptr, color_menu, 140},
    {1, 34, label(" blocK "), nullptr, block_menu, 140},
    {1, 42, label(" Delete "), nullptr, delete_menu, 140},
    {1, 51, label(" Misc "), nullptr, misc_menu, 140},
    {1, 58, label(" cuRsor "), nullptr, cursor_menu, 140},
    {1, 67, label(" Undo "), nullptr, undo_menu, 140},
    bars::end_of_bar,
};

menu_item batch_elements[] = {
    {1, 2, label(" Help "), nullptr, help<39>, 37},
    {1, 9, label(" Text "), nullptr, key_of<K_F3>, 37},
    {1, 16, label(" Input "), nullptr, key_of<K_F5>, 37},
    {1, 24, label(" Color "), nullptr, font_menu, 37},
    bars::end_of_bar,
};

// Each separator stands one column before an item, such as 7 before Element at 8, so the two must
// move together.
constexpr int batch_text_seps[] = {7, 17, 25, 33, 41, 50, 57, 66};
constexpr int batch_elements_seps[] = {8, 15, 23};

}

// The first six numbers equal the columns of Boxes, Color, blocK, Delete, Misc and cuRsor in
// batch_text.
const paint_kind batch_paint{
    {batch_elements, batch_elements_seps},
    {batch_text, batch_text_seps},
    pulldown::misc_batch,
    {18, 26, 34, 42, 51, 58, 56, 17},
    true,
    17,
};
