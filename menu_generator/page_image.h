// One page of a menu's screen text: a plane of characters and a plane of
// attributes, page_rows x page_cols, rows one after the other.
#pragma once
#include "menu_generator/gen_state.h"

#include <array>
#include <cstdint>

namespace menugen {

inline constexpr int page_cells = page_rows * page_cols;
inline constexpr std::uint8_t blank_attr = 1;   // an empty cell: a blank in NORMAL
inline constexpr std::uint8_t box_bit = 0x10;

struct screen_image {
    std::array<std::uint8_t, page_cells> ch;
    std::array<std::uint8_t, page_cells> at;
    screen_image() { clear(); }
    void clear()
    {
        ch.fill(' ');
        at.fill(blank_attr);
    }
    // Row and column from 1.
    std::uint8_t &c(int row, int col) { return ch[(row - 1) * page_cols + (col - 1)]; }
    std::uint8_t &a(int row, int col) { return at[(row - 1) * page_cols + (col - 1)]; }
};

// Page p (from 1) of the page work file; cells the file does not hold are empty.
void read_page(int page, screen_image &image);

}
