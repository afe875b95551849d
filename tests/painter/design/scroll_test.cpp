#include "painter/design/scroll_to_elem.h"
#include "tests/painter/design/work_fixture.h"

TEST_F(WorkListTest, ScrollToElemBringsTheExtentIntoTheView)
{
    cnv.view_rows = 20;
    cnv.view_cols = 80;
    struct Case {
        int row, col, scroll_row, scroll_col, want_row, want_col;
    };
    // Extent: prompt "Prompt" at col, mask "XXXX" at col + 7; columns col .. col + 10.
    const Case cases[] = {
        {5, 5, 10, 10, 4, 4},       // above and left: the view starts at its row and column
        {64, 1, 0, 0, 46, 0},       // below: moved back to stay within the 66 rows
        {30, 125, 0, 0, 29, 52},    // right: moved back to stay within the 132 columns
        {5, 5, 0, 0, 0, 0},         // in view: nothing moves
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        cnv.scroll_row = static_cast<std::int16_t>(c.scroll_row);
        cnv.scroll_col = static_cast<std::int16_t>(c.scroll_col);
        elemrec &e = add(0, "e", c.row, c.col);
        EXPECT_EQ(scroll_to_elem(e), c.scroll_row != c.want_row || c.scroll_col != c.want_col);
        EXPECT_EQ(cnv.scroll_row, c.want_row);
        EXPECT_EQ(cnv.scroll_col, c.want_col);
    }
}

TEST_F(WorkListTest, APopupBoxPastTheVisibleRowsScrollsOneRow)
{
    cnv.view_rows = 23;
    elemrec &e = add(0, "e");
    e.popup_row = 20;
    e.popup_height = 5;
    EXPECT_TRUE(fit_popup_view(e));
    EXPECT_EQ(cnv.scroll_row, 1);
    EXPECT_FALSE(fit_popup_view(e));   // only from the top
    e.popup_row = 1;
    EXPECT_TRUE(fit_popup_view(e));
    EXPECT_EQ(cnv.scroll_row, 0);
}
