// Typing characters and line-drawing characters.
#include "painter/text/char_entry.h"
#include "model/canvas/canvas.h"
#include "painter/text/cursor_moves.h"
#include "painter/text/text_state.h"
#include "painter/status/status_line.h"
#include "painter/text/view.h"
#include "wexlo.h"

namespace {

// Turns a typed character into a stored cell at the cursor's layout position and then moves on,
// keeping line-drawing characters as box codes.
constexpr int first_line_char = 179;
constexpr int last_line_char = 218;

}

int box_code_of(int ch)
{
    for (int code = 1; code <= 77; ++code)
        if (box_chars[code - 1] == ch) return code;
    return 0;
}

void put_char(int ch)
{
    // Recorded before ch can become a box code, so Repeat passes the character itself through this
    // conversion again.
    last_char = static_cast<std::int16_t>(ch);
    auto attr = static_cast<std::uint8_t>(cnv.attr);
    if (ch >= first_line_char && ch <= last_line_char) {
        if (const int code = box_code_of(ch); code != 0) {
            ch = code;
            attr = static_cast<std::uint8_t>(attr | box_cell);
        }
    }
    edit_cell(cursor_layout_row(), cursor_layout_col(), static_cast<std::uint8_t>(ch), attr);
    if (no_advance)
        place_cursor();
    else
        cur_right();
}

void back_space()
{
    // At window column 1 with view_cols 80 this gives column 80 of the same row.
    cnv.cur_col = static_cast<std::int16_t>(cnv.cur_col > 1 ? cnv.cur_col - 1 : cnv.view_cols);
    edit_cell(cursor_layout_row(), cursor_layout_col(), blank_char, static_cast<std::uint8_t>(cnv.attr));
    place_cursor();
}
