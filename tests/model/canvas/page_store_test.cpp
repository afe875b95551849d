// Pages between the canvas and the page work file, on a small report layout
// of 3 rows by 4 columns (planes of 12 bytes) and a screen of 3 rows by 5
// columns, whose input screen image (2 x 2 x 5 = 20 bytes) starts at byte
// 8 x 12 = 96.
#include "model/canvas/page_file.h"
#include "tests/model/canvas/canvas_fixture.h"
#include "runtime/platform/dos_files.h"
#include "tests/support/temp_dir.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace canvas_test;

namespace {

constexpr int plane = 12;

// The hand-built work file: plane n holds the letter 'a' + n in every byte,
// then the image "IIIIIIIIII" and ten attribute bytes 7.
std::string work_fixture()
{
    std::string b;
    for (int n = 0; n < 8; ++n) b += std::string(plane, static_cast<char>('a' + n));
    return b + std::string(10, 'I') + std::string(10, '\7');
}

int calls = 0;
void count_call() { ++calls; }

class PageStore : public CanvasTest {
protected:
    temp_dir dir;
    void SetUp() override
    {
        CanvasTest::SetUp();
        calls = 0;
        make_canvas(3, 4);
        pstore.work_path = dir / "101500.tmp";
        pstore.screen_rows = 3;
        pstore.screen_cols = 5;
        pstore.image_pos = page_file::image_pos(3, 4);
    }
    std::string work() const { return dir.read("101500.tmp"); }
    std::string pair_text() const { return plane_text(page_buf, 2 * plane); }
};

}

TEST_F(PageStore, LoadPageReadsRecords2pAnd2pPlus1)
{
    dir.write("101500.tmp", work_fixture());
    cnv.page = 2;
    load_page();
    EXPECT_EQ(plane_text(cnv.chars, plane), std::string(plane, 'e'));
    EXPECT_EQ(plane_text(cnv.attrs, plane), std::string(plane, 'f'));
}

TEST_F(PageStore, SavePageWritesItsTwoRecordsOnlyThenTheElementImages)
{
    dir.write("101500.tmp", work_fixture());
    // The element images are drawn once the page is in the file.
    page_calls.draw_elems = [] {
        std::ifstream in(pstore.work_path, std::ios::binary);
        in.seekg(2 * plane);
        calls = in.get() == 'X' ? 1 : -1;
    };
    cnv.page = 1;
    std::memset(cnv.chars, 'X', plane);
    std::memset(cnv.attrs, 2, plane);
    save_page();
    std::string want = work_fixture();
    want.replace(2 * plane, plane, std::string(plane, 'X'));
    want.replace(3 * plane, plane, std::string(plane, '\2'));
    EXPECT_EQ(work(), want);
    EXPECT_EQ(calls, 1);
}

TEST_F(PageStore, TheFirstLoadAloneFillsTheUndoAndSaveCopies)
{
    dir.write("101500.tmp", work_fixture());
    page_calls.save_elem_positions = count_call;
    load_page();
    const std::string page0 = std::string(plane, 'a') + std::string(plane, 'b');
    EXPECT_EQ(plane_text(cnv.undo_chars, 2 * plane), page0);
    EXPECT_EQ(plane_text(cnv.save_chars, 2 * plane), page0);
    EXPECT_EQ(cnv.first_load, 1);
    EXPECT_EQ(calls, 1);

    // Later loads leave the copies (the undo point and the "Save text to buffer" copy) alone.
    cnv.page = 3;
    load_page();
    EXPECT_EQ(pair_text(), std::string(plane, 'g') + std::string(plane, 'h'));
    EXPECT_EQ(plane_text(cnv.save_chars, 2 * plane), page0);
    EXPECT_EQ(calls, 1);

    // New planes have empty copies: the next load fills them.
    cnv.rows = 3;
    cnv.width = 4;
    ASSERT_EQ(new_canvas(), 1);
    load_page();
    EXPECT_EQ(plane_text(cnv.save_chars, 2 * plane), std::string(plane, 'g') + std::string(plane, 'h'));
    EXPECT_EQ(calls, 2);
}

TEST_F(PageStore, WritePagesFillsOnceAndWritesEachPageOfTheRange)
{
    platform::file_handle made(platform::create_new(pstore.work_path));
    made.reset();
    write_pages(0, 4);
    std::string blank_page = std::string(plane, ' ') + std::string(plane, '\1');
    EXPECT_EQ(work(), blank_page + blank_page + blank_page + blank_page);

    // An import fills the canvas with its own page; it is asked once.
    page_calls.fill_page = [] {
        ++calls;
        std::memset(cnv.chars, 'm', plane);
    };
    write_pages(1, 3);
    std::string imported = std::string(plane, 'm') + std::string(plane, '\1');
    EXPECT_EQ(work(), blank_page + imported + imported + blank_page);
    EXPECT_EQ(calls, 1);
}

