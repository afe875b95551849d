// The popup file pickers over directories of real files with mixed-case
// names, as the user sees and drives them.
#include "tests/runtime/filepick/filepick_fixture.h"

#include <cstdlib>
#include <cstring>

using namespace filepick_test;
using namespace testing_support;

namespace {

constexpr std::uint8_t revvid = 0x30, bold = 0x1F;

// The reports directory holds three files that match *.rpt in mixed case, one file that does not,
// and a directory whose name does match, so a picker has to filter by kind as well as by pattern.
class Pickers : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        dir.write("reports/Rep1.RPT", "");
        dir.write("reports/alpha.rpt", "");
        dir.write("reports/ZED.rpt", "");
        dir.write("reports/notes.txt", "");
        std::filesystem::create_directory(dir.path / "reports/old.rpt");   // a directory is not offered
        reports = dir / "reports";
    }
    std::string reports;
};

TEST_F(Pickers, PickFileShowsBaseNamesInUpperCaseAndGivesTheChoiceInLowerCase)
{
    char out[9] = "";
    // Three steps give two screens: the list as first drawn, and the list after Down has moved the
    // bar from ALPHA to REP1.
    screens_at_waits run({"", "<Down>", "<Enter>"});
    EXPECT_EQ(pick_file(4, 30, 8, reports.c_str(), "*.rpt", out, -1), 0);
    ASSERT_EQ(run.screens.size(), 2u);
    const seen_screen &s = run.screens[0];
    EXPECT_EQ(s.text(4, 30, 12), "┌──────────┐");
    EXPECT_EQ(s.attr(4, 30), bold);
    // The order follows the upper-case names. Sorted by the bytes on disk, Rep1 and ZED would come
    // before alpha.
    EXPECT_EQ(s.text(5, 31, 10), " ALPHA    ");
    EXPECT_EQ(s.text(6, 31, 10), " REP1     ");
    EXPECT_EQ(s.text(7, 31, 10), " ZED      ");
    EXPECT_EQ(s.text(8, 31, 10), "          ");
    // The frame runs from row 4 to row 11, so the height of 8 passed in includes both borders and
    // leaves six rows for names.
    EXPECT_EQ(s.text(11, 30, 12), "└──────────┘");
    EXPECT_EQ(s.attr(5, 31), revvid);
    EXPECT_EQ(run.screens[1].attr(6, 31), revvid);
    EXPECT_STREQ(out, "rep1");
    expect_nothing_kept();
    refresh_w();
    EXPECT_EQ(screen_text(5, 31, 10), std::string(10, ' '));   // the window is gone
}

TEST_F(Pickers, PickFileEscapedReturnsThreeAndKeepsNothing)
{
    char out[9] = "keep";
    type("<Esc>");
    EXPECT_EQ(pick_file(4, 30, 8, reports.c_str(), "*.rpt", out, -1), 3);
    EXPECT_STREQ(out, "keep");
    expect_nothing_kept();
}

TEST_F(Pickers, PickFileOnAnEmptyOrMissingDirectoryShowsNoEntriesFound)
{
    // SetUp creates menus and leaves it empty, while missing does not exist. Both give 3, the same
    // result as Esc, so a caller cannot tell these cases apart by the return value.
    for (const std::string &where : {dir / "menus", dir / "missing"}) {
        char out[9] = "";
        screens_at_waits run({"", "<Enter>"});
        EXPECT_EQ(pick_file(4, 30, 8, where.c_str(), "*.*", out, -1), 3) << where;
        ASSERT_EQ(run.screens.size(), 1u);
        EXPECT_TRUE(run.screens[0].shows("No Entries Found!")) << where;
        EXPECT_FALSE(run.screens[0].shows("┌──────────┐")) << where;   // the picker's window is already gone
        EXPECT_EQ(run.steps_left(), 0u);
        expect_nothing_kept();
    }
}

