// The handler's box: drawn with the BIOS cell services only, so that neither
// the window system's images nor video memory as it left them are changed once
// the box has gone.
#include "wexlo.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/bios_video.h"
#include "runtime/platform/input_queue.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Screen rows and columns from 1.
constexpr int top = 10, left = 21, rows = 5, cols = 40;
constexpr int text_row = 11, prompt_row = 13, prompt_col = 34;
constexpr int inside = cols - 2;

std::array<std::uint8_t, rows * cols> saved_attrs;
std::array<std::uint8_t, rows * cols> saved_chars;
char text[512];

void at(int row, int col) { platform::bios_set_cursor_pos(row - 1, col - 1); }

void run(int row, int col, std::uint8_t ch, std::uint8_t attr, int count)
{
    at(row, col);
    platform::bios_write_cell(ch, attr, count);
}

void edge_row(int row, std::uint8_t first, std::uint8_t fill, std::uint8_t last, std::uint8_t attr)
{
    run(row, left, first, attr, 1);
    run(row, left + 1, fill, attr, inside);
    run(row, left + cols - 1, last, attr, 1);
}

void save_block()
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            at(top + r, left + c);
            const std::uint16_t cell = platform::bios_read_cell();
            saved_attrs[r * cols + c] = static_cast<std::uint8_t>(cell >> 8);
            saved_chars[r * cols + c] = static_cast<std::uint8_t>(cell & 0xFF);
        }
}

void restore_block()
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) run(top + r, left + c, saved_chars[r * cols + c], saved_attrs[r * cols + c], 1);
}

void write_text(int row, int col, const char *s, int n, std::uint8_t attr)
{
    for (int i = 0; i < n; ++i) run(row, col + i, static_cast<std::uint8_t>(s[i]), attr, 1);
}

}

extern "C" void crit_msg(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);

    // Before the display is up there is no screen to draw on, nor keys to wait for.
    if (!platform::started()) {
        std::fprintf(stderr, "%s\n", text);
        std::fflush(stderr);
        return;
    }

    int cursor_row, cursor_col;
    platform::bios_get_cursor_pos(cursor_row, cursor_col);
    const std::uint8_t attr = colour[REVVID];
    save_block();
    edge_row(top, 218, 196, 191, attr);
    for (int r = top + 1; r < top + rows - 1; ++r) edge_row(r, 179, ' ', 179, attr);
    edge_row(top + rows - 1, 192, 196, 217, attr);
    // A longer text would run over the frame and out of the block that is put back.
    const int len = std::min(static_cast<int>(std::strlen(text)), inside);
    write_text(text_row, left + (cols - len) / 2, text, len, attr);
    const char prompt[] = "Press ENTER...";
    write_text(prompt_row, prompt_col, prompt, static_cast<int>(sizeof prompt - 1), attr);

    // BIOS writes show at once on a PC; here the terminal is brought up to date.
    platform::present();
    while (platform::bios_read_key().ch != 13) {
    }
    restore_block();
    platform::bios_set_cursor_pos(cursor_row, cursor_col);
    platform::present();
}
