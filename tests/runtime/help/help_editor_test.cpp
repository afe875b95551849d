// Editing a message through a stand-in editor: the new copy appended and the
// old one superseded, compaction, the editor's work file, its exit status, and
// texts that hold form feeds or CR LF.
#include "tests/runtime/help/help_fixture.h"
#include "tests/runtime/help/open_watch.h"

#include <regex>

using namespace help_test;
using testing_support::screen_row;
using testing_support::screen_text;

namespace {

class HelpEditor : public HelpTest {
protected:
    void SetUp() override
    {
        HelpTest::SetUp();
        std::strcpy(editorname, "ed_new");
        // Writes new text into the file it is given, keeping what it was shown.
        write_editor("ed_new", "cp \"$1\" '" + (dir_.path / "bin" / "seen").string() + "'\nprintf 'fresh text\\n' > \"$1\"");
    }
    // No work file of the editor is left in the current directory.
    void expect_no_work_files()
    {
        for (const auto &e : fs::directory_iterator(dir_.path))
            EXPECT_FALSE(std::regex_match(e.path().filename().string(), std::regex("qv.*", std::regex::icase)))
                << e.path();
    }
    std::string long_text() const { return std::string(199, 'x') + "\n"; }
};

}

TEST_F(HelpEditor, TheEditedTextIsAppendedAndTheOldCopySuperseded)
{
    write_files(message(1, "hi\n") + message(2, long_text()));
    show_until_script_ends(1, "<F2>E");
    EXPECT_EQ(screen_text(13, 2, 11), "fresh text ");
    help::help_cleanup();

    EXPECT_EQ(dir_.read("bin/seen"), "hi\n");
    EXPECT_TRUE(std::regex_match(edited_file("ed_new"), std::regex("qv[a-z0-9]{6}")));
    expect_no_work_files();
    EXPECT_EQ(hlp(), superseded_header() + "hi\n\f" + message(2, long_text()) + message(1, "fresh text\n"));
    // Record 0 counts the superseded text; record 1 points at the new copy.
    EXPECT_EQ(ndx(), (index_recs{{0, 4}, {285, 12}, {44, 201}}));
}

// The work file sits in the current directory under a name anyone can see:
// the text goes in through the descriptor that made it, not by opening the
// name again, which would follow a link planted there in between.
TEST_F(HelpEditor, TheWorkFileIsWrittenThroughTheDescriptorThatMadeIt)
{
    write_files(message(1, "hi\n"));
    std::strcpy(editorname, "ed_mark");
    // Its mark tells what happened before the editor ran.
    write_editor("ed_mark", "touch marker\ncp \"$1\" '" + (dir_.path / "bin" / "seen").string() + "'");
    open_watch watch(dir_.path);
    EXPECT_TRUE(show(1, "<F2>E<Esc>"));
    const auto seen = watch.count("qv", "marker");
    EXPECT_EQ(seen.created, 1);
    EXPECT_EQ(seen.opened, 1);   // by its create alone
    EXPECT_EQ(dir_.read("bin/seen"), "hi\n");
    expect_no_work_files();
}

TEST_F(HelpEditor, GarbageReachingAFifthOfTheFileCompactsBothFiles)
{
    write_files(message(1, std::string(99, 'a') + "\n") + message(2, "two\n"));
    std::strcpy(editorname, "ed_short");
    write_editor("ed_short", "printf 'new\\n' > \"$1\"");
    EXPECT_TRUE(show(1, "<F2>E<Esc>"));
    EXPECT_EQ(hlp(), message(1, "new\n") + message(2, "two\n"));
    EXPECT_EQ(ndx(), (index_recs{{0, 0}, {0, 5}, {45, 5}}));
    for (const char *left : {"kelvar.ohf", "kelvar.onf", "kelvar.bhf"}) EXPECT_FALSE(fs::exists(dir_.path / left)) << left;
}

TEST_F(HelpEditor, WorkFilesLeftByAnInterruptedCompactionAreEmptiedFirst)
{
    write_files(message(1, std::string(99, 'a') + "\n") + message(2, "two\n"));
    dir_.write("kelvar.onf", std::string(120, '\x7f'));
    dir_.write("kelvar.ohf", "0c01500c01104000000000000000000000000000009stale\n\f");
    std::strcpy(editorname, "ed_short");
    write_editor("ed_short", "printf 'new\\n' > \"$1\"");
    EXPECT_TRUE(show(1, "<F2>E<Esc>"));
    EXPECT_EQ(hlp(), message(1, "new\n") + message(2, "two\n"));
    EXPECT_EQ(ndx(), (index_recs{{0, 0}, {0, 5}, {45, 5}}));
}

