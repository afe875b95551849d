// The page work file rebuilt for a new report length or width.
#include "tests/designer/layout/layout_fixture.h"

#include <filesystem>

using namespace layout_test;

namespace {

// The group header's one row is taken off the page length, so page 0 uses 5 of its 6 rows, with
// the footer on the fifth.
const std::vector<std::string> page0_rows = {"Hdr1", "Dat1", "Dat2", "Dat3", "Ftr1"};
const std::vector<std::string> group_rows = {"Grp1", "Gft1"};
// This page and the summary are filled to the sixth row, so a shorter length must drop rows and a
// longer one must add blank ones.
const std::vector<std::string> banner_rows = {"Ban1", "Ban2", "Ban3", "Ban4", "Ban5", "Ban6"};
const std::vector<std::string> summary_rows = {"Sum1", "Sum2", "Sum3", "Sum4", "Sum5", "Sum6"};
const std::string image = std::string(10, 'I') + std::string(10, '\7');

// Only cuts: a row already shorter than the width, or empty, comes back unchanged, and the padding
// is left to page_of().
std::vector<std::string> cut(std::vector<std::string> rows, std::size_t width)
{
    for (auto &r : rows) r = r.substr(0, width);
    return rows;
}

// The four pages of rows x width, then the image.
std::string layout(int rows, int width, const std::vector<std::string> &page0)
{
    const auto w = static_cast<std::size_t>(width);
    return page_of(cut(page0, w), rows, width, '\2') + page_of(cut(group_rows, w), rows, width, '\2') +
           page_of(cut(banner_rows, w), rows, width, '\2') + page_of(cut(summary_rows, w), rows, width, '\2') +
           image;
}

class ResizePages : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        // Off for the load, because the layout is written as plain bytes.
        env_compress = 0;
        dir.write("stock.rxt", layout(6, 4, page0_rows));
        load();
        ASSERT_EQ(work(), layout(6, 4, page0_rows));
        // On again for the resize, which must still write the work file as plain bytes.
        env_compress = 1;
    }
    std::string resize(int *result = nullptr)
    {
        testing::internal::CaptureStderr();
        int r = resize_pages(ld);
        if (result != nullptr) *result = r;
        return testing::internal::GetCapturedStderr();
    }
    // After a failed resize the header too must be back at 6 by 4, although the test had changed
    // it, and no half-built file may remain.
    void expect_old_layout_kept()
    {
        EXPECT_EQ(work(), layout(6, 4, page0_rows));
        EXPECT_EQ(hdr.length, 6);
        EXPECT_EQ(hdr.width, 4);
        EXPECT_EQ(cnv.plane_size, 24);
        EXPECT_EQ(ld.laid.rows, 6);
        EXPECT_EQ(files(), (std::set<std::string>{work_file, "stock.rxt"}));
    }
};

// Only page 0 is spelled out, since its footer moves; the other pages follow from layout().
struct size_case {
    const char *what;
    std::int16_t length, width;
    std::vector<std::string> page0;
};

}

TEST_F(ResizePages, RowsAreCutOrPaddedAndThePageFooterStaysAtTheBottom)
{
    // A length of 8 leaves page 0 with 8 - 1 = 7 rows, so two blank ones come before the footer. A
    // length of 5 leaves 4 rows, and Dat3 is lost.
    const size_case cases[] = {
        {"narrower", 6, 2, page0_rows},
        {"wider", 6, 6, page0_rows},
        {"longer", 8, 4, {"Hdr1", "Dat1", "Dat2", "Dat3", "", "", "Ftr1"}},
        {"shorter", 5, 4, {"Hdr1", "Dat1", "Dat2", "Ftr1"}},
        {"longer and narrower", 7, 3, {"Hdr1", "Dat1", "Dat2", "Dat3", "", "Ftr1"}},
    };
    for (const auto &c : cases) {
        // Every case starts again from the 6 by 4 layout. The framework's own SetUp() and
        // TearDown() still run around the loop, so both must bear being called twice running.
        SetUp();
        hdr.length = c.length;
        hdr.width = c.width;
        int result = 1;
        EXPECT_EQ(resize(&result), "Working ... Please wait\n") << c.what;
        EXPECT_EQ(result, 0) << c.what;
        // The image keeps its bytes and moves to 8 x rows x width of the new size.
        EXPECT_EQ(work(), layout(c.length, c.width, c.page0)) << c.what;
        EXPECT_EQ(files(), (std::set<std::string>{work_file, "stock.rxt"})) << c.what;
        EXPECT_EQ(cnv.rows, c.length);
        EXPECT_EQ(cnv.width, c.width);
        EXPECT_EQ(cnv.plane_size, c.length * c.width);
        EXPECT_EQ(ld.laid, areas_of(hdr));
        // Four pages of two planes come before the image: 8 rows by 4 columns put it at 8 x 32 =
        // 256.
        EXPECT_EQ(pstore.image_pos, 8 * c.length * c.width);
        EXPECT_EQ(pair_in_memory(), work().substr(0, 2u * cnv.plane_size)) << c.what;   // page 0 loaded
        TearDown();
    }
}

