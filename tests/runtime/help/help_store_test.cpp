// The help store on disk: naming the help file, making a new one, rebuilding
// its index, reading CR LF files, and the line index in TMP.
#include "tests/runtime/help/help_fixture.h"
#include "tests/runtime/help/open_watch.h"

#include "runtime/platform/dos_names.h"

#include <regex>

using namespace help_test;
using testing_support::screen_text;

namespace {

using HelpFiles = HelpTest;

std::string file_name(const fs::path &p) { return p.filename().string(); }

}

TEST_F(HelpFiles, NegativeNumbersAndAnEmptyHelpNameShowNothing)
{
    help_msg(-1);
    open_help("");
    help_msg(1);
    open_help("kelvar");
    EXPECT_FALSE(fs::exists(dir_.path / "kelvar.hlp"));
    EXPECT_TRUE(line_indexes().empty());
    EXPECT_EQ(screen_text(12, 1, 80), std::string(80, ' '));
}

TEST_F(HelpFiles, TheNameIsFoundAlongPathWithOrWithoutItsExtension)
{
    dir_.write("bin/other.hlp", message(1, "\n"));
    const std::string in_bin = (dir_.path / "bin" / "other").string();
    for (const char *name : {"other", "other.hlp", "OTHER.HLP"}) {
        SCOPED_TRACE(name);
        open_help(name);
        EXPECT_TRUE(platform::same_dos_name(help::store().base, in_bin));
    }
    open_help("kelvar.hlp");   // found nowhere: made in the current directory
    EXPECT_EQ(help::store().base, "kelvar");
}

TEST_F(HelpFiles, AMissingHelpFileIsMadeOnlyWhenTheUserSaysSo)
{
    EXPECT_FALSE(show(3, "N"));
    EXPECT_FALSE(fs::exists(dir_.path / "kelvar.hlp"));
    EXPECT_FALSE(fs::exists(dir_.path / "kelvar.ndx"));
    EXPECT_TRUE(line_indexes().empty());

    // Message 5 of a new file: messages 1 to 5, each a header and one empty line.
    EXPECT_TRUE(show(5, "Y<Esc>"));
    std::string expected;
    for (int n = 1; n <= 5; ++n) expected += message(n, "\n");
    EXPECT_EQ(hlp(), expected);
    EXPECT_EQ(ndx(), (index_recs{{0, 0}, {0, 2}, {42, 2}, {84, 2}, {126, 2}, {168, 2}}));
    EXPECT_TRUE(line_indexes().empty());
}

TEST_F(HelpFiles, AMessageNotYetInTheFileIsAppendedAfterTheLast)
{
    write_files(message(1, "one\n"));
    EXPECT_FALSE(show(3, "N"));
    EXPECT_EQ(hlp(), message(1, "one\n"));
    EXPECT_TRUE(show(3, "Y<Esc>"));
    EXPECT_EQ(hlp(), message(1, "one\n") + message(2, "\n") + message(3, "\n"));
    EXPECT_EQ(ndx(), (index_recs{{0, 0}, {0, 5}, {45, 2}, {87, 2}}));
}

TEST_F(HelpFiles, AnIndexOlderThanTheHelpFileIsRebuiltSkippingSupersededCopies)
{
    const std::string old_copy = superseded_header() + "old one\n\f";
    write_files(old_copy + message(1, "new one\n") + message(2, "two\n"), index_recs{{0, 77}, {0, 9}});
    age_index();
    show_until_script_ends(1, "");
    EXPECT_EQ(screen_text(13, 2, 8), "new one ");
    help::help_cleanup();
    EXPECT_EQ(ndx(), (index_recs{{0, 0}, {49, 9}, {98, 5}}));
}

TEST_F(HelpFiles, AnIndexAtLeastAsNewAsTheHelpFileIsKept)
{
    // The index points message 1 at the second copy, and says so in record 0.
    write_files(message(1, "first\n") + message(1, "second\n"), index_recs{{0, 7}, {47, 8}});
    EXPECT_TRUE(show(1, "<Esc>"));
    EXPECT_EQ(ndx(), (index_recs{{0, 7}, {47, 8}}));
}

