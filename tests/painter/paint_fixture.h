// A painter on the headless screen: the canvas at a size the test chooses,
// its painter window at screen row 2 and the status window on the last row,
// every painter global as a program starts it, and recorders for the modes
// that other parts of the painter fill in.
#pragma once
#include "painter/areas/areas.h"
#include "model/canvas/canvas.h"
#include "model/canvas/cells.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "painter/keybar/key_bar.h"
#include "painter/keybar/misc_labels.h"
#include "painter/keybar/paint_kind.h"
#include "runtime/menus/menu_engine.h"
#include "tests/model/canvas/canvas_fixture.h"
#include "painter/painter_hooks.h"
#include "painter/status/status_line.h"
#include "tests/support/screen_fixture.h"
#include "painter/text/text_state.h"
#include "painter/textmode/text_mode.h"

#include <cstring>
#include <string>
#include <vector>

namespace paint_test {

using testing_support::screen_attr;
using testing_support::screen_row;
using testing_support::screen_text;
using testing_support::type;

// A row of the screen: the text, then blanks to the 80th cell.
inline std::string screen_wide(std::string text)
{
    int cells = 0;
    for (const char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++cells;
    return text + std::string(static_cast<std::size_t>(80 - cells), ' ');
}

// What the hooks and help saw, in order.
inline std::vector<std::string> &calls()
{
    static std::vector<std::string> c;
    return c;
}

inline void reset_painter()
{
    canvas_test::reset_canvas();
    elem_display = 1;
    mono_colour = 0;
    last_char = 0;
    tab_step = 8;
    row_step = 1;
    no_advance = 0;
    view_w = &cnv.win;
    screen_names = 0;
    text_pending_key = 0;
    paint_calls = painter_hooks{};
    paint_calls.help = [](int n) { calls().push_back("help " + std::to_string(n)); };
    wexlo::menus::menu_help = [](int n) { calls().push_back("menu help " + std::to_string(n)); };
    areas = area_state{};
    use_paint_kind(report_paint);
    sync_misc_labels();
    hide_key_bar();
    menu_popup = 0;
    menu_title = nullptr;
    boxset = 0;
    calls().clear();
}

class PaintTest : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        reset_painter();
    }
    void TearDown() override
    {
        reset_painter();
        ScreenTest::TearDown();
    }

    // The canvas of rows x width, blank, shown through a window of view_rows
    // by view_cols at screen row 2 (one row more for the separator), with the
    // status window below.
    void paint_canvas(int rows, int width, int view_rows, int view_cols)
    {
        canvas_test::make_canvas(rows, width);
        clear_canvas();
        cnv.view_rows = static_cast<std::int16_t>(view_rows);
        cnv.view_cols = static_cast<std::int16_t>(view_cols);
        cnv.status_row = static_cast<std::int16_t>(view_rows + 1);
        ncreate_w(w_nrows, 1, 1, w_ncols, &cnv.status_win);
        ncreate_w(2, 1, view_rows + 1, w_ncols, &cnv.win);
    }

    // Layout row r of the characters plane, as text.
    static std::string plane_row(int r)
    {
        return std::string(reinterpret_cast<const char *>(cnv.chars + cell_at(r, 1)), static_cast<std::size_t>(cnv.width));
    }
    static void write_row(int r, const std::string &text, std::uint8_t attr = 1)
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            cnv.chars[cell_at(r, static_cast<int>(i) + 1)] = static_cast<std::uint8_t>(text[i]);
            cnv.attrs[cell_at(r, static_cast<int>(i) + 1)] = attr;
        }
    }
    static std::uint8_t attr_at(int r, int c) { return cnv.attrs[cell_at(r, c)]; }
    static std::uint8_t char_at(int r, int c) { return cnv.chars[cell_at(r, c)]; }
    // Where the cursor stands in the layout.
    static std::pair<int, int> layout_pos() { return {cnv.cur_row + cnv.scroll_row, cnv.cur_col + cnv.scroll_col}; }

    static void refresh() { refresh_w(); }
};

}
