// DOS find-first / find-next over a real directory: 8.3 names in upper case,
// hidden and system entries, find-first wildcards and the search's errors.
#include "runtime/platform/dos_find.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <vector>

namespace fs = std::filesystem;
namespace pf = platform;

namespace {

// Runs one search from first to its end and keeps the names in the order delivered. Nothing is
// sorted here, so the expected lists also check the order. A failed search and one without matches
// both give an empty list; tests that care which it was ask the search for its error.
std::vector<std::string> all_found(const std::string &path, std::uint8_t attrib)
{
    std::vector<std::string> names;
    pf::dos_search s;
    for (auto e = s.first(path, attrib); e; e = s.next()) names.push_back(e->name);
    return names;
}

using names = std::vector<std::string>;

}

TEST(DosNames, OnlyNamesOfTheEightThreeFormFit)
{
    struct row { const char *name; bool fits; };
    // The refused names lie just past a limit: nine letters before the dot, four after it, a
    // second dot, a dot with nothing after it. The UTF-8 name is only five bytes long, so it fails
    // for its bytes and not for its length.
    const row cases[] = {
        {"A", true},          {"REPORT.RPT", true}, {"report.rpt", true}, {"ABCDEFGH.XYZ", true},
        {"A_1$~!.C", true},   {"NOEXT", true},      {"ABCDEFGHI", false}, {"A.XYZW", false},
        {".profile", false},  {"a.b.c", false},     {"name.", false},     {"with space", false},
        {"a+b", false},       {"", false},          {"caf\xc3\xa9", false}, {"..", false},
    };
    for (const row &r : cases) EXPECT_EQ(pf::fits_8_3(r.name), r.fits) << r.name;
}

TEST(DosNames, WildcardsFollowTheFindFirstRules)
{
    struct row { const char *name; const char *pattern; bool match; };
    const row cases[] = {
        {"README", "*.*", true},          // "*.*" takes a name without extension
        {"README", "*", true},
        {"A.RPT", "*", false},            // "*" alone means "no extension"
        {"a.rpt", "*.RPT", true},         // both sides in any case
        {"FILE.RPT", "*.rp?", true},
        {"REP.RPT", "REP?.RPT", true},    // '?' matches a missing character too
        {"REP12.RPT", "REP?.RPT", false},
        {"RABC.RPT", "R*X.RPT", true},    // what follows '*' in a part is ignored
        {"REP1.CO", "REP1.*", true},
        {"REP1", "REP1.*", true},
        {"REP10.RPT", "REP1.*", false},
        {"..", "*.*", true},
        {"..", "*.RPT", false},
    };
    for (const row &r : cases) EXPECT_EQ(pf::find_matches(r.name, r.pattern), r.match) << r.name << " ~ " << r.pattern;
}

// GoogleTest builds a new fixture object for each test, so each starts with a temp_dir of its own
// and sees no entries from another test.
class DosFind : public testing::Test {
protected:
    temp_dir dir;
};

TEST_F(DosFind, ShowsEightThreeNamesInUpperCaseAndHidesTheRest)
{
    dir.write("Report.Rpt", "r");
    dir.write("a.rpt", "a");
    dir.write("NOEXT", "n");
    // This name and the next three would all match "*.*" but have no 8.3 form: twelve characters
    // before the dot, nothing before the dot, a space, and two dots.
    dir.write("longfilename.rpt", "l");
    dir.write(".hidden", "h");
    dir.write("with space.rpt", "w");
    dir.write("x.y.z", "x");
    fs::create_directory(dir.path / "Sub");
    // The pipe has a fitting name and a matching extension, so it can only be left out for being
    // neither a file nor a directory.
    ASSERT_EQ(::mkfifo((dir / "pipe.rpt").c_str(), 0600), 0);

    EXPECT_EQ(all_found(dir / "*.*", 0), (names{"A.RPT", "NOEXT", "REPORT.RPT"}));
    // The directory attribute adds directories to the ordinary files instead of selecting them
    // alone. The parent entry comes first, and there is no entry for "." itself.
    EXPECT_EQ(all_found(dir / "*.*", pf::dos_attr::directory), (names{"..", "A.RPT", "NOEXT", "REPORT.RPT", "SUB"}));
    // Directories are still asked for here, but neither ".." nor SUB has the extension, so the
    // pattern drops them.
    EXPECT_EQ(all_found(dir / "*.rpt", pf::dos_attr::directory), (names{"A.RPT", "REPORT.RPT"}));
    EXPECT_EQ(all_found(dir / "*", 0), (names{"NOEXT"}));
}

