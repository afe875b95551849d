// Reading real directories: what a directory list holds, wildcard matching
// of names, and the files of one base name.
#include "tests/runtime/filepick/filepick_fixture.h"

#include <unistd.h>

using namespace filepick_test;
namespace fs = std::filesystem;

namespace {

using Scan = FileTest;

TEST_F(Scan, ListsFilesThenDirectoriesEachByNameInUpperCase)
{
    dir.write("reports/File.Rpt", "f");
    dir.write("reports/a.RPT", "a");
    dir.write("reports/notes.txt", "n");
    dir.write("reports/.hidden.rpt", "h");
    dir.write("reports/longer_name.rpt", "l");
    fs::create_directory(dir.path / "reports/Sub");
    const std::string reports = dir / "reports";
    // The last argument selects by bits: 1 lists files, 2 lists directories and 3 lists both. Even
    // with *.* neither .hidden.rpt nor longer_name.rpt, with its eleven-character base, is listed.
    EXPECT_EQ(names_of(scan_dir(reports.c_str(), "*.*", 3)), (names{"A.RPT", "FILE.RPT", "NOTES.TXT", "../", "SUB/"}));
    EXPECT_EQ(names_of(scan_dir(reports.c_str(), "*.rpt", 1)), (names{"A.RPT", "FILE.RPT"}));
    EXPECT_EQ(names_of(scan_dir(reports.c_str(), "*.*", 2)), (names{"../", "SUB/"}));
    // The path may come in its dos_style form with a separator at the end, and the lower-case
    // pattern still finds File.Rpt.
    EXPECT_EQ(names_of(scan_dir(dos_style(reports + "/").c_str(), "f*.*", 3)), (names{"FILE.RPT"}));
}

TEST_F(Scan, AnEntryThatCannotBeExaminedIsLeftOutAndTheRestListed)
{
    dir.write("reports/one.rpt", "1");
    dir.write("reports/two.rpt", "2");
    // The link points at nothing, so reading the directory yields its name, but following it to
    // examine the file fails.
    ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "reports/broken.rpt").c_str()), 0);
    const std::string reports = dir / "reports";
    EXPECT_EQ(names_of(scan_dir(reports.c_str(), "*.rpt", 1)), (names{"ONE.RPT", "TWO.RPT"}));
}

TEST_F(Scan, AMissingDirectoryGivesAnEmptyListAndNoFreeHandleGivesMinusOne)
{
    const std::string missing = dir / "missing";
    // A missing directory still yields a real list, which names_of walks and deletes. Only the
    // lack of a handle gives -1, and then there is nothing to delete.
    EXPECT_EQ(names_of(scan_dir(missing.c_str(), "*.*", 3)), names{});
    std::vector<int> taken;
    for (int h; (h = create_ll(nullptr, 4)) >= 0;) taken.push_back(h);
    const std::string reports = dir / "reports";
    EXPECT_EQ(scan_dir(reports.c_str(), "*.*", 3), -1);
    for (int h : taken) delete_ll(h);
}

TEST_F(Scan, DirectoryReadingGivesEachNameOnce)
{
    dir.write("menus/Main.mnu", "");
    dir.write("menus/sub.mnu", "");
    dir_scan *scan = dir_open((dir / "menus").c_str());
    names seen;
    while (const char *n = dir_next(scan, "*.MNU")) seen.push_back(n);
    EXPECT_EQ(seen, (names{"MAIN.MNU", "SUB.MNU"}));
    // A finished scan stays finished: asking again with a wider pattern does not go back to the
    // first entry.
    EXPECT_EQ(dir_next(scan, "*.*"), nullptr);
    dir_close(scan);
}

