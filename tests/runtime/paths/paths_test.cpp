// Path helpers: extensions, trailing separators, copies, runs and the PATH search.
#include "wexlo.h"
#include "runtime/paths/find_path.h"
#include "runtime/platform/dos_names.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace fs = std::filesystem;

namespace {

// The helpers edit in place: run one over a buffer with room to spare.
std::string edited(void (*edit)(char *), const std::string &text)
{
    // Zeroed, and longer than the longest case by more than the one character that add_slash may
    // add.
    char buf[64] = {};
    // The added 1 copies the terminator as well.
    std::memcpy(buf, text.c_str(), text.size() + 1);
    edit(buf);
    return buf;
}

}

TEST(StripExt, CutsOnlyTheLastExtensionOfTheLastPart)
{
    // The dot must lie after the last separator and must not begin the name. In "DIR.X\NAME" it
    // belongs to the directory, so nothing is cut; in "dir/.a.b" the first dot starts the name and
    // the second one cuts off ".b".
    const std::pair<const char *, const char *> cases[] = {
        {"A.B.D", "A.B"},
        {"NAME.RPT", "NAME"},
        {"DIR.X\\NAME", "DIR.X\\NAME"},
        {"dir.x/name", "dir.x/name"},
        {".PROFILE", ".PROFILE"},
        {"dir\\.profile", "dir\\.profile"},
        {"dir/.a.b", "dir/.a"},
        {"C:\\TAVIK\\REPORTS\\SALES.RPT", "C:\\TAVIK\\REPORTS\\SALES"},
        {"name.", "name"},
        {"noext", "noext"},
        {"", ""},
        {"..", ".."},           // directories, not extensions
        {"dir\\..", "dir\\.."},
    };
    for (auto [in, out] : cases) EXPECT_EQ(edited(strip_ext, in), out) << in;
}

