// Where a page work file keeps each plane and the input screen image, and
// where a cell lies in a plane.
#include "model/canvas/cells.h"
#include "model/canvas/page_file.h"
#include "tests/model/canvas/canvas_fixture.h"
#include "tests/support/screen_fixture.h"

using namespace canvas_test;

TEST(PageFile, PlanesAndTheImageLieAtTheirOffsets)
{
    using namespace page_file;
    // Page k: characters in record 2k, attributes in record 2k + 1.
    EXPECT_EQ(chars_record(0), 0);
    EXPECT_EQ(attrs_record(0), 1);
    EXPECT_EQ(chars_record(3), 6);
    EXPECT_EQ(attrs_record(3), 7);
    EXPECT_EQ(record_pos(attrs_record(2), plane_of(66, 132)), 5 * 8712);
    // The image of a 66 x 132 report starts beyond 16 bits, right after record 7.
    EXPECT_EQ(image_pos(66, 132), 69696);
    EXPECT_EQ(image_pos(66, 132), record_pos(8, plane_of(66, 132)));
    EXPECT_EQ(image_pos(100, 220), 176000);
    // A 24-row, 80-column screen: 23 x 80 characters and as many attributes.
    EXPECT_EQ(image_len(24, 80), 3680);
    EXPECT_EQ(report_size(66, 132, 24, 80), 69696 + 3680);
    EXPECT_EQ(screens_size(3, 23, 80), 6 * 1840);
}

TEST(Cells, RowsFollowOneAnotherInEachPlane)
{
    cnv = canvas{};
    EXPECT_EQ(cell_at(1, 1), 0u);
    EXPECT_EQ(cell_at(1, 132), 131u);
    EXPECT_EQ(cell_at(2, 1), 132u);
    EXPECT_EQ(cell_at(66, 132), 8711u);   // the last byte of the plane
}

namespace {

class PutCell : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        reset_canvas();
        make_canvas(10, 20);
        clear_canvas();
        // The painter window at screen row 3, column 1 shows layout rows 3-6, columns 6-15.
        ncreate_w(3, 1, 4, 10, &cnv.win);
        cnv.scroll_row = 2;
        cnv.scroll_col = 5;
        cnv.view_rows = 4;
        cnv.view_cols = 10;
    }
    void TearDown() override
    {
        reset_canvas();
        ScreenTest::TearDown();
    }
};

}

TEST_F(PutCell, ACellInTheViewIsDrawnInThePainterWindowOneOutsideOnlyStored)
{
    put_cell(3, 6, 'X', 1);                      // the view's first cell
    put_cell(6, 15, BVERT(0), 1 | box_cell);     // its last, a box cell
    put_cell(2, 6, 'Y', 1);                      // above the view
    put_cell(3, 16, 'Z', 1);                     // right of it
    put_cell(11, 1, 'Q', 1);                     // outside the layout: nothing
    refresh_w();
    EXPECT_EQ(cnv.chars[cell_at(3, 6)], 'X');
    EXPECT_EQ(cnv.chars[cell_at(6, 15)], BVERT(0));
    EXPECT_EQ(cnv.attrs[cell_at(6, 15)], 0x11);
    EXPECT_EQ(cnv.chars[cell_at(2, 6)], 'Y');
    EXPECT_EQ(cnv.chars[cell_at(3, 16)], 'Z');
    EXPECT_EQ(testing_support::screen_text(3, 1, 10), "X         ");
    EXPECT_EQ(testing_support::screen_text(6, 10, 1), "│");
    EXPECT_EQ(testing_support::screen_row(2).find('Y'), std::string::npos);
    EXPECT_EQ(testing_support::screen_row(3).find('Z'), std::string::npos);
}
