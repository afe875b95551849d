// canvas: the painter's state record, one per program, the same in the three
// designers and the menu generator. The plane pointers look into the plane
// pairs that planes.h owns; nothing else allocates or frees them. The handles
// are ints, since the window system and the file table keep the address of
// the caller's handle variable.
#pragma once
#include <cstdint>

struct canvas {
    std::int16_t cur_row = 1;        // window-relative, from 1
    std::int16_t cur_col = 1;
    std::int16_t attr = 1;           // current logical attribute 1-15
    int page_fd = -1;                // page work file, a file-table handle; -1 while closed
    std::int16_t spare_pair = 1;     // the spare pair is allocated with the page pair
    int win = 0;                     // painter window handle variable (the window system keeps its address)
    std::int16_t pages_only = 0;     // the page pair alone, no copies
    std::int16_t full_screen = 0;    // of the report areas
    std::int16_t first_load = 0;     // the undo and save copies hold a loaded page
    std::int16_t view_rows = 23;
    std::int16_t view_cols = 80;
    std::int16_t rows = 66;          // layout rows: the page length
    std::int16_t width = 132;        // layout columns
    std::int16_t scroll_row = 0;     // layout rows hidden above the view
    std::int16_t scroll_col = 0;     // layout columns hidden left of it
    std::uint16_t plane_size = 66 * 132;
    std::int16_t win_top = 1;        // painter window's screen row and column
    std::int16_t win_left = 1;
    std::int16_t status_row = 24;    // window row of the area separator or status line
    std::int16_t wrap = 1;
    std::int16_t wp = 0;
    std::int16_t elem_block_move = 0;   // a block move of elements runs: no element redrawing
    std::int16_t area = 1;           // current report area 0-7
    std::uint8_t *spare_chars = nullptr;
    std::uint8_t *spare_attrs = nullptr;
    std::int16_t save_pair = 0;      // the save pair exists
    std::uint8_t *chars = nullptr;   // page pair
    std::int16_t undo_pair = 0;      // the undo and swap pairs exist
    std::uint8_t *attrs = nullptr;
    std::uint8_t *swap_chars = nullptr;
    std::uint8_t *swap_attrs = nullptr;
    std::uint8_t *save_chars = nullptr;
    std::uint8_t *undo_chars = nullptr;
    std::uint8_t *undo_attrs = nullptr;
    std::uint8_t *save_attrs = nullptr;
    std::int16_t page = 0;           // current page, from 0
    int status_win = 0;              // status window handle variable
};

extern canvas cnv;

// A blank cell: a space in attribute 1. Bit 0x10 of an attribute marks a box
// cell, whose character byte is a box code (style x 11 + element).
inline constexpr std::uint8_t blank_char = ' ';
inline constexpr std::uint8_t blank_attr = 1;
inline constexpr std::uint8_t box_cell = 0x10;
