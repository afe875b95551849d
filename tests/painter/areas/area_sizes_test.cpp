// Area lengths, visible lines and window places on the 24-row screen.
#include "tests/painter/areas/area_fixture.h"

#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"

#include <array>

using namespace paint_test;

namespace {

// Checks how a report header is turned into area lengths, visible lines, windows and the list of
// regions to choose from. Each test sets up a layout through report(), which computes the sizes,
// creates the windows and loads a page pair, and then reads the shared areas, cnv and regions
// state. Because that state outlives a layout, a test that sets up several has to clear it in
// between.
struct sizes_case {
    const char *name;
    AreaTest::layout l;
    int full;
    std::array<int, 8> vis;     // areas 0-7
    std::array<int, 5> tops;    // windows of areas 0-4; 0 where no window fits
};

class AreaSizes : public AreaTest {};

}

TEST_F(AreaSizes, VisibleLinesAndWindowsFollowTheHeader)
{
    // In the first case 3 + 13 + 3 lines and three separators fill screen rows 2 to 23: header 2
    // to 4, data 6 to 18, footer 20 to 22. In the second the data area has just 20 - 6 - 6 = 8
    // lines, so the header shows all 6 and the footer 5.
    const sizes_case cases[] = {
        {"3 header and 3 footer lines", {66, 132, 3, 3, 0, 0}, 0, {3, 13, 3, 0, 0, 0, 0, 22}, {2, 6, 20, 5, 20}},
        {"a short data area gives its surplus to the header, then the footer",
         {20, 80, 6, 6, 0, 0}, 0, {6, 8, 5, 0, 0, 0, 0, 22}, {2, 9, 18, 8, 18}},
        {"group areas", {66, 80, 2, 0, 4, 3}, 0, {2, 12, 0, 4, 3, 0, 0, 22}, {4, 7, 20, 2, 20}},
        {"no page or group lines", {66, 80, 0, 0, 0, 0}, 0, {0, 20, 0, 0, 0, 0, 0, 22}, {0, 2, 0, 0, 0}},
        {"banner and summary of a long page", {66, 80, 1, 1, 0, 0, true, true}, 0, {1, 17, 1, 0, 0, 22, 22, 22},
         {2, 4, 22, 3, 22}},
        {"banner and summary of a short page", {20, 80, 1, 1, 0, 0, true, true}, 0, {1, 17, 1, 0, 0, 20, 20, 22},
         {2, 4, 22, 3, 22}},
        {"full screen", {66, 132, 3, 3, 0, 0, true}, 1, {3, 21, 3, 0, 0, 21, 0, 22}, {2, 2, 2, 2, 2}},
        {"full screen keeps the separator above the status line", {30, 80, 22, 0, 0, 0}, 1,
         {21, 8, 0, 0, 0, 0, 0, 22}, {2, 2, 2, 2, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before report(), which works out the sizes and creates the windows for the
        // mode in force.
        cnv.full_screen = static_cast<std::int16_t>(c.full);
        report(c.l);
        for (int a = 0; a < 8; ++a) EXPECT_EQ(rec(a).vis, c.vis[static_cast<std::size_t>(a)]) << "area " << a;
        for (int a = 0; a < 5; ++a) {
            int row, col, nrows, ncols;
            const bool up = hpos_w(&row, &col, &nrows, &ncols, &areas.rec[static_cast<std::size_t>(a)].win) != 0;
            // hpos_w gives rows from 0 and the table counts from 1. Where no window is up the row
            // is not used.
            EXPECT_EQ(up ? row + 1 : 0, c.tops[static_cast<std::size_t>(a)]) << "window of area " << a;
        }
        EXPECT_EQ(cnv.view_cols, std::min(c.l.width, 80));
        // The next case creates its own windows and canvas, and must not inherit full-screen mode.
        delete_area_windows();
        canvas_test::reset_canvas();
        cnv.full_screen = 0;
    }
}

TEST_F(AreaSizes, AreasLieInThePagePlanesWhereTheirRowsAre)
{
    report({66, 132, 3, 3, 2, 4});
    EXPECT_EQ(rec(area::data).length, 54);   // 66 - 3 - 3 - 2 - 4
    EXPECT_EQ(rec(area::data).first, 3 * 132);
    // 3 header rows and 54 data rows come first, so the footer starts at row 57. The group footer
    // follows the 2 group header rows alone, which shows that the group areas are not counted in
    // the same plane as the data.
    EXPECT_EQ(rec(area::page_footer).first, 57 * 132);
    EXPECT_EQ(rec(area::group_footer).first, 2 * 132);
    EXPECT_EQ(rec(area::input_screen).length, 23);
    EXPECT_EQ(rec(area::input_screen).width, 80);
    for (const int a : {0, 3, 5, 6, 7}) EXPECT_EQ(rec(a).first, 0);
}

TEST_F(AreaSizes, TheRegionListHoldsTheAreasWithLines)
{
    report({66, 132, 3, 3, 0, 0});
    region_list(false);
    ASSERT_EQ(regions.count, 3);
    EXPECT_STREQ(regions.items[0].text, "Page header  ");
    EXPECT_STREQ(regions.items[1].text, "Data area    ");
    EXPECT_STREQ(regions.items[2].text, "pAge footer  ");
    // Item 0 is on row 2, so the third is on row 4.
    EXPECT_EQ(regions.items[2].row, 4);
    EXPECT_EQ(regions.items[2].col, 2);
    // A null text ends the list after the last region.
    EXPECT_EQ(regions.items[3].text, nullptr);
    EXPECT_EQ(regions.regions[2], region::page_footer);

    canvas_test::reset_canvas();
    report({66, 132, 1, 1, 1, 1, true, true});
    region_list(false);
    // The order is that of the report from top to bottom, not that of the area numbers.
    const char *all[] = {"Banner       ", "Page header  ", "Group header ", "Data area    ",
                         "gRoup footer ", "pAge footer  ", "Summary      "};
    ASSERT_EQ(regions.count, 7);
    for (int i = 0; i < 7; ++i) EXPECT_STREQ(regions.items[static_cast<std::size_t>(i)].text, all[i]);
}

TEST_F(AreaSizes, WithElementsOnlyRegionsHoldingAUsedElementAreListed)
{
    report({66, 132, 3, 3, 0, 0});
    elemrec in_footer{}, unused{}, in_data{};
    in_footer.pflags = PF_USED;
    in_footer.place.page = 1;
    in_footer.place.area = area_page_footer;
    unused.place.area = area_page_header;
    in_data.pflags = PF_USED;
    in_data.place.page = 1;
    in_data.place.area = area_data;
    // The list runs footer, unused, data, so the result below also shows that regions keep their
    // own order whatever the order of the elements.
    lst_node nodes[3] = {{&nodes[1], nullptr, &in_footer, 0, 0}, {&nodes[2], &nodes[0], &unused, 0, 0},
                         {nullptr, &nodes[1], &in_data, 0, 0}};
    lst_tab[lst_no::work_list].head = nodes;
    region_list(true);
    // The nodes are local to this test, so the head is cleared before the ASSERT, which could
    // leave early and keep a dangling pointer in the shared table.
    lst_tab[lst_no::work_list].head = nullptr;
    ASSERT_EQ(regions.count, 2);
    EXPECT_EQ(regions.regions[0], region::data);
    EXPECT_EQ(regions.regions[1], region::page_footer);
}
