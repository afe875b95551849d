// Stroke weights and the glyph chosen for a set of strokes.
#include "painter/lines/drag_mode.h"
#include "painter/lines/strokes.h"
#include "wexlo.h"

#include <gtest/gtest.h>

TEST(LineGlyphs, FortyEntriesOfTwoThreeAndFourStrokes)
{
    // Indexed by the number of strokes with a weight, 0 to 4. The three counts add up to 40, which
    // leaves no entry with fewer than two strokes.
    int by_count[5] = {};
    for (const line_glyph &g : line_glyphs) {
        int n = 0;
        for (int w : g.weights) n += w != 0;
        ++by_count[n];
    }
    EXPECT_EQ(by_count[2], 20);
    EXPECT_EQ(by_count[3], 16);
    EXPECT_EQ(by_count[4], 4);
}

TEST(LineGlyphs, WeightsPickTheStyleAndMixedPairsHaveNone)
{
    struct glyph_case {
        stroke_set w;
        int code;
    };
    // Weights 1 and 3 are the vertical strokes, 2 and 4 the horizontal ones. Codes repeat every 11
    // per style: a horizontal line is 7 when single and 33 + 7 = 40 when double. If the two
    // strokes of one direction differ in weight, no style fits and the code is 0.
    const glyph_case cases[] = {
        {{0, 1, 0, 1}, 7},  {{0, 2, 0, 2}, 40}, {{1, 0, 1, 0}, 8},  {{2, 0, 2, 0}, 41},
        {{1, 2, 1, 2}, 20}, {{2, 1, 2, 1}, 31}, {{2, 2, 2, 2}, 42}, {{1, 1, 1, 1}, 9},
        {{0, 2, 1, 0}, 13}, {{1, 0, 0, 2}, 15}, {{2, 0, 2, 1}, 28}, {{0, 1, 0, 2}, 0},
        {{1, 1, 2, 0}, 0},
    };
    for (const glyph_case &c : cases) EXPECT_EQ(glyph_for(c.w), c.code);
}

TEST(LineGlyphs, PickKeepsTheMovementGlyphForFewStrokesAndOtherStyles)
{
    EXPECT_EQ(pick_line_glyph({0, 1, 0, 0}, 0, 7), 7);
    EXPECT_EQ(pick_line_glyph({1, 1, 1, 1}, 5, 62), 64);
    EXPECT_EQ(pick_line_glyph({1, 1, 0, 1}, 5, 62), 62);
    EXPECT_EQ(pick_line_glyph({0, 1, 0, 2}, 0, 7), 7);
    // The strokes decide and not the style in use: style 3 would give 42, but single verticals
    // crossed by double horizontals give 20.
    EXPECT_EQ(pick_line_glyph({1, 2, 1, 2}, 3, 40), 20);
}

TEST(LineGlyphs, StrokesOfBoxCodes)
{
    EXPECT_EQ(stroke_weight(VERT, dir_up), 1);
    EXPECT_EQ(stroke_weight(VERT, dir_left), 0);
    EXPECT_EQ(stroke_weight(11 + HORIZ, dir_left), 2);
    EXPECT_EQ(stroke_weight(22 + ULEFT, dir_down), 2);
    EXPECT_EQ(stroke_weight(44 + CROSST, dir_up), 0);
    EXPECT_EQ(stroke_weight(0, dir_up), 0);
}
