// The block buffer (the last marked block) and the register: each the cells
// of a rectangle, width x height characters followed by as many attributes,
// with the rectangle's size and its top-left layout position.
#pragma once
#include <cstdint>
#include <vector>

struct block_buffer {
    int width = 0;
    int height = 0;
    int row = 0;   // 0 while nothing has been saved
    int col = 0;
    std::vector<std::uint8_t> cells;
    std::uint8_t *chars() { return cells.data(); }
    std::uint8_t *attrs() { return cells.data() + static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    std::uint8_t &ch(int i, int j) { return chars()[static_cast<std::size_t>(i) * static_cast<std::size_t>(width) + static_cast<std::size_t>(j)]; }
    std::uint8_t &at(int i, int j) { return attrs()[static_cast<std::size_t>(i) * static_cast<std::size_t>(width) + static_cast<std::size_t>(j)]; }
};

// Both live for the whole run, between runs of design mode too.
extern block_buffer blk;
extern block_buffer reg;
extern std::int16_t block_elems_moved;   // the last block moved elements
extern std::int16_t from_last_block;     // the block operations run from "Last block"

inline constexpr const char *msg_block_memory = "Not Enough Memory !";

// A rectangle of the planes (corners in any order, cut to the layout) into
// the block buffer or the register, replacing what it held. When memory is
// short: the message, the buffer left as it was, and false.
bool save_block(int r1, int c1, int r2, int c2);
bool save_register(int r1, int c1, int r2, int c2);

// Mode 0 pastes the block buffer, mode 2 the register, at a layout position
// and draws it; modes 1 and 3 only draw the block buffer or the register
// there highlighted. Cells past the layout's edges are cut off.
void put_block(int row, int col, int mode);

// Spaces in attribute 1 over a rectangle, planes and window.
void clear_block_area(int r1, int c1, int r2, int c2);

// The highlighted look of a cell: attribute 2, or 18 for a box cell.
std::uint8_t highlight_attr(std::uint8_t attr);
