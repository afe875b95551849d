// TEXT mode and ELEMENTS mode region after region, and the area under the
// mouse.
#include "painter/areas/area_at_row.h"
#include "tests/painter/areas/area_fixture.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "tests/runtime/picklist/screens_at_waits.h"

using namespace paint_test;

namespace {

class RegionLoop : public AreaTest {};

std::string trimmed(std::string row)
{
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

}

TEST_F(RegionLoop, WithTwoRegionsF2AlternatesWithoutAChoice)
{
    // Data area and page footer only.
    report({66, 132, 0, 3, 0, 0});
    set_area(area::data);
    type("a<F2>b<F2>c<Esc>");
    text_area_loop();
    EXPECT_EQ(pair_row(1).substr(0, 2), "ac");   // data area row 1, over the page's "page 0"
    EXPECT_EQ(trimmed(pair_row(64)), "b");   // page footer row 1
    EXPECT_EQ(cnv.area, area::data);
    refresh();
    EXPECT_EQ(screen_text(1, 1, 14), "  Help │ Text ");
}

TEST_F(RegionLoop, WithThreeRegionsAChoiceWindowAsks)
{
    report({66, 132, 3, 3, 0, 0});
    set_area(area::data);
    testing_support::screens_at_waits shots({"", "<F2>", "A", "z<Esc>"});
    text_area_loop();
    ASSERT_EQ(shots.screens.size(), 3u);
    // TEXT mode first runs in the current area, under the TEXT bar.
    EXPECT_EQ(shots.screens[0].text(1, 2, 4), "Help");
    EXPECT_EQ(shots.screens[0].text(24, 46, 12), "  DATA AREA ");
    // The choice: a window at row 2, column 17, the data area's item current.
    const auto &choice = shots.screens[1];
    EXPECT_EQ(choice.text(2, 17, 15), "┌─────────────┐");
    EXPECT_EQ(choice.text(3, 18, 13), "Page header  ");
    EXPECT_EQ(choice.text(4, 18, 13), "Data area    ");
    EXPECT_EQ(choice.text(5, 18, 13), "pAge footer  ");
    EXPECT_EQ(choice.text(6, 17, 15), "└─────────────┘");
    EXPECT_EQ(choice.attr(4, 19), colour[REVVID]);
    EXPECT_EQ(shots.screens[2].text(24, 46, 12), "PAGE FOOTER ");
    EXPECT_EQ(trimmed(pair_row(64)), "z");
    EXPECT_EQ(shots.steps_left(), 0u);
}

TEST_F(RegionLoop, TheMouseGoesStraightToTheAreaItPointsAt)
{
    report({66, 132, 3, 3, 0, 0});
    set_area(area::data);
    // The press switches the area; its release then puts the cursor on the
    // cell clicked, now inside the area's own window.
    type("<Click 21 4>f<Click 8 1>d<Esc>");
    text_area_loop();
    EXPECT_EQ(pair_row(65).substr(3, 1), "f");   // page footer row 2, column 4
    EXPECT_EQ(pair_row(6).substr(0, 1), "d");    // data area row 3
}

TEST_F(RegionLoop, AnAreaWithoutLinesIsRefusedWithItsMessage)
{
    // Group header and data area; a click above the data area with the page
    // areas in view points at the page header, which has no lines.
    report({66, 132, 0, 0, 2, 0});
    set_area(area::data);
    testing_support::screens_at_waits shots({"<Press 3 5>", "<Enter>x<Esc>"});
    text_area_loop();
    ASSERT_GE(shots.screens.size(), 1u);
    EXPECT_TRUE(shots.screens[0].shows("ERROR - This area has a length of zero."));
    EXPECT_EQ(pair_row(1).substr(0, 1), "x");   // back in the data area, page row 1
}

TEST_F(RegionLoop, TheHeaderRegionShowsItsFooterToo)
{
    report({66, 132, 2, 2, 3, 3});
    set_area(area::data);
    show_region(region::group_header);
    refresh();
    EXPECT_EQ(cnv.area, area::group_header);
    EXPECT_TRUE(areas.group_shown);
    EXPECT_EQ(screen_text(rec(area::group_header).top, 1, 6), "page 1");
    show_region(region::page_footer);
    refresh();
    EXPECT_EQ(cnv.area, area::page_footer);
    EXPECT_FALSE(areas.group_shown);
    // The page header is in front again; the group header's extra row is blank.
    EXPECT_EQ(screen_text(rec(area::page_header).top, 1, 6), "page 0");
    EXPECT_EQ(screen_row(rec(area::group_header).top), std::string(80, ' '));
}

TEST_F(RegionLoop, AreaUnderTheMouse)
{
    report({66, 132, 3, 3, 2, 2});
    struct row_case {
        bool group;
        int row;
        int result;
    };
    const row_case cases[] = {
        {false, 2, region::page_header + 2}, {false, 7, region::data + 2},  {false, 21, region::page_footer + 2},
        {false, 24, 0},                      {true, 3, region::group_header + 2}, {true, 10, region::data + 2},
        {true, 22, region::group_footer + 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        areas.group_shown = c.group;
        mouse_row = c.row;
        EXPECT_EQ(area_at_row(), c.result);
    }
    set_area(area::banner);
    mouse_row = 5;
    EXPECT_EQ(area_at_row(), 0);
}

namespace {

int place_calls = 0;
int place_once()
{
    ++place_calls;
    calls().push_back("elements in " + std::to_string(cnv.area));
    return 0;
}

}

TEST_F(RegionLoop, ElementsModeNeedsElementsAndRunsWhereTheyAre)
{
    report({66, 132, 3, 3, 0, 0});
    paint_calls.place_elems = place_once;
    testing_support::screens_at_waits none({"", "<Enter>"});
    area_loop();
    EXPECT_TRUE(none.screens[0].shows("The are no elements selected."));
    EXPECT_TRUE(calls().empty());

    // One element, in the page footer: the only region offered.
    elemrec e{};
    e.pflags = PF_USED;
    e.place.page = 1;
    e.place.area = area_page_footer;
    lst_node node{nullptr, nullptr, &e, 0, 0};
    lst_tab[lst_no::work_list].head = &node;
    area_loop();
    lst_tab[lst_no::work_list].head = nullptr;
    EXPECT_EQ(calls(), std::vector<std::string>{"elements in 2"});
    EXPECT_EQ(cnv.area, area::data);
}

// An element of no page the report shows (an imported link's fields carry
// page 0) is not offered: the loop ends with the message instead of turning
// between regions whose element loop finds nothing.
TEST_F(RegionLoop, ElementsOfAnotherPageAreNotOffered)
{
    report({66, 132, 3, 3, 0, 0});
    paint_calls.place_elems = place_once;
    for (const int page : {0, 2}) {
        elemrec e{};
        e.pflags = PF_USED;
        e.place.page = static_cast<std::uint8_t>(page);
        e.place.area = area_data;
        lst_node node{nullptr, nullptr, &e, 0, 0};
        lst_tab[lst_no::work_list].head = &node;
        testing_support::screens_at_waits shots({"", "<Enter>"});
        area_loop();
        lst_tab[lst_no::work_list].head = nullptr;
        EXPECT_TRUE(shots.screens[0].shows("The are no elements selected.")) << page;
        EXPECT_TRUE(calls().empty()) << page;
    }
}
