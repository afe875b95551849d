// Stroke weights of box codes, and the line glyph table built by its rule:
// horizontal weight h and vertical weight v pick style 0 (1, 1), 1 (2, 1),
// 2 (1, 2) or 3 (2, 2); straight lines are style 0's or style 3's.
#include "painter/lines/strokes.h"
#include "wexlo.h"

namespace {

constexpr int hw[7] = {1, 2, 1, 2, 0, 1, 0};
constexpr int vw[7] = {1, 1, 2, 2, 0, 1, 0};

// The direction masks (1 up, 2 right, 4 down, 8 left) of elements 1-11.
constexpr int element_mask[12] = {0, 12, 6, 3, 9, 7, 13, 10, 5, 15, 11, 14};
constexpr int mask_element[16] = {0, 0, 0, 3, 0, 8, 2, 5, 0, 4, 7, 10, 1, 6, 11, 9};

constexpr int style_of(int h, int v)
{
    if (h == 0) return v == 1 ? 0 : 3;   // vertical only
    if (v == 0) return h == 1 ? 0 : 3;   // horizontal only
    return (h - 1) + 2 * (v - 1);
}

constexpr std::array<line_glyph, 40> make_glyphs()
{
    std::array<line_glyph, 40> t{};
    std::size_t n = 0;
    for (int mask = 0; mask < 16; ++mask) {
        if (mask_element[mask] == 0) continue;
        const bool has_h = (mask & 10) != 0, has_v = (mask & 5) != 0;
        for (int h = has_h ? 1 : 0; h <= (has_h ? 2 : 0); ++h)
            for (int v = has_v ? 1 : 0; v <= (has_v ? 2 : 0); ++v) {
                line_glyph g{};
                g.weights = {mask & 1 ? v : 0, mask & 2 ? h : 0, mask & 4 ? v : 0, mask & 8 ? h : 0};
                g.code = style_of(h, v) * 11 + mask_element[mask];
                t[n++] = g;
            }
    }
    return t;
}

}

const std::array<line_glyph, 40> line_glyphs = make_glyphs();

int horiz_weight(int style) { return style >= 0 && style < 7 ? hw[style] : 0; }
int vert_weight(int style) { return style >= 0 && style < 7 ? vw[style] : 0; }

int stroke_weight(int code, int d)
{
    if (code < 1 || code > 77) return 0;
    const int style = (code - 1) / 11, element = (code - 1) % 11 + 1;
    if (!(element_mask[element] & (1 << d))) return 0;
    return d == dir_left || d == dir_right ? hw[style] : vw[style];
}

int glyph_for(const stroke_set &w)
{
    for (const line_glyph &g : line_glyphs)
        if (g.weights == w) return g.code;
    return 0;
}
