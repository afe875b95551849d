// The strokes of box codes: directions and weights (0 none, 1 single,
// 2 double), and the glyph for a set of strokes.
#pragma once
#include <array>

enum direction { dir_up = 0, dir_right = 1, dir_down = 2, dir_left = 3 };

// Weights in the order up, right, down, left.
using stroke_set = std::array<int, 4>;

int horiz_weight(int style);
int vert_weight(int style);
// The weight of code's stroke towards d; 0 when it has none there.
int stroke_weight(int code, int d);
// The direction opposite d.
inline int opposite(int d) { return (d + 2) % 4; }

struct line_glyph {
    stroke_set weights;
    int code;
};
// Every set of two, three or four strokes that has a glyph.
extern const std::array<line_glyph, 40> line_glyphs;
// The glyph with exactly these weights; 0 when none has them.
int glyph_for(const stroke_set &w);
