// The canvas's plane pairs: page, spare, undo, swap and save. A pair is one
// allocation of 2 x plane size + 1 bytes, the characters plane at its start and
// the attributes plane at start + plane size, so a whole page moves as one
// block. Only this module allocates and frees them.
#pragma once
#include <cstdint>
#include <memory>

// The page pair in memory (its start, wherever the canvas's plane pointers are
// moved to an area); null while there is none.
extern std::uint8_t *page_buf;

// True when the free far memory is at least n + 2000 bytes. Free memory is
// what mem_left() reports less what the canvas's pairs take, so that pairs
// made one after another use it up as they did on the PC.
bool mem_avail(std::uint32_t n);

// Pairs made for one plane size that are not the canvas's yet. A caller that
// must not lose the layout it has makes them first, while the old pairs still
// stand, and installs them once the rest of its work has gone through.
struct plane_set {
    std::uint16_t plane_size = 0;
    std::unique_ptr<std::uint8_t[]> page, spare, undo, swap, save;
    bool usable = false;   // the page pair, and the spare pair when the canvas wants one
};

plane_set make_planes(std::uint16_t plane_size);
// The set becomes the canvas's planes for the canvas's current rows and width;
// the old pairs are freed, and copies that did not fit beside them are tried
// again. The copies hold no page yet, so the next load_page primes them.
void install_planes(plane_set &&set);

// 1 when the page pair exists afterwards, 0 when the page pair (or the spare
// pair that the canvas wants) does not fit; then the canvas is left as it was.
int alloc_canvas();
// The same for the size rows x width. A failure also gives the canvas back the
// rows and width of the planes it keeps.
int new_canvas();
void free_canvas();
void free_planes();
// Every cell from the characters pointer on, rows x width of them, blank.
void clear_canvas();
