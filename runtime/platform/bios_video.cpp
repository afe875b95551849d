/*
 * Keeps the emulated display in one shared video_hardware object, which the cursor, mode and cell
 * functions read and change. Cell writes and window clears both go through vram_store, which
 * checks the bounds and counts the stores. Reading and writing cells works at the cursor, so
 * bios_set_cursor_pos has to come first.
 */
#include "runtime/platform/bios_video.h"

namespace platform {

video_hardware &video()
{
    // Built on the first call, so it also exists for code that runs during static initialization.
    static video_hardware hw;
    return hw;
}

void bios_get_video_mode(int &mode, int &columns, int &page)
{
    mode = video().mode;
    columns = screen_cols;
    page = 0;
}

std::uint16_t bios_get_cursor_shape() { return video().cursor_shape; }

void bios_set_cursor_shape(std::uint16_t shape) { video().cursor_shape = shape; }

void bios_set_cursor_pos(int row, int col)
{
    video().cursor_row = row;
    video().cursor_col = col;
}

void bios_get_cursor_pos(int &row, int &col)
{
    row = video().cursor_row;
    col = video().cursor_col;
}

std::uint16_t bios_read_cell()
{
    const auto &hw = video();
    if (hw.cursor_row < 0 || hw.cursor_row >= screen_rows || hw.cursor_col < 0 || hw.cursor_col >= screen_cols)
        return 0;
    return hw.vram[hw.cursor_row * screen_cols + hw.cursor_col];
}

void bios_write_cell(std::uint8_t ch, std::uint8_t attr, int count)
{
    const auto &hw = video();
    const int start = hw.cursor_row * screen_cols + hw.cursor_col;
    for (int i = 0; i < count; ++i) {
        // The position is linear, so a run wraps to the next row: from row 0, column 78, four
        // cells end at row 1, column 1. It stops at the end of the screen without scrolling.
        const int at = start + i;
        if (at < 0 || at >= screen_rows * screen_cols) return;
        vram_store(at / screen_cols, at % screen_cols, static_cast<std::uint16_t>(attr << 8 | ch));
    }
}

void bios_clear_window(std::uint8_t attr, int top, int left, int bottom, int right)
{
    if (top < 0) top = 0;
    if (left < 0) left = 0;
    if (bottom >= screen_rows) bottom = screen_rows - 1;
    if (right >= screen_cols) right = screen_cols - 1;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) vram_store(r, c, static_cast<std::uint16_t>(attr << 8 | ' '));
}

std::uint8_t bios_rows_byte() { return screen_rows - 1; }

std::uint16_t bios_columns_word() { return screen_cols; }

void vram_store(int row, int col, std::uint16_t word)
{
    if (row < 0 || row >= screen_rows || col < 0 || col >= screen_cols) return;
    auto &hw = video();
    hw.vram[row * screen_cols + col] = word;
    // Storing an unchanged word counts too; a dropped store does not.
    ++hw.cells_written;
}

}
