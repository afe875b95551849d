/*
 * Feeds scripted keys and mouse events to place_elems and checks where the elements end up, in
 * their records and on screen. The input has to be queued before the call, since place_elems reads
 * until something ends it. Here it returns 0 after Esc, and 1 when another area is asked for or
 * the page shows no element.
 */
#include "painter/elements/place_elems.h"
#include "tests/painter/elements/elem_fixture.h"

#include "tests/runtime/picklist/screens_at_waits.h"

namespace {

using namespace paint_test;

class PlaceElems : public ElemDrawTest {
protected:
    void SetUp() override
    {
        ElemDrawTest::SetUp();
        install_elements();
    }
};

TEST_F(PlaceElems, ArrowsMoveTheCurrentElementAndEnterTakesTheNext)
{
    write_row(1, "title");
    elemrec &a = add("a", 2, 1, "AA", "XX");
    elemrec &b = add("b", 5, 10, "BB", "YY");
    // a goes from column 1 to 3 and from row 2 to 3; Enter makes b current and Up takes it from
    // row 5 to 4; Tab comes round to a again, and Left leaves it at column 2.
    type("<Right><Right><Down><Enter><Up><Tab><Left><Esc>");
    EXPECT_EQ(place_elems(), 0);
    EXPECT_EQ(a.place.prompt_row, 3);
    EXPECT_EQ(a.place.prompt_col, 2);
    EXPECT_EQ(a.place.field_col, 5);
    EXPECT_EQ(b.place.prompt_row, 4);
    EXPECT_EQ(b.place.prompt_col, 10);
    refresh();
    EXPECT_EQ(screen_text(4, 1, 6), " AA XX");
    EXPECT_EQ(screen_text(5, 10, 5), "BB YY");
    EXPECT_EQ(plane_row(1).substr(0, 5), "title");
    EXPECT_EQ(plane_row(4).substr(0, 6), "      ");   // the images stay off the planes
}

TEST_F(PlaceElems, AnotherAreaIsAskedForButNotForAMenuItem)
{
    add("a", 2, 1, "AA", "XX");
    type("<PgDn>");
    EXPECT_EQ(place_elems(), 1);

    WorkListTest_reset();
    add("Quit", 2, 1, "Quit", "").list_no = lst_no::menu_items;
    // The first screen shows the state after F2 was read and before the next keys arrive, which is
    // when the message is up.
    testing_support::screens_at_waits shots({"<F2>", "<Enter><Esc>"});
    EXPECT_EQ(place_elems(), 0);
    ASSERT_GE(shots.screens.size(), 1u);
    EXPECT_TRUE(shots.screens[0].shows(msg_menu_item_area));
}

TEST_F(PlaceElems, HelpAndAViewWithoutElements)
{
    add("a", 2, 1, "AA", "XX");
    type("?<F1><Esc>");
    EXPECT_EQ(place_elems(), 0);
    EXPECT_EQ(calls(), (std::vector<std::string>{"help 39", "help 39"}));

    cnv.page = 3;   // nothing on this page
    EXPECT_EQ(place_elems(), 1);
}

TEST_F(PlaceElems, InputModeMovesOnlyTheField)
{
    elemrec &a = add("a", 2, 3, "AA", "XX");   // field at column 6
    // From row 2, column 6 the field goes to row 3, column 4. Enter ends input mode only, so Esc
    // is still needed to leave place_elems.
    type("<F5><Down><Left><Left><Enter><Esc>");
    EXPECT_EQ(place_elems(), 0);
    EXPECT_EQ(a.place.prompt_row, 2);
    EXPECT_EQ(a.place.prompt_col, 3);
    EXPECT_EQ(a.place.field_row, 3);
    EXPECT_EQ(a.place.field_col, 4);

    // Three Lefts take the field from column 4 to 1 and the fourth ends the mode, so one Esc is
    // enough here.
    type("<F5><Up><Left><Left><Left><Left><Esc>");   // Left at column 1 ends the mode
    EXPECT_EQ(place_elems(), 0);
    EXPECT_EQ(a.place.field_row, 2);
    EXPECT_EQ(a.place.field_col, 1);
}

}

namespace {

TEST_F(PlaceElems, APressPicksAnElementAndDraggingMovesIt)
{
    elemrec &a = add("a", 2, 3, "AA", "XX");   // columns 3-7
    elemrec &b = add("b", 8, 1, "BB", "YY");
    // Screen row = layout row + 1; a press on b, a drag of 2 rows and 4 columns.
    type("<Press 9 2><Drag 10 2><Drag 11 6><Release 11 6><Left><Esc>");
    EXPECT_EQ(place_elems(), 0);
    EXPECT_EQ(b.place.prompt_row, 10);
    EXPECT_EQ(b.place.prompt_col, 4);   // 4 right, then Left on the element it made current
    EXPECT_EQ(b.place.field_col, 7);
    EXPECT_EQ(a.place.prompt_row, 2);
    EXPECT_EQ(a.place.prompt_col, 3);
    refresh();
    EXPECT_EQ(screen_text(11, 4, 5), "BB YY");
    // The row that b was dragged from must be blank again, not keep a copy of its image.
    EXPECT_EQ(screen_text(9, 1, 5), "     ");
}

}

namespace {

TEST_F(PlaceElems, TheFontPullDownChoosesThePromptAndFieldAttributes)
{
    elemrec &a = add("a", 2, 3, "AA", "XX");   // prompt attribute 2, field 3
    // Each choice starts on the attribute the element has: one Down turns prompt 2 into 3, two Ups
    // turn field 3 into 1.
    type("<F4>P<Down><Enter><F4>F<Up><Up><Enter><Esc>");
    EXPECT_EQ(place_elems(), 0);
    EXPECT_EQ(a.place.prompt_attr, 3);
    EXPECT_EQ(a.place.field_attr, 1);
    EXPECT_EQ(cnv.attr, 1);   // the painter's own attribute is left as it was
}

}