TEST_F(HelpEditor, ACompactionThatCannotStartLeavesEveryCopyInPlace)
{
    write_files(message(1, std::string(99, 'a') + "\n") + message(2, "two\n"));
    fs::create_directory(dir_.path / "kelvar.ohf");
    std::strcpy(editorname, "ed_short");
    write_editor("ed_short", "printf 'new\\n' > \"$1\"");
    show_until_script_ends(1, "<F2>E");
    EXPECT_NE(screen_row(12).find("filetohelp(): got FALSE from eat_garbage()"), std::string::npos);
    help::help_cleanup();
    EXPECT_EQ(hlp(), superseded_header() + std::string(99, 'a') + "\n\f" + message(2, "two\n") + message(1, "new\n"));
    EXPECT_EQ(ndx(), (index_recs{{0, 101}, {186, 5}, {141, 5}}));
}

TEST_F(HelpEditor, AnOldHelpFileLeftAsideComesBackBeforeAnythingElse)
{
    // Interrupted between the two renames: the old file aside, the new work file.
    dir_.write("kelvar.bhf", message(1, "whole\n"));
    dir_.write("kelvar.ohf", message(1, "work\n"));
    show_until_script_ends(1, "");
    EXPECT_EQ(screen_text(13, 2, 6), "whole ");
    help::help_cleanup();
    EXPECT_EQ(hlp(), message(1, "whole\n"));
    EXPECT_FALSE(fs::exists(dir_.path / "kelvar.bhf"));
}

TEST_F(HelpEditor, AFailingEditorLeavesTheMessageAsItWas)
{
    write_files(message(1, "hi\n") + message(2, long_text()));
    EXPECT_TRUE(show(1, "<Esc>"));
    const std::string hlp_before = hlp(), ndx_before = dir_.read("kelvar.ndx");
    std::strcpy(editorname, "ed_fail");
    write_editor("ed_fail", "printf 'half written' > \"$1\"", 3);
    EXPECT_TRUE(show(1, "<F2>E<Esc>"));
    EXPECT_FALSE(edited_file("ed_fail").empty());   // it ran
    EXPECT_EQ(hlp(), hlp_before);
    EXPECT_EQ(dir_.read("kelvar.ndx"), ndx_before);
    expect_no_work_files();

    std::strcpy(editorname, "ed_absent");   // not found: the shell's 127
    EXPECT_TRUE(show(1, "<F2>E<Esc>"));
    EXPECT_EQ(hlp(), hlp_before);
    expect_no_work_files();
}

TEST_F(HelpEditor, WithNoEditorConfiguredEditTextAsksForOne)
{
    write_files(message(1, "hi\n"));
    EXPECT_TRUE(show(1, "<Esc>"));
    const std::string before = hlp();
    editorname[0] = '\0';

    show_until_script_ends(1, "<F2>E");
    EXPECT_EQ(screen_text(10, 30, 20), "│ Editor Selection │");
    EXPECT_EQ(screen_text(13, 30, 9), "│ Name:  ");
    help::help_cleanup();
    testing_support::stop_headless();
    testing_support::start_headless();

    // An empty answer, or Esc, ends without changing the message.
    EXPECT_TRUE(show(1, "<F2>E<Enter><Esc>"));
    EXPECT_STREQ(editorname, "");
    EXPECT_EQ(hlp(), before);
    // Esc ends the field; a name typed into an empty field stays (the field's
    // rule), and an editor that cannot run leaves the message as it was.
    EXPECT_TRUE(show(1, "<F2>Eed_n<Esc><Esc>"));
    EXPECT_STREQ(editorname, "ed_n");
    EXPECT_EQ(hlp(), before);
    expect_no_work_files();
    editorname[0] = '\0';

    // A name typed there is the editor, and stays so; at most 10 characters (a
    // full field stays open, and further typing overwrites its last place).
    EXPECT_TRUE(show(1, "<F2>Eed_new<Enter><Esc>"));
    EXPECT_STREQ(editorname, "ed_new");
    EXPECT_EQ(hlp(), superseded_header() + "hi\n\f" + message(1, "fresh text\n"));
    editorname[0] = '\0';
    EXPECT_TRUE(show(1, "<F2>Eabcdefghijklmno<Enter><Esc>"));
    EXPECT_STREQ(editorname, "abcdefghio");
}

