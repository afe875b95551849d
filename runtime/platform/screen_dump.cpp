/*
 * Takes each 16-bit video cell apart, the low byte being the character and the high byte the
 * attribute. The full dump is built from the row and cell functions, which check their own bounds.
 */
#include "runtime/platform/screen_dump.h"
#include "runtime/platform/cp437.h"

#include <cstdio>

namespace platform {

std::string screen_row_text(const video_hardware &hw, int row)
{
    std::string out;
    if (row < 0 || row >= screen_rows) return out;
    for (int c = 0; c < screen_cols; ++c) append_cp437(out, static_cast<std::uint8_t>(hw.vram[row * screen_cols + c] & 0xFF));
    return out;
}

std::uint8_t screen_attr(const video_hardware &hw, int row, int col)
{
    // Outside the screen the answer is 0, which a black-on-black cell gives too.
    if (row < 0 || row >= screen_rows || col < 0 || col >= screen_cols) return 0;
    return static_cast<std::uint8_t>(hw.vram[row * screen_cols + col] >> 8);
}

std::string screen_dump(const video_hardware &hw)
{
    std::string out;
    for (int r = 0; r < screen_rows; ++r) {
        out += screen_row_text(hw, r);
        out += '\n';
    }
    out += "--- attributes\n";
    for (int r = 0; r < screen_rows; ++r) {
        for (int c = 0; c < screen_cols; ++c) {
            // Two digits and the terminating null: attribute 0x07 becomes "07".
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", screen_attr(hw, r, c));
            out += hex;
        }
        out += '\n';
    }
    return out;
}

}
