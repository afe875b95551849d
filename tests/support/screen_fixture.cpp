/*
 * Runs the window system on the headless backend inside the test process and reads the result back
 * from the video state. That state and the library's globals outlive a single test, so each start
 * resets them before the windows are set up. Rows and columns count from 1 here and are lowered by
 * one for the platform calls.
 */
#include "tests/support/screen_fixture.h"
#include "runtime/keys/key_state.h"
#include "runtime/mouse/mouse_state.h"
#include "runtime/platform/bios_video.h"
#include "runtime/platform/headless.h"
#include "runtime/platform/screen_dump.h"

namespace testing_support {

void start_headless(std::string_view script, bool mouse, bool colour)
{
    platform::headless_options opts;
    opts.mouse = mouse;
    opts.colour = colour;
    // ADD_FAILURE marks the test as failed but does not return, so the setup below still runs.
    if (!platform::use_headless(script, opts)) ADD_FAILURE() << "bad key script";
    // The throw unwinds out of the code waiting for a key and hands control back to the test.
    platform::on_script_used_up([] { throw script_used_up{}; });
    platform::video() = {};
    // Must follow the reset above, which would wipe the mode.
    platform::video().mode = colour ? 3 : 7;
    wexlo::clear_type_ahead();
    wexlo::mouse() = {};
    mouse_delete_level(0);
    mouse_level = 0;
    lefty_mouse = 0;
    mouse_row = mouse_col = 1;
    boxset = 0;
    init_w(24, 80);
    mouse_init();
}

void stop_headless()
{
    free_windows();
    mouse_delete_level(0);
    mouse_level = 0;
}

void type(std::string_view script)
{
    if (!platform::headless_type(script)) ADD_FAILURE() << "bad key script";
}

std::string screen_row(int row) { return platform::screen_row_text(platform::video(), row - 1); }

std::uint8_t screen_attr(int row, int col) { return platform::screen_attr(platform::video(), row - 1, col - 1); }

std::string screen_text(int row, int col, int n)
{
    std::string out;
    const std::string full = screen_row(row);
    // Walk UTF-8 characters: one per cell.
    int cell = 1;
    for (std::size_t i = 0; i < full.size();) {
        std::size_t len = 1;
        const auto b = static_cast<unsigned char>(full[i]);
        if (b >= 0xF0) len = 4;
        else if (b >= 0xE0) len = 3;
        else if (b >= 0xC0) len = 2;
        // With col 5 and n 3 this keeps cells 5, 6 and 7, whatever their length in bytes.
        if (cell >= col && cell < col + n) out.append(full, i, len);
        i += len;
        ++cell;
    }
    return out;
}

unsigned long cells_written() { return platform::video().cells_written; }

void reset_cells_written() { platform::video().cells_written = 0; }

void ScreenTest::SetUp() { start_headless(); }

void ScreenTest::TearDown() { stop_headless(); }

}
