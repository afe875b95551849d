// A popup screen's layout as a temporary page work file for its preview, on
// screens of 2 rows by 5 columns (planes of 10 bytes).
#include "tests/designer/layout/layout_fixture.h"

#include <filesystem>
#include <fstream>

using namespace layout_test;

namespace {

// Two whole screens of 20 bytes: 'p' in attribute 2, then 'q' in attribute 3. The four planes
// differ, so a plane read from the wrong place shows.
const std::string popup = std::string(10, 'p') + std::string(10, '\2') + std::string(10, 'q') + std::string(10, '\3');

// Runs in the test's own directory with the designer's work file already there, so that a preview
// which touched it or left a file behind would be noticed.
class OpenSxt : public LayoutTest {
protected:
    // The current directory belongs to the whole process, so it is kept here and put back after
    // each test.
    std::filesystem::path was_in;
    void SetUp() override
    {
        LayoutTest::SetUp();
        ld.kind = &screen_kind;
        make_canvas(2, 5);
        // The temporary file is made in the current directory.
        was_in = std::filesystem::current_path();
        std::filesystem::current_path(dir.path);
        dir.write(work_file, "the designer's own pages");
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp(), so that the process has left the test's
        // directory before the base class cleans up.
        std::filesystem::current_path(was_in);
        LayoutTest::TearDown();
    }
    // On success the caller has to close the descriptor and remove the file named in temp. What
    // was written to stderr is captured in any case and handed out only when asked for.
    int open(const char *name, std::string &temp, std::string *messages = nullptr)
    {
        testing::internal::CaptureStderr();
        int fd = open_sxt(ld, name, temp);
        std::string text = testing::internal::GetCapturedStderr();
        if (messages != nullptr) *messages = text;
        return fd;
    }
    // The directory's content before a preview. A call that fails must leave exactly this, with no
    // temporary file.
    std::set<std::string> before_preview() const { return {work_file, "popup.sxt"}; }
};

std::string read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}

TEST_F(OpenSxt, TheLayoutComesInATemporaryFileOfItsOwn)
{
    for (short compress : {0, 1}) {
        env_compress = compress;
        // Both forms hold the same 40 bytes once expanded, so the checks below serve both passes.
        dir.write("popup.sxt", compress ? packed({{'p', 10}, {2, 10}, {'q', 10}, {3, 10}}) : popup);
        std::string temp, other;
        int fd = open("popup", temp);
        ASSERT_GE(fd, 0) << compress;
        EXPECT_EQ(read_all(temp), popup);
        // Record 1 is the second plane of 10 bytes, the first screen's attributes, so the value
        // expected is 2.
        get_rec(fd, 1, page_buf);   // read with the canvas's record size
        EXPECT_EQ(std::string(reinterpret_cast<char *>(page_buf), 10), std::string(10, '\2'));

        // Each preview has a name of its own, never the designer's work file.
        int fd2 = open("popup", other);
        ASSERT_GE(fd2, 0);
        EXPECT_NE(temp, other);
        // The work file, popup.sxt and the two temporaries.
        EXPECT_EQ(files().size(), 4u);
        EXPECT_EQ(work(), "the designer's own pages");
        // Both are closed before removal, as some platforms refuse to delete an open file. Both
        // must go, or the next pass would count more than four.
        closef(fd);
        closef(fd2);
        std::filesystem::remove(temp);
        std::filesystem::remove(other);
    }
    EXPECT_EQ(quits, 0);
}

TEST_F(OpenSxt, NoNameNoFileOrAnEmptyOneGivesNothingToPreview)
{
    dir.write("popup.sxt", popup);
    std::string temp;
    EXPECT_EQ(open("", temp), -1);
    EXPECT_EQ(open(nullptr, temp), -1);
    // ".." has no file name left once the directory part is taken off, so it counts as no name.
    EXPECT_EQ(open("..", temp), -1);
    for (short compress : {0, 1}) {
        env_compress = compress;
        // Unlike loading the designer's own layout, previewing a missing one creates no empty
        // file.
        EXPECT_EQ(open("other", temp), -1) << compress;
        EXPECT_EQ(files(), before_preview()) << compress;
        dir.write("empty.sxt", "");
        EXPECT_EQ(open("empty", temp), -1) << compress;
        // Removed so that the directory can be compared with before_preview(), which does not list
        // it.
        std::filesystem::remove(dir.path / "empty.sxt");
        EXPECT_EQ(files(), before_preview()) << compress;
    }
    EXPECT_EQ(quits, 0);
}

TEST_F(OpenSxt, ALayoutOfTheOtherFormIsRefusedAndTheDesignerLeaves)
{
    std::string temp, messages;
    env_compress = 0;
    // One whole screen would be enough to preview, so it is the packed form alone that is refused
    // here.
    dir.write("popup.sxt", packed({{'p', 10}, {2, 10}}));
    EXPECT_EQ(open("popup", temp, &messages), -1);
    EXPECT_EQ(messages, "File IS Compressed !\n\n");
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(files(), before_preview());

    env_compress = 1;
    dir.write("popup.sxt", popup);
    EXPECT_EQ(open("popup", temp, &messages), -1);
    EXPECT_EQ(messages, "File NOT Compressed\nDecompression Failed !\n");
    EXPECT_EQ(quits, 2);
    EXPECT_EQ(files(), before_preview());
}

TEST_F(OpenSxt, ALayoutWithoutAWholeFirstScreenIsRefusedWithAMessage)
{
    env_compress = 0;
    // The first screen needs 20 bytes; 15 give its characters and half its attributes.
    dir.write("popup.sxt", popup.substr(0, 15));
    std::string temp, messages;
    EXPECT_EQ(open("popup", temp, &messages), -1);
    EXPECT_EQ(messages, "Text File popup.sxt is Too Short !\n");
    // Being too short only costs the preview. The wrong form, by contrast, makes the designer
    // leave.
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(files(), before_preview());
}