TEST_F(HelpEditor, TextAfterAFormFeedFromTheEditorIsDropped)
{
    write_files(message(1, "hi\n") + message(2, long_text()));
    std::strcpy(editorname, "ed_ff");
    // After the form feed, something that looks like the header of message 9.
    write_editor("ed_ff", "printf 'kept\\n\\f" + header(9) + "stray\\n' > \"$1\"");
    EXPECT_TRUE(show(1, "<F2>E<Esc>"));
    const std::string stored = hlp();
    EXPECT_EQ(stored.substr(285), message(1, "kept\n"));
    EXPECT_EQ(ndx().at(1), (std::pair<std::int32_t, std::int16_t>(285, 6)));

    // Rebuilt from the file, the index knows messages 1 and 2 only.
    age_index();
    EXPECT_TRUE(show(1, "<Esc>"));
    EXPECT_EQ(ndx(), (index_recs{{0, 0}, {285, 6}, {44, 201}}));
}

TEST_F(HelpEditor, CrLfFromTheEditorIsStoredAsPlainLines)
{
    write_files(message(1, "hi\n") + message(2, long_text()));
    std::strcpy(editorname, "ed_crlf");
    write_editor("ed_crlf", "printf 'a\\r\\nb\\r\\n' > \"$1\"");
    EXPECT_TRUE(show(1, "<F2>E<Esc>"));
    EXPECT_EQ(hlp().substr(285), message(1, "a\nb\n"));
    EXPECT_EQ(ndx().at(1).second, 5);
}

TEST_F(HelpEditor, AMessageLongerThanALengthCanHoldIsStoredAndShownWhole)
{
    write_files(message(1, "hi\n") + message(2, long_text()));
    std::strcpy(editorname, "ed_long");
    // 1000 lines of 40 characters: 40000 characters.
    write_editor("ed_long", "i=1; while [ $i -le 1000 ]; do printf 'line %04d%30s\\n' $i ''; i=$((i+1)); done > \"$1\"");
    show_until_script_ends(1, "<F2>E<End>");
    EXPECT_EQ(screen_text(21, 2, 9), "line 1000");
    EXPECT_EQ(screen_text(22, 2, 19), "*** End of Help ***");
    help::help_cleanup();
    EXPECT_EQ(ndx().at(1), (std::pair<std::int32_t, std::int16_t>(285, 32767)));
}

TEST_F(HelpEditor, TheGarbageCountSaturatesAndThenCompacts)
{
    // A file too long for a fifth of it to fit the count: only a count that
    // stops at its largest, instead of wrapping, ever compacts it.
    std::string big;
    for (int i = 0; i < 2000; ++i) big += std::string(99, 'b') + "\n";
    const std::string first = std::string(19, 'a') + "\n";
    write_files(message(1, first) + message(2, big), index_recs{{0, 32760}, {0, 21}, {61, 32767}});
    std::strcpy(editorname, "ed_short");
    write_editor("ed_short", "printf 'new\\n' > \"$1\"");
    EXPECT_TRUE(show(1, "<F2>E<Esc>"));
    EXPECT_EQ(hlp(), message(1, "new\n") + message(2, big));
    EXPECT_EQ(ndx(), (index_recs{{0, 0}, {0, 5}, {45, 32767}}));
}

TEST_F(HelpEditor, CompactingACrLfFileLeavesPlainLinesOfTheSameLengths)
{
    write_files(header(1) + std::string(48, 'a') + "\r\n" + std::string(48, 'a') + "\r\n\f" + header(2) + "x\r\ny\r\n\f");
    std::strcpy(editorname, "ed_short");
    write_editor("ed_short", "printf 'new\\n' > \"$1\"");
    EXPECT_TRUE(show(2, "<Esc>"));
    EXPECT_EQ(ndx(), (index_recs{{0, 0}, {0, 99}, {141, 5}}));
    EXPECT_TRUE(show(1, "<F2>E<Esc>"));
    EXPECT_EQ(hlp(), message(1, "new\n") + message(2, "x\ny\n"));
    EXPECT_EQ(ndx(), (index_recs{{0, 0}, {0, 5}, {45, 5}}));
    show_until_script_ends(2, "");
    EXPECT_EQ(screen_text(13, 2, 2), "x ");
    EXPECT_EQ(screen_text(14, 2, 2), "y ");
}