TEST_F(Pickers, PickFileWithoutAFreeListHandleReturnsOneWithoutAWindow)
{
    std::vector<int> taken;
    // Handles are taken until create_ll returns a negative value, so pick_file cannot get one for
    // its list.
    for (int h; (h = create_ll(nullptr, 4)) >= 0;) taken.push_back(h);
    char out[9] = "";
    // Pending output is flushed before the counter is reset, so the cells counted after the second
    // refresh can only come from pick_file.
    refresh_w();
    reset_cells_written();
    EXPECT_EQ(pick_file(4, 30, 8, reports.c_str(), "*.rpt", out, -1), 1);
    refresh_w();
    EXPECT_EQ(cells_written(), 0u);
    // The handles must go back, because expect_nothing_kept in other tests relies on the next new
    // list getting handle 0.
    for (int h : taken) delete_ll(h);
}

TEST_F(Pickers, PickFilesGivesTheMarkedNamesInTheDirectorysOrder)
{
    type("<End><Space><Home><Space><Enter>");   // ZED first, then ALPHA
    pick_name *chosen = pick_files(4, 30, 8, reports.c_str(), "*.RPT", -1);
    names got;
    while (chosen != nullptr) {
        got.push_back(chosen->name);
        // The caller owns the chain and frees it node by node, so next has to be read before its
        // node is freed.
        pick_name *next = chosen->next;
        std::free(chosen);
        chosen = next;
    }
    EXPECT_EQ(got, (names{"alpha", "zed"}));
    expect_nothing_kept();
}

TEST_F(Pickers, PickFilesEscapedOrEmptyGivesNothing)
{
    // Space marks a name first, so this also shows that Esc discards marks already made.
    type("<Space><Esc>");
    EXPECT_EQ(pick_files(4, 30, 8, reports.c_str(), "*.rpt", -1), nullptr);
    type("<Enter>");   // the "No Entries Found!" box
    EXPECT_EQ(pick_files(4, 30, 8, reports.c_str(), "*.xyz", -1), nullptr);
    expect_nothing_kept();
}

TEST_F(Pickers, PickDesignOffersTheCategoriesAndThenTheirFiles)
{
    dir.write("menus/Main.MNU", "");
    char out[9] = "";
    // M opens the Menus category without an Enter. The one Enter then picks MAIN from the file
    // list.
    screens_at_waits run({"", "M", "<Enter>"});
    EXPECT_NE(pick_design(3, 20, "Programs", -1, 10, out), 0);
    EXPECT_STREQ(out, "main");
    ASSERT_EQ(run.screens.size(), 2u);
    const seen_screen &bar = run.screens[0];
    EXPECT_EQ(bar.text(4, 20, 12), "┌─Programs─┐");   // the title centred on the frame's row
    EXPECT_EQ(bar.attr(4, 22), bold);
    EXPECT_EQ(bar.text(5, 21, 9), " Screens ");
    EXPECT_EQ(bar.text(8, 21, 9), " Batch   ");
    EXPECT_EQ(bar.attr(5, 21), revvid);
    const seen_screen &files = run.screens[1];   // the menus directory, at row 5, column 5
    EXPECT_EQ(files.text(6, 6, 10), " MAIN     ");
    EXPECT_FALSE(files.shows(" Screens "));
    expect_nothing_kept();
}

TEST_F(Pickers, PickDesignEscapedChoosesNothing)
{
    // Unlike pick_file, which leaves out alone on Esc, pick_design empties it, so "old" must be
    // gone afterwards.
    char out[9] = "old";
    type("<Esc>");
    EXPECT_EQ(pick_design(18, 75, "Programs", -1, 10, out), 0);   // low and right: moved up and left
    EXPECT_STREQ(out, "");
    // R opens the list of reports, and a single Esc there ends the whole choice with 0.
    type("R<Esc>");
    EXPECT_EQ(pick_design(3, 20, "Programs", -1, 10, out), 0);
    EXPECT_STREQ(out, "");
}

}