TEST_F(PageStore, AddPageWritesABlankPageAfterTheLastAndCountsIt)
{
    dir.write("101500.tmp", std::string(2 * plane, 'o'));
    defhdr hdr{};
    hdr.pages = 1;
    std::memset(page_buf, 'x', 2 * plane);
    add_page(hdr);
    EXPECT_EQ(hdr.pages, 2);
    EXPECT_EQ(work(), std::string(2 * plane, 'o') + std::string(plane, ' ') + std::string(plane, '\1'));
}

TEST_F(PageStore, PagePairsZeroToThreeArePagesAboveThreeTheImage)
{
    dir.write("101500.tmp", work_fixture());
    for (int n = 0; n < 4; ++n) {
        ASSERT_EQ(get_page_pair(n), 0);
        EXPECT_EQ(pair_text(), std::string(plane, static_cast<char>('a' + 2 * n)) +
                                   std::string(plane, static_cast<char>('b' + 2 * n)))
            << n;
    }
    std::memset(page_buf, '-', 2 * plane);
    ASSERT_EQ(get_page_pair(7), 0);
    EXPECT_EQ(plane_text(page_buf, 20), std::string(10, 'I') + std::string(10, '\7'));
    EXPECT_EQ(plane_text(page_buf + 20, 4), "----");   // exactly the image's bytes

    std::memset(page_buf, 'J', 20);
    ASSERT_EQ(put_page_pair(4), 0);
    EXPECT_EQ(work(), work_fixture().substr(0, 96) + std::string(20, 'J'));
    std::memset(page_buf, 'K', 2 * plane);
    ASSERT_EQ(put_page_pair(3), 0);
    EXPECT_EQ(work().substr(72, 24), std::string(24, 'K'));
}

TEST_F(PageStore, AnImageLargerThanThePagePairIsNotRead)
{
    dir.write("101500.tmp", work_fixture());
    cnv.rows = 2;
    cnv.width = 3;   // pairs of 12 bytes: too small for the 20 of the image
    ASSERT_EQ(new_canvas(), 1);
    std::memset(page_buf, '-', 13);
    EXPECT_EQ(get_page_pair(4), -1);
    EXPECT_EQ(put_page_pair(4), -1);
    EXPECT_EQ(plane_text(page_buf, 13), std::string(13, '-'));
    EXPECT_EQ(work(), work_fixture());
}

TEST_F(PageStore, TheWorkFileOpensWhenNeededWithThePlaneSizeOfTheMoment)
{
    dir.write("101500.tmp", work_fixture());
    ASSERT_EQ(cnv.page_fd, -1);
    ASSERT_EQ(get_page_pair(1), 0);
    EXPECT_GE(cnv.page_fd, 0);
    // Planes of 24 bytes: page 1 is now bytes 48-95, read by records of 24.
    cnv.rows = 6;
    cnv.width = 4;
    ASSERT_EQ(new_canvas(), 1);
    cnv.page = 1;
    load_page();
    EXPECT_EQ(plane_text(page_buf, 48), std::string(plane, 'e') + std::string(plane, 'f') +
                                            std::string(plane, 'g') + std::string(plane, 'h'));
}

TEST_F(PageStore, AWorkFileThatWillNotOpenIsReportedAndEndsInFileExit)
{
    page_calls.open_failed = count_call;
    testing::internal::CaptureStderr();
    EXPECT_EQ(get_page_pair(0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR - Failure to Create Text File\n");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cnv.page_fd, -1);
}

TEST_F(PageStore, TheWorkFileIsMadeAfreshOnlyWhenThisRunMadeIt)
{
    // Someone else's file under the name is never replaced.
    dir.write("101500.tmp", "another designer's pages");
    EXPECT_LT(make_work_file(), 0);
    EXPECT_EQ(work(), "another designer's pages");

    // Nor is a link planted under it followed.
    pstore.work_path = dir / "101501.tmp";
    dir.write("victim", "keep");
    std::filesystem::create_symlink(dir / "victim", dir.path / "101501.tmp");
    EXPECT_LT(make_work_file(), 0);
    EXPECT_EQ(dir.read("victim"), "keep");

    // A file this run made is made again, empty.
    pstore.work_path = dir / "101502.tmp";
    platform::file_handle first(make_work_file());
    ASSERT_TRUE(first);
    platform::write(first.get(), "old", 3);
    first.reset();
    platform::file_handle again(make_work_file());
    ASSERT_TRUE(again);
    EXPECT_EQ(dir.read("101502.tmp"), "");
}
