// ELASTIC mode: boxes stretched to the cursor, merged with lines of the same
// type and attribute, and Esc taking the box back.
#include "painter/boxes/elastic_box.h"
#include "tests/painter/paint_fixture.h"
#include "wexlo.h"

using namespace paint_test;

namespace {

class Elastic : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        paint_canvas(10, 20, 10, 20);
    }
    // The cursor's place at the call is the box's anchor, the corner that stays put while the keys
    // stretch the opposite one.
    static void box_from(int r, int c, const char *keys)
    {
        cnv.cur_row = static_cast<std::int16_t>(r);
        cnv.cur_col = static_cast<std::int16_t>(c);
        type(keys);
        elastic_box();
    }
};

// The keys go three down and six right, which ends at (5, 8) from an anchor at (2, 2) but at (7,
// 11) from (4, 5).
constexpr const char *to_5_8 = "<Down><Down><Down><Right><Right><Right><Right><Right><Right><Enter>";

}

TEST_F(Elastic, BoxStretchedToTheCursor)
{
    box_from(2, 2, to_5_8);
    refresh();
    EXPECT_EQ(char_at(2, 2), ULEFT);
    EXPECT_EQ(char_at(2, 8), URIGHT);
    EXPECT_EQ(char_at(5, 8), LRIGHT);
    EXPECT_EQ(char_at(5, 2), LLEFT);
    EXPECT_EQ(char_at(3, 2), VERT);
    EXPECT_EQ(char_at(3, 5), ' ');
    EXPECT_EQ(attr_at(2, 5), 1 | box_cell);
    EXPECT_EQ(screen_text(3, 2, 7), "┌─────┐");
    EXPECT_EQ(screen_text(6, 2, 7), "└─────┘");
}

TEST_F(Elastic, OverlappingBoxOfTheSameTypeMergesIntoCrosses)
{
    box_from(2, 2, to_5_8);
    box_from(4, 5, to_5_8);   // (4, 5) to (7, 11)
    // The second box's top edge on row 4 crosses the first one's right side in column 8; its left
    // side in column 5 crosses the first one's bottom edge on row 5.
    EXPECT_EQ(char_at(4, 8), CROSST);
    EXPECT_EQ(char_at(5, 5), CROSST);
    EXPECT_EQ(char_at(2, 8), URIGHT);
}

TEST_F(Elastic, AnotherAttributeOrTypeOverwrites)
{
    box_from(2, 2, to_5_8);
    cnv.attr = 2;
    box_from(4, 5, to_5_8);
    // With attribute 2 against 1 the lines do not merge, so the new top edge replaces the old
    // vertical.
    EXPECT_EQ(char_at(4, 8), HORIZ);
    EXPECT_EQ(attr_at(4, 8), 2 | box_cell);
    cnv.attr = 1;
    boxset = 3;
    box_from(4, 5, to_5_8);
    EXPECT_EQ(char_at(5, 5), 33 + VERT);
}

TEST_F(Elastic, LineEndOnACrossingLineBecomesATee)
{
    for (int r = 1; r <= 6; ++r) put_cell(r, 2, VERT, 1 | box_cell);
    box_from(3, 2, "<Right><Right><Right><Right><Enter>");
    // The old line runs on above and below row 3 and the new one leaves to the right, which makes
    // three directions. The free end at (3, 6) stays a plain horizontal.
    EXPECT_EQ(char_at(3, 2), LEFTT);
    EXPECT_EQ(char_at(3, 4), HORIZ);
    EXPECT_EQ(char_at(3, 6), HORIZ);
}

TEST_F(Elastic, EnterOnTheAnchorKeepsTheModeRunning)
{
    // The first Enter comes before any stretch, so it neither draws nor ends the mode; the second
    // accepts a line over columns 2-4.
    box_from(2, 2, "<Enter><Right><Right><Enter>");
    EXPECT_EQ(plane_row(2).substr(1, 3), std::string(3, HORIZ));
}

TEST_F(Elastic, EscTakesTheBoxBack)
{
    // The anchor starts with a letter in attribute 3, so Esc has to give back both character and
    // attribute.
    put_cell(2, 2, 'A', 3);
    box_from(2, 2, "<Down><Down><Right><Right><Esc>");
    refresh();
    EXPECT_EQ(char_at(2, 2), 'A');
    EXPECT_EQ(attr_at(2, 2), 3);
    EXPECT_EQ(char_at(4, 4), ' ');
    EXPECT_EQ(attr_at(4, 4), 1);
    EXPECT_EQ(screen_text(5, 2, 3), "   ");
}
