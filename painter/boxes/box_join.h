// Merging box codes of one style: every box code stands for a set of
// directions (1 up, 2 right, 4 down, 8 left); two codes of the same style
// merge into the code of the union of their directions.
#pragma once
#include <array>

inline constexpr int box_styles = 7;

// box_join[style][mask]: style x 11 + the element with exactly those
// directions, 0 for masks of fewer than two directions.
extern const std::array<std::array<int, 16>, box_styles> box_join;

// The direction mask of code in style's row; 0 when the code is not one of
// that style's.
int box_mask(int style, int code);

// The code drawn when new_code of style goes over old_code: the union of the
// two when old_code is of the same style, new_code otherwise.
int join_codes(int style, int old_code, int new_code);