TEST(AddSlash, AppendsOneSeparatorUnlessThereIsOne)
{
    // A path that has backslashes alone gets a backslash; one with a forward slash, or with no
    // separator at all, gets '/'. An empty path becomes "/", and a path that already ends in
    // either kind of separator stays as it is.
    const std::pair<const char *, const char *> cases[] = {
        {"", "/"},
        {"/home/u/reports", "/home/u/reports/"},
        {"/home/u/reports/", "/home/u/reports/"},
        {"C:\\TAVIK\\REPORTS", "C:\\TAVIK\\REPORTS\\"},   // a DOS-style directory stays so
        {"C:\\TAVIK\\", "C:\\TAVIK\\"},
        {"/home/u\\mixed", "/home/u\\mixed/"},
        {"reports", "reports/"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(edited(add_slash, in), out) << in;
}

TEST(DelSlash, RemovesOneTrailingSeparator)
{
    // One call takes off one separator, so "/home/u//" still ends in one afterwards. An empty
    // string is left alone, where looking at its last character would read before the buffer.
    const std::pair<const char *, const char *> cases[] = {
        {"C:\\TAVIK\\\\", "C:\\TAVIK\\"},
        {"/home/u//", "/home/u/"},
        {"/home/u/", "/home/u"},
        {"reports", "reports"},
        {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(edited(del_slash, in), out) << in;
}

TEST(SaveStr, MakesAPrivateCopy)
{
    char name[] = "sales.rpt";
    char *copy = save_str(name);
    // Changing the source after the call shows that the copy has its own storage. The caller owns
    // it and releases it with free.
    name[0] = 'X';
    EXPECT_STREQ(copy, "sales.rpt");
    std::free(copy);
    // Null is taken as an empty string, and the result is still allocated, so the caller can free
    // it in the same way.
    char *empty = save_str(nullptr);
    EXPECT_STREQ(empty, "");
    std::free(empty);
}

TEST(RepChar, GivesARunOfAtMost120)
{
    // Counts above 120 are cut to 120, and zero or less gives an empty string. Codes above 127 are
    // taken too: 0xC4 fills the run with that byte.
    EXPECT_STREQ(rep_char('-', 5), "-----");
    EXPECT_EQ(std::strlen(rep_char('=', 120)), 120u);
    EXPECT_EQ(std::string(rep_char('=', 121)), std::string(120, '='));
    EXPECT_EQ(std::string(rep_char(0xC4, 500)), std::string(120, '\xC4'));
    EXPECT_STREQ(rep_char('x', 0), "");
    EXPECT_STREQ(rep_char('x', -3), "");
    char *first = rep_char('a', 3);
    // EXPECT_EQ compares the two addresses, EXPECT_STREQ the text behind them. A caller that needs
    // a run after the next call must copy it first.
    EXPECT_EQ(rep_char('b', 2), first);   // one static string, overwritten
    EXPECT_STREQ(first, "bb");
}

// Keeps two empty directories for PATH to name and puts the real PATH back afterwards. An unset
// PATH is kept apart from an empty one by the optional, since TearDown has to unset it again in
// the first case.
class FindPath : public testing::Test {
protected:
    temp_dir dir;
    std::optional<std::string> saved;

    void SetUp() override
    {
        if (const char *p = std::getenv("PATH")) saved = p;
        fs::create_directories(dir.path / "bin1");
        fs::create_directories(dir.path / "bin2");
    }
    void TearDown() override
    {
        if (saved) ::setenv("PATH", saved->c_str(), 1);
        else ::unsetenv("PATH");
    }
    static void set_path(const std::string &value) { ::setenv("PATH", value.c_str(), 1); }

    // find_path into a buffer of FIND_PATH_MAX bytes followed by a guard.
    static std::string found(const char *name, const char *ext)
    {
        // The 16 bytes past FIND_PATH_MAX are filled with '#', and a write beyond the limit shows
        // up as a changed guard byte.
        char out[FIND_PATH_MAX + 16];
        std::memset(out, '#', sizeof out);
        find_path(name, out, ext);
        for (std::size_t i = FIND_PATH_MAX; i < sizeof out; ++i) EXPECT_EQ(out[i], '#') << "overrun at " << i;
        return out;
    }
};

TEST_F(FindPath, WithoutPathTheNameStays)
{
    ::unsetenv("PATH");
    // With nowhere to search, the name comes back as given and without the extension; the same
    // happens when no directory has the file.
    EXPECT_EQ(found("kelvar", ".hlp"), "kelvar");
    set_path("");
    EXPECT_EQ(found("kelvar", ".hlp"), "kelvar");
}

TEST_F(FindPath, TakesTheFirstDirectoryThatHasTheFile)
{
    dir.write("bin2/kelvar.hlp", "");
    dir.write("bin2/prtcap", "");
    // bin1 exists but lacks the files and nothere doesn't exist; the search must go past both to
    // reach bin2.
    set_path(dir / "bin1" + ":" + dir / "nothere" + ":" + dir / "bin2");
    EXPECT_EQ(found("kelvar", ".hlp"), dir / "bin2/kelvar");   // without the extension
    EXPECT_EQ(found("prtcap", ""), dir / "bin2/prtcap");
    EXPECT_EQ(found("other", ".hlp"), "other");
    // bin1 comes first in PATH, so this file now wins over the one in bin2. The result keeps the
    // spelling asked for, kelvar, and not the one on disk.
    dir.write("bin1/KELVAR.HLP", "");   // any case, as DOS finds it
    EXPECT_EQ(found("kelvar", ".hlp"), dir / "bin1/kelvar");
}

TEST_F(FindPath, ADirectoryOfThatNameIsNoFile)
{
    // bin1 comes first and has an entry of the right name, but a search that tested the name alone
    // would return the directory.
    fs::create_directory(dir.path / "bin1/prtcap");
    dir.write("bin2/prtcap", "");
    set_path(dir / "bin1:" + dir / "bin2");
    EXPECT_EQ(found("prtcap", ""), dir / "bin2/prtcap");
}

TEST_F(FindPath, ReadsAllOfALongPath)
{
    std::string path;
    // Forty directories of 27 or 28 characters with their colons give 1110 characters, so the real
    // one starts far beyond the first kilobyte of PATH.
    for (int i = 0; i < 40; ++i) path += "/no/such/directory/number" + std::to_string(i) + ":";
    dir.write("bin2/prtcap", "");
    set_path(path + dir / "bin2");
    ASSERT_GT(path.size(), 1000u);
    EXPECT_EQ(found("prtcap", ""), dir / "bin2/prtcap");
}

TEST_F(FindPath, TakesDirectoriesWrittenDosStyle)
{
    dir.write("bin2/prtcap", "");
    std::string dos = dos_style(dir / "BIN2");   // C:\tmp\...\BIN2
    // The first two characters are the drive and its colon. The directory is given as BIN2
    // although it is bin2 on disk, and its closing backslash must not be doubled in the result.
    set_path(dos.substr(2) + "\\");              // ':' separates PATH here, so no drive
    EXPECT_EQ(found("prtcap", ""), dos.substr(2) + "\\prtcap");
}

TEST_F(FindPath, APathTooLongForTheBufferIsPassedOver)
{
    // Two parts of 120 characters below the test directory make a path that the caller's buffer
    // can't hold, though it comes first in PATH and has the file.
    fs::path deep = dir.path / std::string(120, 'a') / std::string(120, 'b');
    fs::create_directories(deep);
    // Opening the stream is enough to make an empty file; the temporary closes it at once.
    std::ofstream(deep / "prtcap.x");
    dir.write("bin2/prtcap.x", "");
    set_path(deep.string() + ":" + dir / "bin2");
    EXPECT_EQ(found("prtcap", ".x"), dir / "bin2/prtcap");
    EXPECT_EQ(paths::find_path("prtcap", ".x"), (deep / "prtcap").string());   // no limit in C++

    // Here the name itself doesn't fit, so it can't be handed back as the not-found answer either,
    // and the result is empty.
    std::string long_name(FIND_PATH_MAX + 40, 'n');
    EXPECT_EQ(found(long_name.c_str(), ""), "");   // cut short it would name another file
}

// The help file is looked for at every start: each PATH directory is read
// once, however often PATH names it, and the file is found whatever its case.
TEST_F(FindPath, ReadsEachDirectoryOnceAndFindsTheNameInAnyCase)
{
    fs::create_directories(dir.path / "bin3");
    dir.write("bin3/KELVAR.HLP", "");
    const std::string b1 = dir / "bin1", b2 = dir / "bin2", b3 = dir / "bin3";
    // In the first case bin1 comes twice and is read once, and bin3 with and without its slash is
    // one directory: 3 reads. In the second the empty part between the two colons adds no read,
    // which leaves bin1 and bin2. In the third the file is in bin3, so bin1 is never read.
    struct search {
        std::string path;
        const char *name;
        std::string want;
        unsigned long reads;
    } cases[] = {
        {b1 + ":" + b2 + ":" + b1 + ":" + b3 + "/:" + b3, "kelvar", b3 + "/kelvar", 3},
        {b1 + ":" + b1 + "/:" + b2 + "::" + b2, "nohelp", "nohelp", 2},
        {b3 + ":" + b1, "Kelvar", b3 + "/Kelvar", 1},
    };
    for (const search &s : cases) {
        set_path(s.path);
        // The counter runs on through the whole process, so the difference across the call is what
        // counts.
        const unsigned long before = platform::directory_reads();
        EXPECT_EQ(paths::find_path(s.name, ".hlp"), s.want) << s.path;
        EXPECT_EQ(platform::directory_reads() - before, s.reads) << s.path;
    }
}
