// Merging box codes: the union of two codes' directions in one style.
#include "painter/boxes/box_join.h"
#include "wexlo.h"

#include <gtest/gtest.h>

namespace {

// The codes are those of style 0; the test shifts them to the other styles.
struct join_case {
    int old_element, new_element, joined;
};

// Every style merges alike: crossings become crosses, edges meeting end-on tees.
constexpr join_case cases[] = {
    {HORIZ, VERT, CROSST},   {VERT, HORIZ, CROSST},  {ULEFT, URIGHT, TOPT},   {LLEFT, LRIGHT, BOTTY},
    {ULEFT, LLEFT, LEFTT},   {URIGHT, LRIGHT, RIGHTT}, {HORIZ, ULEFT, TOPT},  {HORIZ, LLEFT, BOTTY},
    {VERT, ULEFT, LEFTT},    {VERT, LRIGHT, RIGHTT}, {LEFTT, RIGHTT, CROSST}, {TOPT, BOTTY, CROSST},
    {HORIZ, HORIZ, HORIZ},   {CROSST, VERT, CROSST},
};

}

TEST(BoxJoin, CodesOfOneStyleMergeIntoCornersTeesAndCrossesInEveryStyle)
{
    // A style has a run of 11 codes in the same order, so adding s * 11 turns a case into its
    // counterpart in style s.
    for (int s = 0; s < box_styles; ++s)
        for (const join_case &c : cases)
            EXPECT_EQ(join_codes(s, s * 11 + c.old_element, s * 11 + c.new_element), s * 11 + c.joined)
                << "style " << s << " old " << c.old_element << " new " << c.new_element;
}

TEST(BoxJoin, ACodeOfAnotherStyleIsOverwritten)
{
    // 33 is 3 * 11, a code of style 3. It has no directions in style 0, so there is nothing to
    // unite and the new code wins.
    EXPECT_EQ(join_codes(0, 33 + VERT, HORIZ), HORIZ);
    EXPECT_EQ(join_codes(3, VERT, 33 + HORIZ), 33 + HORIZ);
    EXPECT_EQ(box_mask(0, 33 + VERT), 0);
}

TEST(BoxJoin, MasksOfFewerThanTwoDirectionsHaveNoCode)
{
    for (int s = 0; s < box_styles; ++s)
        for (int m : {0, 1, 2, 4, 8}) EXPECT_EQ(box_join[s][m], 0);
    // Mask 15 has all four directions and gives the cross; mask 5 joins two opposite ones, bits 1
    // and 4, into the vertical line.
    EXPECT_EQ(box_join[3][15], 33 + CROSST);
    EXPECT_EQ(box_join[1][5], 11 + VERT);
}
