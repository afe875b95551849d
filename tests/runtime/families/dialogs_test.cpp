// The Copy, Rename and Delete dialogs as the user sees and drives them, with
// the files on disk checked afterwards.
#include "tests/runtime/families/families_fixture.h"

#include <unistd.h>

using namespace families_test;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Drives the Copy, Rename and Delete dialogs with scripted keys, then checks the screens that were
// shown and the files left on disk. A script is a list of steps: a screen is kept when the keys of
// one step are used up and the dialog waits for more, so n steps give n - 1 screens and screen 0
// shows the effect of step 0. An empty first step captures the dialog as it opens. Key lists, pick
// contexts and files outlive a dialog, so several tests end with expect_nothing_kept and most
// compare on_disk with an exact list of names.
constexpr std::uint8_t revvid = 0x30, bold = 0x1F;

class Dialogs : public FamilyTest {
protected:
    // Every ll handle and pick context is free again after a dialog.
    static void expect_nothing_kept()
    {
        const int h = create_ll(nullptr, 4);
        // A new list gets handle 0 only while no other list is held.
        EXPECT_EQ(h, 0) << "an ll list was kept";
        delete_ll(h);
        // Asks for all the contexts there are at once, each for its own window, so a single one
        // kept by a dialog leaves a request unanswered.
        int windows[PICK_CONTEXTS] = {};
        for (int &w : windows) {
            ncreate_w(1, 1, 2, 2, &w);
            EXPECT_NE(get_pick(&w), nullptr) << "a pick context was kept";
        }
        // Gives them all back, or the next dialog would find none free.
        for (int &w : windows) free_pick(&w);
    }
    // The files before a dialog runs. The family rep1 has three files whose names differ in case;
    // alpha and rep10 have one each.
    const names untouched{"REP1.RPT", "REP10.RPT", "Rep1.rxt", "alpha.rpt", "rep1.CO"};
};

// The Copy dialog at row 5, column 20: "Copy:" at screen (6, 22), the target
// at (7, 29); its list window at (6, 27), the list's text from column 29.
TEST_F(Dialogs, CopyShowsTheFilesChosenAndTypedAndCopiesTheFamily)
{
    // Four steps give three screens: the list as it opens, the empty target field after REP1 is
    // chosen, and the field with the typed name. The last step accepts it.
    screens_at_waits run({"", "<Down><Enter>", "rep2", "<Enter>"});
    EXPECT_EQ(copy_files(5, 20, where.c_str(), "*.rpt", -1), 0);
    ASSERT_EQ(run.screens.size(), 3u);

    const seen_screen &list = run.screens[0];
    // Positions and lengths count screen columns, so a box character is one although it takes
    // several bytes in the source.
    EXPECT_EQ(list.text(5, 20, 20), "┌──────────────────┐");
    EXPECT_EQ(list.text(6, 21, 6), " Copy:");
    EXPECT_EQ(list.attr(6, 22), bold);
    EXPECT_EQ(list.text(6, 27, 12), "┌──────────┐");
    EXPECT_EQ(list.text(8, 29, 8), "ALPHA   ");
    // The names stand in upper case without extension and padded to eight columns, and a family
    // appears once however many files it has.
    EXPECT_EQ(list.text(9, 29, 8), "REP1    ");
    EXPECT_EQ(list.text(10, 29, 8), "REP10   ");
    // The bar starts on the first entry, so one <Down> reaches REP1 in the next step.
    EXPECT_EQ(list.attr(8, 29), revvid);

    const seen_screen &field = run.screens[1];
    EXPECT_EQ(field.text(6, 22, 15), "Copy:  REP1    ");
    EXPECT_EQ(field.attr(6, 29), revvid);
    EXPECT_EQ(field.text(7, 24, 13), "To:          ");   // the field is empty
    // The field covers columns 29 to 36, so column 37 already has the window's colour.
    EXPECT_EQ(field.attr(7, 29), revvid);
    EXPECT_EQ(field.attr(7, 37), 0x17);                  // the window itself after its 8 columns
    EXPECT_EQ(field.row(24).substr(0, 32), " F1 Help Enter Accept Esc Cancel");
    EXPECT_EQ(run.screens[2].text(7, 29, 8), "REP2    ");   // typed letters in upper case

    // The copies have lower-case names and the sources keep theirs. REP10 is not copied, although
    // its name begins with REP1.
    EXPECT_EQ(on_disk(), (names{"REP1.RPT", "REP10.RPT", "Rep1.rxt", "alpha.rpt", "rep1.CO", "rep2.co", "rep2.rpt",
                                "rep2.rxt"}));
    EXPECT_EQ(dir.read("rep2.rxt"), "layout of rep1");
    expect_nothing_kept();
}