TEST_F(HelpFiles, CrLfFilesFromElsewhereAreReadAsPlainLines)
{
    write_files(header(1) + "first\r\nsecond\r\n\f\r\n" + header(2) + "x\r\n\f");
    show_until_script_ends(1, "");
    EXPECT_EQ(screen_text(13, 2, 8), "first   ");
    EXPECT_EQ(screen_text(14, 2, 8), "second  ");
    EXPECT_EQ(screen_text(15, 2, 8), "        ");
    help::help_cleanup();
    // Lengths count characters as read: CR LF is one.
    EXPECT_EQ(ndx(), (index_recs{{0, 0}, {0, 14}, {58, 3}}));
}

TEST_F(HelpFiles, AGapInTheNumbersIsNeverTakenForAnotherMessage)
{
    write_files(message(1, "one\n") + message(3, "three\n"));
    EXPECT_TRUE(show(2, "Y<Esc>"));
    // Message 1 is left alone; message 2 is new, at the end.
    EXPECT_EQ(hlp(), message(1, "one\n") + message(3, "three\n") + message(2, "\n"));
    EXPECT_EQ(ndx(), (index_recs{{0, 0}, {0, 5}, {92, 2}, {45, 7}}));
}

TEST_F(HelpFiles, TheLineIndexLivesInTmpForOneDisplay)
{
    write_files(message(1, "one\ntwo\nthree\n"));
    show_until_script_ends(1, "");
    const auto files = line_indexes();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(file_name(files[0]), std::regex("[0-9a-fA-F]{4}\\.tdx")));
    // Record 0 the header offset; then each line's start minus 40 and length.
    EXPECT_EQ(decode_records(dir_.read("tmp/" + file_name(files[0]))),
              (index_recs{{0, 0}, {0, 4}, {4, 4}, {8, 6}}));
    EXPECT_EQ(help::store().lines, 4);   // the line after the last newline counts
    help::help_cleanup();
    EXPECT_TRUE(line_indexes().empty());

    EXPECT_TRUE(show(1, "<Esc>"));
    EXPECT_TRUE(line_indexes().empty());
}

TEST_F(HelpFiles, WithoutTmpTheLineIndexIsInTheCurrentDirectory)
{
    unsetenv("TMP");
    write_files(message(1, "one\n"));
    show_until_script_ends(1, "");
    int found = 0;
    for (const auto &e : fs::directory_iterator(dir_.path))
        if (std::regex_match(file_name(e.path()), std::regex("[0-9a-fA-F]{4}\\.tdx"))) ++found;
    EXPECT_EQ(found, 1);
}

TEST_F(HelpFiles, ANameAnotherProgramHoldsIsNeverOpened)
{
    write_files(message(1, "one\n"));
    show_until_script_ends(1, "");
    const std::string taken = file_name(line_indexes().at(0));
    help::help_cleanup();

    // Another program's line index, or a link planted under the name.
    dir_.write("victim", "keep me");
    fs::create_symlink(dir_.path / "victim", dir_.path / "tmp" / taken);
    show_until_script_ends(1, "");
    EXPECT_EQ(dir_.read("victim"), "keep me");
    const auto files = line_indexes();
    ASSERT_EQ(files.size(), 2u);
    const std::string mine = file_name(files[0]) == taken ? file_name(files[1]) : file_name(files[0]);
    EXPECT_NE(mine, taken);
    EXPECT_EQ(decode_records(dir_.read("tmp/" + mine)).size(), 2u);
}

// A name opened again after the exclusive create would follow a link planted
// under it in between: the line index is used through the descriptor that made it.
TEST_F(HelpFiles, TheLineIndexIsNeverOpenedAgainByName)
{
    write_files(message(1, "one\ntwo\n"));
    open_watch watch(dir_.path / "tmp");
    EXPECT_TRUE(show(1, "<Esc>"));
    EXPECT_TRUE(show(1, "<Esc>"));
    const auto seen = watch.count("");
    EXPECT_EQ(seen.created, 2);
    EXPECT_EQ(seen.opened, 2);   // each by its create alone
}

TEST_F(HelpFiles, AMessageOfThreeLinesWithoutAFinalNewlineShowsItsLastLine)
{
    write_files(message(1, "one\ntwo\nthree"));
    show_until_script_ends(1, "");
    EXPECT_EQ(screen_text(15, 2, 6), "three ");
    EXPECT_EQ(help::store().lines, 3);
}
