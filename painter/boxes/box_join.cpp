// The direction masks of box codes and their union.
#include "painter/boxes/box_join.h"

namespace {

// The element with the directions of each mask (0: fewer than two).
constexpr std::array<int, 16> element_of = {0, 0, 0, 3, 0, 8, 2, 5, 0, 4, 7, 10, 1, 6, 11, 9};

constexpr std::array<std::array<int, 16>, box_styles> make_join()
{
    std::array<std::array<int, 16>, box_styles> t{};
    for (int s = 0; s < box_styles; ++s)
        for (int m = 0; m < 16; ++m) t[s][m] = element_of[m] != 0 ? s * 11 + element_of[m] : 0;
    return t;
}

}

const std::array<std::array<int, 16>, box_styles> box_join = make_join();

int box_mask(int style, int code)
{
    if (style < 0 || style >= box_styles || code == 0) return 0;
    for (int m = 0; m < 16; ++m)
        if (box_join[style][m] == code) return m;
    return 0;
}

int join_codes(int style, int old_code, int new_code)
{
    if (style < 0 || style >= box_styles) return new_code;
    const int joined = box_join[style][box_mask(style, new_code) | box_mask(style, old_code)];
    // A code of another style gives no mask; the new code then stands alone.
    return joined != 0 ? joined : new_code;
}
