// Page 0 after an area size changed, on a page of 12 rows by 3 columns: page
// header H1-H2, data area D1-D6, page footer F1-F2, and two rows (u1, u2)
// that the group header and footer take from the length.
#include "tests/designer/layout/layout_fixture.h"

#include <cstring>

using namespace layout_test;

namespace {

// Changes one area size in the header, calls fit_areas and compares page 0 in the work file with
// rows written out by label. The data area is what the other areas leave of the 12 rows, at the
// start 12 - 2 - 2 - 1 - 1 = 6. ld.laid holds the sizes the page was last laid out with, and
// fit_areas needs it to find the old rows.
const std::vector<std::string> start_rows = {"H1.", "H2.", "D1.", "D2.", "D3.", "D4.", "D5.", "D6.", "F1.", "F2.", "u1.", "u2."};

// Rows given by label, "" for a blank row: labels in attribute 2 as painted,
// blanks in the painter's current attribute 3.
std::string page0(const std::vector<std::string> &rows)
{
    // All characters come first, then all attributes: 12 rows of 3 make two planes of 36 bytes,
    // the 72 bytes copied and compared below.
    std::string chars, attrs;
    for (const auto &r : rows) {
        chars += r.empty() ? "   " : r;
        attrs += std::string(3, r.empty() ? '\3' : '\2');
    }
    return chars + attrs;
}

class FitAreas : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        hdr.length = 12;
        hdr.width = 3;
        hdr.page_header = 2;
        hdr.page_footer = 2;
        hdr.group_header = 1;
        hdr.group_footer = 1;
        make_canvas(12, 3);
        load();
        ASSERT_EQ(get_page_pair(0), 0);
        std::memcpy(page_buf, page0(start_rows).data(), 72);
        ASSERT_EQ(put_page_pair(0), 0);
        // Differs from the labels' attribute 2, so that blank rows put in by fit_areas can be told
        // from painted ones.
        cnv.attr = 3;
    }
    std::string page0_in_file() const { return work().substr(0, 72); }
};

struct fit_case {
    const char *what;
    std::int16_t defhdr::*field;
    std::int16_t value;
    std::vector<std::string> rows;
};

}

TEST_F(FitAreas, TheDataAreaTakesUpTheChangeAndEveryAreaKeepsItsRows)
{
    // For example, a page header of 3 leaves 12 - 3 - 2 - 2 = 5 data rows: a blank third header
    // row appears and D6 is lost. Shrinking an area adds blank rows at the end of the data area
    // instead.
    const fit_case cases[] = {
        {"page header grows", &defhdr::page_header, 3,
         {"H1.", "H2.", "", "D1.", "D2.", "D3.", "D4.", "D5.", "F1.", "F2.", "", ""}},
        {"page header shrinks", &defhdr::page_header, 1,
         {"H1.", "D1.", "D2.", "D3.", "D4.", "D5.", "D6.", "", "F1.", "F2.", "", ""}},
        {"page header goes", &defhdr::page_header, 0,
         {"D1.", "D2.", "D3.", "D4.", "D5.", "D6.", "", "", "F1.", "F2.", "", ""}},
        {"page footer grows", &defhdr::page_footer, 3,
         {"H1.", "H2.", "D1.", "D2.", "D3.", "D4.", "D5.", "F1.", "F2.", "", "", ""}},
        {"page footer shrinks", &defhdr::page_footer, 1,
         {"H1.", "H2.", "D1.", "D2.", "D3.", "D4.", "D5.", "D6.", "", "F1.", "", ""}},
        {"group header grows", &defhdr::group_header, 2,
         {"H1.", "H2.", "D1.", "D2.", "D3.", "D4.", "D5.", "F1.", "F2.", "", "", ""}},
        {"group footer goes", &defhdr::group_footer, 0,
         {"H1.", "H2.", "D1.", "D2.", "D3.", "D4.", "D5.", "D6.", "", "F1.", "F2.", ""}},
    };
    for (const auto &c : cases) {
        // Gives every case a fresh page and file. The framework also runs SetUp before and
        // TearDown after the whole test, so both must bear being repeated.
        SetUp();
        hdr.*c.field = c.value;
        EXPECT_EQ(fit_areas(ld), 1) << c.what;
        EXPECT_EQ(page0_in_file(), page0(c.rows)) << c.what;
        EXPECT_EQ(ld.laid, areas_of(hdr)) << c.what;
        TearDown();
    }
}

TEST_F(FitAreas, AreasThatLeaveNoDataRowAreRefusedAndChangeNothing)
{
    // A header of 8 is the first to fail, as 12 - 8 - 2 - 2 leaves 0 data rows; 9 and 30 would
    // leave fewer than none.
    for (std::int16_t header : {8, 9, 30}) {
        hdr.page_header = header;
        EXPECT_EQ(fit_areas(ld), 0) << header;
        EXPECT_EQ(page0_in_file(), page0(start_rows)) << header;
        EXPECT_EQ(ld.laid.page_header, 2);
    }
}

TEST_F(FitAreas, OneChangeAfterAnotherStartsFromTheLastLayout)
{
    hdr.page_header = 3;
    ASSERT_EQ(fit_areas(ld), 1);
    hdr.page_footer = 1;
    ASSERT_EQ(fit_areas(ld), 1);
    // D6 was dropped by the first change and does not come back when the second makes room for six
    // data rows again; a blank row stands there.
    EXPECT_EQ(page0_in_file(), page0({"H1.", "H2.", "", "D1.", "D2.", "D3.", "D4.", "D5.", "", "F1.", "", ""}));
}