TEST_F(DosFind, TellsDirectoriesAndFilesApartAndGivesTheirSizes)
{
    dir.write("data.dat", "12345");
    fs::create_directory(dir.path / "sub");
    // The search object holds the position, so first has to come before next. The steps below rely
    // on the sorted order: "..", DATA.DAT, SUB.
    pf::dos_search s;
    auto e = s.first(dir / "*.*", pf::dos_attr::directory);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "..");
    EXPECT_TRUE(e->attrib & pf::dos_attr::directory);
    e = s.next();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "DATA.DAT");
    EXPECT_FALSE(e->attrib & pf::dos_attr::directory);
    EXPECT_EQ(e->size, 5);
    e = s.next();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "SUB");
    EXPECT_TRUE(e->attrib & pf::dos_attr::directory);
    EXPECT_FALSE(s.next());
    // An empty result alone does not say why the search stopped; the error code marks this as the
    // ordinary end.
    EXPECT_EQ(s.error(), pf::dos_err::no_more_files);
}

// Needs a host file system that tells case apart, because otherwise the second write would replace
// the first file. The contents differ in length, 10 bytes against 5, so the size reveals which of
// the two was taken.
TEST_F(DosFind, TwoHostNamesOfOneDosNameAreFoundOnceAsTheFileServicesOpenIt)
{
    dir.write("B.RPT", "upper case");
    dir.write("b.rpt", "lower");
    pf::dos_search s;
    auto e = s.first(dir / "*.RPT", 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "B.RPT");
    EXPECT_EQ(e->size, 5);   // the lower-case one, which open_existing picks
    EXPECT_FALSE(s.next());
}

TEST_F(DosFind, ALinkToNothingIsFoundAsAFile)
{
    // The target is never created, so a lookup that follows the link fails; the entry must be
    // listed all the same.
    ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "broken.rpt").c_str()), 0);
    EXPECT_EQ(all_found(dir / "*.*", 0), (names{"BROKEN.RPT"}));
}

TEST_F(DosFind, TheDirectoryIsFoundWhateverItsCaseAndSeparators)
{
    fs::create_directory(dir.path / "Reports");
    dir.write("Reports/One.Rpt", "1");
    // The directory on disk is Reports, yet it is asked for as REPORTS with a backslash before the
    // pattern.
    EXPECT_EQ(all_found(dos_style(dir / "REPORTS") + "\\*.RPT", 0), (names{"ONE.RPT"}));
}

TEST_F(DosFind, MissingDirectoryIsPathNotFoundAndNoMatchIsNoMoreFiles)
{
    pf::dos_search s;
    EXPECT_FALSE(s.first(dir / "missing/*.*", 0));
    EXPECT_EQ(s.error(), pf::dos_err::path_not_found);
    // The same search object is used again after its failure, so the new first must replace the
    // earlier error. The file gives the directory an entry that the pattern rejects.
    dir.write("a.dat", "");
    EXPECT_FALSE(s.first(dir / "*.rpt", 0));
    EXPECT_EQ(s.error(), pf::dos_err::no_more_files);
}

TEST_F(DosFind, FilesRenamedDuringASearchAreNotFoundTwice)
{
    dir.write("rep1.rpt", "");
    dir.write("rep1.rxt", "");
    pf::dos_search s;
    std::vector<std::string> seen;
    for (auto e = s.first(dir / "*.*", 0); e; e = s.next()) {
        seen.push_back(e->name);
        // The search reports upper-case names while the files on disk are lower case, so the name
        // is lowered before the rename.
        std::string host = e->name;
        for (char &c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // rep1.rpt becomes zrep1.rpt, which still fits 8.3 and still matches "*.*".
        fs::rename(dir.path / host, dir.path / ("z" + host));   // sorts after: a live reading would meet it again
    }
    EXPECT_EQ(seen, (names{"REP1.RPT", "REP1.RXT"}));
}