TEST(MatchName, WildcardsSetsAndPlainCharacters)
{
    struct row { const char *name, *pattern; int match; };
    // In "*.R?T" the "?" takes the P of REPORT.RPT and the T matches. In "*.R?" it also takes the
    // P, but the T is left over, so the match fails. "ABXB" against "A*B" needs the star to reach
    // past the first B and take "BX".
    const row cases[] = {
        {"REPORT.RPT", "*.R?T", 1}, {"REPORT.RPT", "*.R?", 0},   {"A", "[^A]", 0},
        {"B", "[^A]", 1},           {"^", "[^A]", 0},             // "^" is a member of its own set
        {"B", "[ABC]", 1},          {"D", "[ABC]", 0},            {"[AB", "[AB", 1},   // unclosed: plain
        {"A", "[AB", 0},            {"rep", "REP", 0},            // case counts
        {"", "*", 1},               {"ABC", "*", 1},              {"ABC", "A*", 1},
        {"ABC", "*C", 1},           {"ABC", "*B", 0},             {"A", "A*B", 0},
        {"AXXB", "A*B", 1},         {"AB", "A*B", 1},             {"ABXB", "A*B", 1},
        {"A.B.C", "*.*.*", 1},      {"ABC", "A?C", 1},            {"AC", "A?C", 0},
        {"ABC", "ABCD", 0},         {"ABCD", "ABC", 0},           {"A", "A*", 1},
    };
    // Case counts in match_name itself, yet scan_dir finds FILE.RPT with "*.rpt", so the directory
    // functions have to bring name and pattern to one case before they compare.
    for (const row &r : cases) EXPECT_EQ(match_name(r.name, r.pattern), r.match) << r.name << " ~ " << r.pattern;
}

TEST_F(Scan, FindBaseGivesEveryFileOfTheBaseNameWhateverItsCase)
{
    dir.write("reports/REP1.RPT", "");
    dir.write("reports/rep1.rxt", "");
    dir.write("reports/Rep1.co", "");
    dir.write("reports/rep1", "");
    // REP10 begins with REP1 but is a different base name, so comparing only the leading
    // characters would wrongly include it. The directory rep1.dir is left out as well.
    dir.write("reports/REP10.RPT", "");
    fs::create_directory(dir.path / "reports/rep1.dir");
    const std::string reports = dir / "reports";
    names found;
    while (const char *n = find_base(reports.c_str(), "REP1")) found.push_back(n);
    EXPECT_EQ(found, (names{"REP1", "REP1.CO", "REP1.RPT", "REP1.RXT"}));
    EXPECT_EQ(find_base(reports.c_str(), "nothing"), nullptr);
}

TEST_F(Scan, FindBaseStartsAfreshForANewSearch)
{
    dir.write("reports/a.rpt", "");
    dir.write("reports/a.rxt", "");
    dir.write("reports/b.rpt", "");
    dir.write("reports/b.rxt", "");
    const std::string reports = dir / "reports";
    // find_base keeps its place between calls, and the same base asked for again gives the next
    // file. Only one search is remembered: after the switch to B, asking for A starts at A.RPT,
    // not at A.RXT.
    EXPECT_STREQ(find_base(reports.c_str(), "A"), "A.RPT");   // left before its end
    EXPECT_STREQ(find_base(reports.c_str(), "B"), "B.RPT");   // another base: from its first file
    EXPECT_STREQ(find_base(reports.c_str(), "B"), "B.RXT");
    EXPECT_STREQ(find_base(reports.c_str(), "A"), "A.RPT");
    EXPECT_EQ(find_base(nullptr, nullptr), nullptr);           // ends the search in progress
    EXPECT_STREQ(find_base(reports.c_str(), "A"), "A.RPT");
    EXPECT_STREQ(find_base(reports.c_str(), "A"), "A.RXT");
    EXPECT_EQ(find_base(reports.c_str(), "A"), nullptr);
    EXPECT_STREQ(find_base(reports.c_str(), "A"), "A.RPT");    // after the end: afresh
    // The call before this one began a new search, and its state outlives the test, so it is ended
    // here to keep it from carrying over into a later one.
    find_base(nullptr, nullptr);
}

TEST(BaseName, CutsTheExtension)
{
    EXPECT_STREQ(base_name("REPORT.RPT"), "REPORT");
    EXPECT_STREQ(base_name("NOEXT"), "NOEXT");
    // The dots of ".." are not taken as the start of an extension, so the parent entry keeps its
    // name and is not cut to "." or to nothing.
    EXPECT_STREQ(base_name(".."), "..");
}

}
