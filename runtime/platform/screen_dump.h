// Video memory as text: what a person would read off the screen, and the
// attribute of every cell.
#pragma once
#include "runtime/platform/bios_video.h"

#include <cstdint>
#include <string>

namespace platform {

std::string screen_row_text(const video_hardware &hw, int row);        // row from 0, UTF-8
std::uint8_t screen_attr(const video_hardware &hw, int row, int col);  // PC attribute byte
// All 25 rows of text, then 25 rows of attributes as hex pairs.
std::string screen_dump(const video_hardware &hw);

}