TEST_F(ResizePages, BlankCellsTakeThePaintersCurrentAttribute)
{
    cnv.attr = 3;
    hdr.length = 7;
    hdr.width = 5;
    resize();
    // The new plane is 7 x 5 = 35 bytes, so page 0's attributes begin at 35. Column 5 of row 1 is
    // offset 4, and row 5 begins at 4 x 5 = 20.
    const std::string w = work();
    EXPECT_EQ(w.substr(4, 1), " ");          // row 1 padded at column 5
    EXPECT_EQ(w.substr(35 + 4, 1), "\3");
    EXPECT_EQ(w.substr(35 + 20, 5), "\3\3\3\3\3");   // the new data row 5
}

TEST_F(ResizePages, TheLengthLeavesOneDataRowBesideAllTheAreas)
{
    // Page header 1, page footer 1, group header 1: a length of 3 leaves none.
    hdr.length = 3;
    int result = 1;
    EXPECT_EQ(resize(&result), "You Must Have at Least One Line in Data Area\nWorking ... Please wait\n");
    EXPECT_EQ(result, 0);
    // One row each for page header, page footer and group header, and one for data make 4. The
    // resize goes on with the corrected length instead of failing.
    EXPECT_EQ(hdr.length, 4);
    EXPECT_EQ(work(), layout(4, 4, {"Hdr1", "Dat1", "Ftr1"}));
}

TEST_F(ResizePages, NoMemoryForTheNewPlanesKeepsTheOldLayoutAndSize)
{
    // A page of 24-byte planes takes 2 x 24 + 1 = 49 bytes, and five of them 245. The new planes
    // are 8 x 4 = 32 bytes, so a pair takes 65, and the limit set below is 245 + 65 + 1999 = 2309.
    const long held = 5 * (2 * 24 + 1);
    platform::set_memory_left(held + (2 * 32 + 1) + 2000 - 1);
    hdr.length = 8;
    int result = 0;
    EXPECT_EQ(resize(&result), "Working ... Please wait\nNot Enough Memory\n");
    EXPECT_EQ(result, 1);
    expect_old_layout_kept();
    // The page in memory must still be the old page 0, in step with the work file.
    EXPECT_EQ(pair_in_memory(), work().substr(0, 48));
}

TEST_F(ResizePages, AFileThatWillNotOpenAbandonsTheResizeWithTheOldLayout)
{
    // No directory to build the new file in.
    use_directory((dir.path / "gone").string());
    hdr.width = 6;
    int result = 0;
    EXPECT_EQ(resize(&result), "Working ... Please wait\nError Opening Text File 3\n");
    EXPECT_EQ(result, 1);
    use_directory(dir.path.string());
    expect_old_layout_kept();
}

// The number in the message depends on the direction: lengthening stops at file 2, shortening at
// file 1. The header goes back to 6 after each failure, so the 5 set next is again a shortening.
TEST_F(ResizePages, AMissingWorkFileIsReportedByTheStepThatFirstNeedsIt)
{
    std::filesystem::remove(dir.path / work_file);
    hdr.length = 8;
    EXPECT_EQ(resize(), "Working ... Please wait\nError Opening Text File 2\n");
    EXPECT_EQ(hdr.length, 6);
    hdr.length = 5;
    EXPECT_EQ(resize(), "Working ... Please wait\nError Opening Text File 1\n");
    EXPECT_EQ(hdr.length, 6);
    EXPECT_EQ(quits, 0);
}
