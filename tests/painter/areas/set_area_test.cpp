// Making an area current: where its cells are, its window, its banner, and
// the page pairs moving between memory and the page work file.
#include "tests/painter/areas/area_fixture.h"
#include "painter/text/char_entry.h"
#include "painter/text/undo.h"

using namespace paint_test;

namespace {

class SetArea : public AreaTest {};

}

TEST_F(SetArea, TypingInAnAreaWritesItsRowsOfThePage)
{
    report({66, 132, 3, 3, 0, 0});
    ASSERT_EQ(cnv.area, area::page_footer);
    EXPECT_EQ(cnv.rows, 3);
    EXPECT_EQ(cnv.view_rows, 3);
    EXPECT_EQ(cnv.status_row, 4);
    put_char('F');
    set_area(area::data);
    cnv.cur_row = 2;
    put_char('D');
    refresh();
    EXPECT_EQ(pair_row(64).substr(0, 1), "F");   // page footer row 1 = page row 3 + 60 + 1
    EXPECT_EQ(pair_row(5).substr(0, 1), "D");    // data area row 2 = page row 3 + 2
    EXPECT_EQ(screen_text(20, 1, 1), "F");
    EXPECT_EQ(screen_text(7, 1, 1), "D");
}

TEST_F(SetArea, EachAreaKeepsItsOwnCursorAndView)
{
    report({66, 132, 3, 3, 0, 0});
    set_area(area::data);
    cnv.cur_row = 5;
    cnv.cur_col = 9;
    cnv.scroll_row = 10;
    set_area(area::page_header);
    EXPECT_EQ(cnv.cur_row, 1);
    set_area(area::data);
    EXPECT_EQ(cnv.cur_row, 5);
    EXPECT_EQ(cnv.cur_col, 9);
    EXPECT_EQ(cnv.scroll_row, 10);
}

TEST_F(SetArea, AnotherPagePairIsReadAfterTheOneInMemoryIsWrittenBack)
{
    report({66, 132, 3, 3, 2, 2});
    set_area(area::data);
    put_char('D');
    EXPECT_EQ(work_row(0, 4).substr(0, 1), " ");   // still only in memory
    set_area(area::group_header);
    EXPECT_EQ(areas.pair_loaded, 1);
    EXPECT_EQ(work_row(0, 4).substr(0, 1), "D");
    EXPECT_EQ(pair_row(1).substr(0, 6), "page 1");
    put_char('G');
    set_area(area::banner);   // banner: no lines in this report, but its pair is read
    EXPECT_EQ(pair_row(1).substr(0, 6), "page 2");
    EXPECT_EQ(work_row(1, 1).substr(0, 6), "Gage 1");
    set_area(area::data);
    EXPECT_EQ(pair_row(4).substr(0, 1), "D");
}

TEST_F(SetArea, BannersNameTheAreaOnItsSeparatorRow)
{
    report({66, 132, 3, 3, 0, 0});
    refresh();
    // The data area's window: rows 6-19, its separator on 19.
    EXPECT_EQ(screen_text(19, 1, 3), "├──");
    EXPECT_EQ(screen_text(19, 80, 1), "┤");
    EXPECT_EQ(screen_text(19, 28, 24), "──^^^   DATA AREA  ^^^──");
    EXPECT_EQ(screen_attr(19, 30), colour[BOLDUNDER]);
    EXPECT_EQ(screen_text(5, 30, 20), "^^^ PAGE HEADER  ^^^");
    EXPECT_EQ(screen_text(23, 30, 20), "^^^ PAGE FOOTER  ^^^");
    // An area without lines blanks its separator row instead.
    set_area(area::group_header);
    show_area_banner(area::group_header);
    refresh();
    EXPECT_EQ(screen_row(5), std::string(80, ' '));
}

TEST_F(SetArea, AViewNarrowerThanTheScreenIsClosedByALine)
{
    report({66, 60, 3, 3, 0, 0});
    set_area(area::data);
    refresh();
    EXPECT_EQ(cnv.view_cols, 60);
    for (int r = 6; r <= 18; ++r) EXPECT_EQ(screen_text(r, 61, 1), "│") << r;
    EXPECT_EQ(screen_attr(6, 61), colour[BOLDUNDER]);
}

TEST_F(SetArea, BannerAndSummaryHaveWindowsOfTheirOwnWhileCurrent)
{
    report({20, 80, 1, 1, 0, 0, true, true});
    set_area(area::banner);
    put_char('B');
    refresh();
    EXPECT_EQ(screen_text(2, 1, 1), "B");
    EXPECT_EQ(cnv.view_rows, 20);
    set_area(area::summary);
    refresh();
    EXPECT_EQ(screen_text(2, 1, 6), "page 3");
    set_area(area::data);
    refresh();
    EXPECT_FALSE(area_has_window(area::summary));
    EXPECT_EQ(screen_text(2, 1, 6), "page 0");
    EXPECT_EQ(work_row(2, 1).substr(0, 6), "Bage 2");
}

TEST_F(SetArea, TheUndoPointIsSetOnEverySelection)
{
    report({66, 132, 3, 3, 0, 0});
    set_area(area::data);
    put_char('x');
    set_area(area::page_header);
    set_area(area::data);
    undo_page();   // back to the point set by the last selection: the x stays
    EXPECT_EQ(pair_row(4).substr(0, 1), "x");
}
