// The first arrangement of a screen definition's elements.
#include "screen/painter/screen_design.h"
#include "tests/painter/design/work_fixture.h"

namespace {

class ScreenAutoPlace : public WorkListTest {
protected:
    void SetUp() override
    {
        WorkListTest::SetUp();
        cnv.rows = 23;
        cnv.width = 80;
    }
};

// Elements never placed stack from row 1 down to the screen's height, then
// go on 10 columns to the right; each field follows its prompt.
TEST_F(ScreenAutoPlace, UnplacedElementsStackDownTheScreenInColumnsTenApart)
{
    for (int i = 0; i < 30; ++i) add(0, "e" + std::to_string(i), 1, 1, "Pr", "XX");
    gather();
    screen_auto_place();
    const std::vector<elemrec *> w = work();
    ASSERT_EQ(w.size(), 30u);
    struct spot {
        std::size_t index;
        int row, col;
    };
    for (const spot s : {spot{0, 1, 1}, spot{1, 2, 1}, spot{21, 22, 1}, spot{22, 1, 11}, spot{29, 8, 11}}) {
        const placement &p = w[s.index]->place;
        EXPECT_EQ(p.prompt_row, s.row) << s.index;
        EXPECT_EQ(p.field_row, s.row) << s.index;
        EXPECT_EQ(p.prompt_col, s.col) << s.index;
        EXPECT_EQ(p.field_col, s.col + 3) << s.index;
    }
    EXPECT_EQ(auto_place_at.row, 9);
    EXPECT_EQ(auto_place_at.col, 11);
}

// Placed elements stay, the arrangement is not offered again, and what would
// end past the screen's right edge starts at column 1.
TEST_F(ScreenAutoPlace, PlacedElementsStayAndWideOnesComeBackToColumnOne)
{
    add(0, "a", 1, 1);
    add(0, "b", 4, 10);
    elemrec &wide = add(0, "c", 6, 70, "Short", std::string(20, 'X'));
    wide.place.field_col = 70;
    gather();
    screen_auto_place();
    EXPECT_EQ(in_work("b")->place.prompt_row, 4);
    EXPECT_EQ(in_work("b")->place.prompt_col, 10);
    EXPECT_EQ(in_work("c")->place.prompt_col, 70);   // ends in column 74: stays
    EXPECT_EQ(in_work("c")->place.field_col, 1);     // 70 + 20 passes 81
    EXPECT_EQ(auto_place_at.row, 2);
    EXPECT_EQ(auto_place_at.col, 2);
}

}
