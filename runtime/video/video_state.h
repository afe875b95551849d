// Display state the video, window and keyboard code share inside the library.
#pragma once
#include <cstdint>

namespace wexlo {

extern const unsigned char dcolour[16];
extern const unsigned char dmono[16];
extern unsigned char alt_colour[16];
extern int saved_cursor_mode;

// The character the row writer draws for a box cell.
std::uint8_t box_glyph(std::uint8_t code);

}