TEST_F(Dialogs, RenameMovesTheFamilyToTheNewName)
{
    // The letter R moves the bar to the first name that starts with it, REP1, and <Enter> chooses
    // that.
    screens_at_waits run({"", "R<Enter>Sales<Enter>"});
    EXPECT_EQ(move_files(5, 20, where.c_str(), "*.RPT", -1), 0);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_EQ(run.screens[0].text(6, 22, 7), "Rename:");
    EXPECT_EQ(run.screens[0].text(7, 26, 3), "To:");
    EXPECT_EQ(run.screens[0].text(6, 29, 12), "┌──────────┐");
    // All three files of rep1 have moved to lower-case names, with REP10 and alpha left alone.
    EXPECT_EQ(on_disk(), (names{"REP10.RPT", "alpha.rpt", "sales.co", "sales.rpt", "sales.rxt"}));
    EXPECT_EQ(dir.read("sales.rpt"), "definition of rep1");
    expect_nothing_kept();
}

TEST_F(Dialogs, TheChosenNameItselfAsTargetIsRefused)
{
    struct row { int rename; const char *typed; const char *message; };
    // The comparison ignores case, so each spelling of the chosen name is refused. The flag in the
    // first column decides between renaming and copying, and with it the message.
    const row cases[] = {
        {1, "rep1", "Cannot rename file as itself!"},
        {1, "REP1", "Cannot rename file as itself!"},
        {0, "Rep1", "Cannot copy file to itself!"},
    };
    for (const row &c : cases) {
        // The single screen is the message after the target is accepted; the last <Enter> closes
        // it.
        screens_at_waits run({std::string("<Down><Enter>") + c.typed + "<Enter>", "<Enter>"});
        copy_rename_dialog(5, 20, where.c_str(), "*.rpt", c.rename, -1);
        ASSERT_EQ(run.screens.size(), 1u) << c.typed;
        EXPECT_TRUE(run.screens[0].shows(c.message)) << c.typed;
        EXPECT_EQ(on_disk(), untouched) << c.typed;
    }
}

TEST_F(Dialogs, AnEmptyTargetIsRefused)
{
    // The second <Enter> accepts the field with nothing typed in it.
    screens_at_waits run({"<Down><Enter><Enter>", "<Enter>"});
    copy_files(5, 20, where.c_str(), "*.rpt", -1);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_TRUE(run.screens[0].shows("No target specified!"));
    EXPECT_EQ(on_disk(), untouched);
}

TEST_F(Dialogs, ATargetThatIsNoPlainFileNameIsRefused)
{
    // The dialogs work one level down, so a target such as "../EVIL" would land in the outer
    // directory, where on_disk would show it.
    fs::create_directory(dir.path / "inner");
    for (const auto &f : fs::directory_iterator(dir.path))
        if (f.is_regular_file()) fs::copy_file(f.path(), dir.path / "inner" / f.path().filename());
    const std::string inner = dir / "inner";
    // Covers a path to the parent, the parent itself, a backslash, a leading digit and a hyphen.
    // Each is refused for copying and for renaming.
    for (const char *typed : {"../EVIL", "..", "A\\B", "1ABC", "A-B"}) {
        for (int rename : {0, 1}) {
            screens_at_waits run({std::string("<Down><Enter>") + typed + "<Enter>", "<Enter>"});
            copy_rename_dialog(5, 20, inner.c_str(), "*.rpt", rename, -1);
            ASSERT_EQ(run.screens.size(), 1u) << typed;
            EXPECT_TRUE(run.screens[0].shows("Bad file name")) << typed;
        }
    }
    EXPECT_EQ(on_disk(), (names{"REP1.RPT", "REP10.RPT", "Rep1.rxt", "alpha.rpt", "inner", "rep1.CO"}));
    EXPECT_EQ(fs::directory_entry(dir.path / "inner").exists(), true);
    std::size_t inside = 0;
    for (const auto &f : fs::directory_iterator(dir.path / "inner")) inside += f.exists() ? 1 : 0;
    // The inner directory still holds its five files, so the refused names neither added nor
    // removed one.
    EXPECT_EQ(inside, 5u);
}

