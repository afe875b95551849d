// The emulated PC display: video memory of the 80x25 text mode, the BIOS data
// area's row and column counts, and the BIOS video services the library uses.
#pragma once
#include <array>
#include <cstdint>

namespace platform {

constexpr int screen_rows = 25;
constexpr int screen_cols = 80;

struct video_hardware {
    int mode = 3;                       // 3 colour text, 7 monochrome text
    std::array<std::uint16_t, screen_rows * screen_cols> vram{};   // attribute << 8 | character
    std::uint16_t cursor_shape = 0x0607;  // BIOS start/end scan lines; 0x2000 hides
    std::uint16_t startup_shape = 0x0607;
    int cursor_row = 0, cursor_col = 0;
    unsigned long cells_written = 0;    // every store into video memory
};

video_hardware &video();

// Interrupt 10h.
void bios_get_video_mode(int &mode, int &columns, int &page);     // function 0Fh
std::uint16_t bios_get_cursor_shape();                             // function 03h
void bios_set_cursor_shape(std::uint16_t shape);                   // function 01h
void bios_set_cursor_pos(int row, int col);                        // function 02h
void bios_get_cursor_pos(int &row, int &col);                      // function 03h
// Function 08h: the cell at the cursor, attribute << 8 | character.
std::uint16_t bios_read_cell();
// Function 09h: count copies of ch in attr from the cursor on, along the rows;
// the cursor stays where it is.
void bios_write_cell(std::uint8_t ch, std::uint8_t attr, int count);
// Function 06h with AL = 0: blank a rectangle (BIOS rows and columns from 0,
// clipped to the screen).
void bios_clear_window(std::uint8_t attr, int top, int left, int bottom, int right);

// The data area: 0040:0084 (last screen row) and 0040:004A (columns).
std::uint8_t bios_rows_byte();
std::uint16_t bios_columns_word();

// One word into video memory at a row and column from 0; stores outside the
// 80x25 buffer are dropped.
void vram_store(int row, int col, std::uint16_t word);

}
