/*
 * Turns an attribute byte into the C expression for it: the low four bits pick a name, 0x10 puts
 * GRAPHIC in front, and the top three bits follow as a hex number.
 */
#include "menu_generator/emit.h"

#include <array>
#include <cstdio>

namespace menugen {

namespace {
constexpr std::array<const char *, 16> names = {
    "0",       "NORMAL",  "REVVID",  "UNDERLINED", "BLINK",   "BOLD",    "REVVIDBLINK", "BOLDUNDER",
    "BOLDBLINK", "USRCOL1", "USRCOL2", "USRCOL3",  "USRCOL4", "USRCOL5", "USRCOL6",     "USRCOL7",
};
}

const char *attr_name(int attr) { return names[attr & 0x0F]; }

// Attribute 0x32 gives GRAPHIC | REVVID | 0x20.
std::string attr_expr(int attr)
{
    attr &= 0xFF;
    std::string s;
    if (attr & 0x10) s = "GRAPHIC | ";
    s += attr_name(attr);
    // Bits the attribute names do not cover still reach the cell.
    if (attr & 0xE0) {
        char extra[16];
        std::snprintf(extra, sizeof extra, " | 0x%02x", attr & 0xE0);
        s += extra;
    }
    return s;
}

}
