/*
 * Checks how work list elements are numbered and how their positions are set or corrected. The
 * tests set order or place on the source records, call gather and then run one placement step.
 * Results are read from the work list entries, since the source records are not written back here.
 */
#include "tests/painter/design/work_fixture.h"

namespace {

std::vector<int> orders(const std::vector<elemrec *> &v)
{
    std::vector<int> out;
    for (const elemrec *e : v) out.push_back(e->order);
    return out;
}

}

// Page 1 has four numbered elements, so its range is 1 to 4. The number 2 of c stays; the two 5s
// and the 0 lie outside and take the free 1, 3 and 4 in list order. The compute gets order_compute
// and uses up no number of the range.
TEST_F(WorkListTest, DuplicatesGetTheLowestFreeNumbersOfTheirPage)
{
    add(0, "a").order = 5;
    add(0, "b").order = 5;
    add(0, "c").order = 2;
    add(0, "d").order = 0;
    elemrec &p2 = add(0, "e");
    p2.place.page = 2;
    p2.order = 1;
    add(lst_no::computes, "calc").order = 3;
    add(lst_no::menu_items, "Quit").order = 20001;
    gather();
    renum_order();
    EXPECT_EQ(in_work("a")->order, 1);
    EXPECT_EQ(in_work("b")->order, 3);
    EXPECT_EQ(in_work("c")->order, 2);
    EXPECT_EQ(in_work("d")->order, 4);
    EXPECT_EQ(in_work("e")->order, 5);   // page 2's range starts after page 1's
    EXPECT_EQ(in_work("calc", "comp")->order, order_compute);
    EXPECT_EQ(in_work("Quit")->order, 20001);
    EXPECT_EQ(design_pages(), 2);
}

// The numbers 3, 1, 2 are distinct and inside 1 to 3, so they stay although they do not follow the
// list order.
TEST_F(WorkListTest, NumbersInsideTheirRangeStay)
{
    add(0, "a").order = 3;
    add(0, "b").order = 1;
    add(0, "c").order = 2;
    gather();
    renum_order();
    EXPECT_EQ(orders({in_work("a"), in_work("b"), in_work("c")}), (std::vector<int>{3, 1, 2}));
}

// One page's numbers outside its range take the range's free ones; a range
// with none left gives 0.
TEST_F(WorkListTest, APageRangeGivesItsFreeNumbersAndZeroWhenFull)
{
    add(0, "a").order = 1;
    add(0, "b").order = 7;
    add(0, "c").order = 9;
    gather();
    // In the range 1 to 2, a already holds 1, so b gets 2 and c finds nothing left.
    renum_page(1, 1, 2);
    EXPECT_EQ(orders({in_work("a"), in_work("b"), in_work("c")}), (std::vector<int>{1, 2, 0}));
}

TEST_F(WorkListTest, AutoPlaceStacksUnplacedDataElementsDownTheArea)
{
    struct Case {
        int count;
        int last_row;
        int last_col;
    };
    // With 60 elements the first 59 fill rows 1 to 59, and the last starts again at row 1 in
    // column 11.
    for (const Case c : {Case{3, 3, 1}, Case{60, 1, 11}}) {
        SCOPED_TRACE(c.count);
        // Both cases run in one test, so the elements of the previous case must go first.
        reset();
        // The field is moved onto column 1 with the prompt; add alone would put it at column 3.
        for (int i = 0; i < c.count; ++i) add(0, "e" + std::to_string(i), 1, 1, "P", "XX").place.field_col = 1;
        gather();
        auto_place();
        std::vector<elemrec *> w = work();
        EXPECT_EQ(w[0]->place.prompt_row, 1);
        EXPECT_EQ(w[1]->place.prompt_row, 2);
        EXPECT_EQ(w[1]->place.field_row, 2);
        const placement &last = w[static_cast<std::size_t>(c.count - 1)]->place;
        EXPECT_EQ(last.prompt_row, c.last_row);
        EXPECT_EQ(last.prompt_col, c.last_col);
        EXPECT_EQ(last.field_col, c.last_col);
        if (c.count == 60) {
            EXPECT_EQ(w[58]->place.prompt_row, 59);
        }
    }
}

TEST_F(WorkListTest, AutoPlaceLeavesPlacedElementsAndPullsBackWideOnes)
{
    add(0, "a", 1, 1);
    add(0, "b", 4, 10);
    elemrec &wide = add(0, "c", 6, 1, "Prompt", std::string(20, 'X'));
    // A 20 character mask at column 120 would end at 139, past the area's 132 columns, so the
    // field goes back to column 1.
    wide.place.field_col = 120;
    gather();
    auto_place();
    EXPECT_EQ(in_work("b")->place.prompt_row, 4);
    EXPECT_EQ(in_work("c")->place.field_col, 1);
    EXPECT_EQ(auto_place_at.row, 2);
    EXPECT_EQ(auto_place_at.col, 2);
}

TEST_F(WorkListTest, FitAreaResetsElementsWithoutRoom)
{
    // With two lines, row 2 still fits but row 3 does not. The low element restarts at row 1,
    // column 1, its field at 1 + 4 + 1 = 6 after the prompt and a blank.
    areas.rec[area::page_footer].length = 2;
    areas.rec[area::page_footer].width = 80;
    elemrec &fits = add(0, "fits", 2, 5);
    fits.place.area = area_page_footer;
    elemrec &low = add(0, "low", 3, 5, "Name");
    low.place.area = area_page_footer;
    elemrec &head = add(0, "head", 1, 5, "Name");
    head.place.area = area_page_header;   // the page header has no lines
    gather();
    fit_area(area::page_footer);
    fit_area(area::page_header);
    EXPECT_EQ(in_work("fits")->place.prompt_row, 2);
    const placement &l = in_work("low")->place;
    EXPECT_EQ(l.prompt_row, 1);
    EXPECT_EQ(l.field_row, 1);
    EXPECT_EQ(l.prompt_col, 1);
    EXPECT_EQ(l.field_col, 6);
    EXPECT_EQ(l.area, area_page_footer);
    EXPECT_EQ(in_work("head")->place.area, area_data);
}
