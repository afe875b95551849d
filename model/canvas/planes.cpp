// Making, installing and freeing the canvas's plane pairs.
#include "model/canvas/planes.h"
#include "model/canvas/canvas.h"
#include "wexlo/fatal.h"

#include <algorithm>
#include <cstring>
#include <limits>

std::uint8_t *page_buf = nullptr;

namespace {

constexpr std::uint32_t reserve = 2000;   // kept free for everything else

// The pairs the canvas owns, and the size they were made for.
plane_set held;
std::int16_t held_rows = 0;
std::int16_t held_width = 0;

std::uint32_t pair_bytes(std::uint16_t plane_size) { return 2u * plane_size + 1; }

std::uint32_t set_bytes(const plane_set &s)
{
    const std::uint32_t pair = pair_bytes(s.plane_size);
    std::uint32_t n = 0;
    for (const auto *p : {&s.page, &s.spare, &s.undo, &s.swap, &s.save})
        if (*p) n += pair;
    return n;
}

// Free memory once the canvas holds its pairs and `more` bytes besides.
bool fits(std::uint32_t n, std::uint32_t more)
{
    const long left = mem_left() - static_cast<long>(set_bytes(held)) - static_cast<long>(more);
    return left >= 0 && static_cast<std::uint32_t>(left) >= n + reserve;
}

std::unique_ptr<std::uint8_t[]> new_pair(std::uint16_t plane_size)
{
    return std::make_unique<std::uint8_t[]>(pair_bytes(plane_size));
}

// What a set takes beyond the pairs the canvas holds already.
std::uint32_t besides_held(const plane_set &s) { return &s == &held ? 0 : set_bytes(s); }

// Undo and swap come together or not at all; the save pair only after them.
void add_copies(plane_set &s)
{
    const std::uint32_t pair = pair_bytes(s.plane_size);
    if (!s.undo) {
        if (!fits(2 * pair, besides_held(s))) return;
        s.undo = new_pair(s.plane_size);
        s.swap = new_pair(s.plane_size);
    }
    if (!s.save && fits(pair, besides_held(s))) s.save = new_pair(s.plane_size);
}

void point_canvas()
{
    const std::uint16_t n = held.plane_size;
    auto chars_of = [](const std::unique_ptr<std::uint8_t[]> &p) { return p.get(); };
    auto attrs_of = [n](const std::unique_ptr<std::uint8_t[]> &p) { return p ? p.get() + n : nullptr; };
    cnv.chars = chars_of(held.page);
    cnv.attrs = attrs_of(held.page);
    cnv.spare_chars = chars_of(held.spare);
    cnv.spare_attrs = attrs_of(held.spare);
    cnv.undo_chars = chars_of(held.undo);
    cnv.undo_attrs = attrs_of(held.undo);
    cnv.swap_chars = chars_of(held.swap);
    cnv.swap_attrs = attrs_of(held.swap);
    cnv.save_chars = chars_of(held.save);
    cnv.save_attrs = attrs_of(held.save);
    cnv.undo_pair = held.undo ? 1 : 0;
    cnv.save_pair = held.save ? 1 : 0;
    page_buf = cnv.chars;
}

}

bool mem_avail(std::uint32_t n) { return fits(n, 0); }

plane_set make_planes(std::uint16_t plane_size)
{
    plane_set s;
    s.plane_size = plane_size;
    const std::uint32_t pair = pair_bytes(plane_size);
    if (!fits(pair, 0)) return s;
    s.page = new_pair(plane_size);
    if (!cnv.pages_only) {
        if (cnv.spare_pair) {
            if (!fits(pair, set_bytes(s))) {
                s.page.reset();
                return s;
            }
            s.spare = new_pair(plane_size);
        }
        add_copies(s);
    }
    s.usable = true;
    return s;
}

void install_planes(plane_set &&set)
{
    if (!set.usable) return;
    held = std::move(set);
    set = plane_set{};
    held_rows = cnv.rows;
    held_width = cnv.width;
    cnv.plane_size = held.plane_size;
    // What did not fit beside the old pairs may fit now that they are gone.
    if (!cnv.pages_only) add_copies(held);
    point_canvas();
    cnv.first_load = 0;
}

int alloc_canvas()
{
    plane_set s = make_planes(cnv.plane_size);
    if (!s.usable) return 0;
    install_planes(std::move(s));
    return 1;
}

int new_canvas()
{
    const long size = static_cast<long>(cnv.rows) * cnv.width;
    plane_set s;
    if (cnv.rows > 0 && cnv.width > 0 && size <= std::numeric_limits<std::uint16_t>::max())
        s = make_planes(static_cast<std::uint16_t>(size));
    if (!s.usable) {
        if (held.page) {
            cnv.rows = held_rows;
            cnv.width = held_width;
        }
        return 0;
    }
    install_planes(std::move(s));
    return 1;
}

void free_planes()
{
    held = plane_set{};
    held_rows = held_width = 0;
    point_canvas();
    cnv.first_load = 0;
}

void free_canvas() { free_planes(); }

void clear_canvas()
{
    if (cnv.chars == nullptr || cnv.attrs == nullptr || page_buf == nullptr) return;
    // The characters pointer may stand on an area's first row: never past the plane.
    const long room = cnv.plane_size - (cnv.chars - page_buf);
    const long cells = std::min<long>(static_cast<long>(cnv.rows) * cnv.width, room);
    if (cells <= 0) return;
    std::memset(cnv.chars, blank_char, static_cast<std::size_t>(cells));
    std::memset(cnv.attrs, blank_attr, static_cast<std::size_t>(cells));
}
