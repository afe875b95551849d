// Writing the layout text file from the page work file.
#include "tests/designer/layout/layout_fixture.h"

#include <cstring>
#include <filesystem>

using namespace layout_test;

namespace {

class SaveCanvas : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        std::filesystem::remove(dir.path / "stock.rxt");
        load();
        ASSERT_EQ(work(), blank_report());
    }
    // Page 1 of the work file: 'g' everywhere, attribute 2.
    static void paint_page1()
    {
        ASSERT_EQ(get_page_pair(1), 0);
        std::memset(page_buf, 'g', 24);
        std::memset(page_buf + 24, 2, 24);
        ASSERT_EQ(put_page_pair(1), 0);
    }
    std::string save(int *result = nullptr)
    {
        testing::internal::CaptureStderr();
        int r = save_canvas(ld);
        if (result != nullptr) *result = r;
        return testing::internal::GetCapturedStderr();
    }
    std::set<std::string> only_layout_files() const { return {work_file, "stock.rxt"}; }
};

// The blank report with page 1 painted, packed in blocks of one plane: the
// image is the last, shorter block.
std::string painted_packed()
{
    return packed({{' ', 24}, {1, 24}, {'g', 24}, {2, 24}, {' ', 24}, {1, 24}, {' ', 24}, {1, 24}, {' ', 10}, {1, 10}});
}

}

TEST_F(SaveCanvas, APlainSaveHoldsExactlyTheWorkFilesBytes)
{
    env_compress = 0;
    paint_page1();
    dir.write("stock.rxt", std::string(500, 'z'));   // a longer layout saved before
    int result = 1;
    EXPECT_EQ(save(&result), "");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dir.read("stock.rxt"), work());
    EXPECT_EQ(dir.read("stock.rxt").size(), 212u);
    EXPECT_EQ(files(), only_layout_files());
}

TEST_F(SaveCanvas, APackedSaveHoldsTheRunsOfEveryPlaneAndNothingAfterThem)
{
    paint_page1();
    dir.write("stock.rxt", std::string(500, 'z'));
    EXPECT_EQ(save(), "");
    EXPECT_EQ(dir.read("stock.rxt"), painted_packed());
    EXPECT_EQ(files(), only_layout_files());

    // And it loads back to the same pages.
    const std::string saved = work();
    EXPECT_EQ(load(), "");
    EXPECT_EQ(work(), saved);
}

TEST_F(SaveCanvas, AfterTheSavePageZeroIsLoadedAgain)
{
    paint_page1();
    cnv.page = 1;
    std::memset(page_buf, 'x', 48);
    save();
    EXPECT_EQ(cnv.page, 0);
    EXPECT_EQ(pair_in_memory(), blank_page(24));
    EXPECT_GE(cnv.page_fd, 0);
}

TEST_F(SaveCanvas, AFailingSaveReportsAndKeepsTheOldLayoutAndTheDesignerRunning)
{
    const std::string old = packed({{'q', 96}, {1, 96}, {' ', 96}, {1, 96}, {' ', 10}, {1, 10}});
    dir.write("stock.rxt", old);
    paint_page1();
    const std::string pages = work();
    int result = 0;

    // The work file empty: nothing to pack.
    std::filesystem::resize_file(dir.path / work_file, 0);
    EXPECT_EQ(save(&result), "Compression Failed !\n");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(dir.read("stock.rxt"), old);
    EXPECT_EQ(files(), only_layout_files());

    // The work file gone.
    std::filesystem::remove(dir.path / work_file);
    EXPECT_EQ(save(&result), "Text File stock.rxt NOT Saved !\n");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(dir.read("stock.rxt"), old);

    // The layout text file's name taken by something that cannot be replaced.
    dir.write(work_file, pages);
    std::filesystem::remove(dir.path / "stock.rxt");
    std::filesystem::create_directory(dir.path / "stock.rxt");
    EXPECT_EQ(save(&result), "Text File stock.rxt NOT Saved !\n");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "stock.rxt"));
    EXPECT_EQ(work(), pages);
    EXPECT_EQ(files(), only_layout_files());

    EXPECT_EQ(quits, 0);
}