TEST_F(Dialogs, EscInTheTargetGoesBackToTheListAndEscThereEndsWithoutAMessage)
{
    // The first <Esc> leaves the target field and the second leaves the list. Without a message
    // there is no further wait, so the script ends there.
    screens_at_waits run({"<Down><Enter>", "<Esc>", "<Esc>"});
    EXPECT_EQ(copy_files(5, 20, where.c_str(), "*.rpt", -1), 0);
    ASSERT_EQ(run.screens.size(), 2u);
    EXPECT_EQ(run.screens[1].text(6, 27, 12), "┌──────────┐");   // the list again
    // Row 9 is REP1, the entry chosen before, and not the first one in the list.
    EXPECT_EQ(run.screens[1].attr(9, 29), revvid);               // where the user was
    EXPECT_EQ(on_disk(), untouched);
    // Shows that both <Esc> keys were taken; had the dialog ended at the first, a step would be
    // left over.
    EXPECT_EQ(run.steps_left(), 0u);
    expect_nothing_kept();
}

TEST_F(Dialogs, FailuresAreReported)
{
    fs::create_directory(dir.path / "rep2.co");   // no file can be written there
    // The directory counts as an existing target, so the overwrite question comes first, and only
    // after Y does the copy run and fail.
    screens_at_waits run({"<Down><Enter>rep2<Enter>", "Y", "<Enter>"});
    copy_files(5, 20, where.c_str(), "*.rpt", -1);
    ASSERT_EQ(run.screens.size(), 2u);
    EXPECT_TRUE(run.screens[0].shows("Overwrite 'REP2.CO'?"));
    EXPECT_TRUE(run.screens[1].shows("Error Copying file(s)!"));
    // One file that cannot be written fails the whole family, and no copy of the others stays
    // behind.
    EXPECT_FALSE(fs::exists(dir.path / "rep2.rpt"));
}

TEST_F(Dialogs, ARenameThatFailsIsReported)
{
    // A link to nothing cannot be examined, so it is not "already there"; the
    // rename still must not take its name.
    ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "rep2.co").c_str()), 0);
    // No overwrite question appears, so the first screen is already the error message.
    screens_at_waits run({"<Down><Enter>rep2<Enter>", "<Enter>"});
    move_files(5, 20, where.c_str(), "*.rpt", -1);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_TRUE(run.screens[0].shows("Error Renaming file(s)!"));
    EXPECT_TRUE(fs::is_symlink(dir.path / "rep2.co"));
    // The source still has its name and content after the failed rename.
    EXPECT_EQ(dir.read("rep1.CO"), "computes of rep1");
}

TEST_F(Dialogs, EmptyDirectoryShowsNoEntriesFound)
{
    for (int rename : {0, 1}) {
        screens_at_waits run({"", "<Enter>"});
        // No file matches the pattern, so the message comes at once, before a target field is
        // drawn.
        copy_rename_dialog(5, 20, where.c_str(), "*.xyz", rename, -1);
        ASSERT_EQ(run.screens.size(), 1u);
        EXPECT_TRUE(run.screens[0].shows("No Entries Found!"));
        EXPECT_FALSE(run.screens[0].shows("To:"));
    }
    screens_at_waits run({"", "<Enter>"});
    delete_dialog(5, 20, where.c_str(), "*.xyz", -1);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_TRUE(run.screens[0].shows("No Entries Found!"));
    expect_nothing_kept();
}

// The Delete dialog at row 5, column 20: its list window at (6, 29), the
// list's text from column 31.
TEST_F(Dialogs, DeleteRemovesEveryMarkedFamily)
{
    // <Space> marks an entry and leaves the bar on it, so <Down> is needed to reach the next one.
    // <Enter> then deletes what is marked.
    screens_at_waits run({"", "<Space><Down><Space>", "<Enter>"});
    delete_dialog(5, 20, where.c_str(), "*.rpt", -1);
    ASSERT_EQ(run.screens.size(), 2u);
    EXPECT_EQ(run.screens[0].text(6, 22, 7), "Delete:");
    EXPECT_EQ(run.screens[0].text(8, 31, 5), "ALPHA");
    // The mark stands in column 30, just left of the text.
    EXPECT_EQ(run.screens[1].text(8, 30, 6), "►ALPHA");
    EXPECT_EQ(run.screens[1].text(9, 30, 5), "►REP1");
    // Two marked families take four files with them, the three of rep1 and the one of alpha.
    EXPECT_EQ(on_disk(), (names{"REP10.RPT"}));
    expect_nothing_kept();
}

TEST_F(Dialogs, DeleteEscapedDeletesNothing)
{
    // An entry is already marked when <Esc> comes, so the mark alone must not delete anything.
    type("<Space><Esc>");
    delete_dialog(5, 20, where.c_str(), "*.rpt", -1);
    EXPECT_EQ(on_disk(), untouched);
}

}
