// DOS names on a case-sensitive file system.
#include "runtime/platform/dos_names.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using platform::host_form;
using platform::resolve_existing;
using platform::resolve_new;

TEST(HostForm, DropsTheDriveAndTakesBackslashesAsSeparators)
{
    // The drive goes but the path stays as absolute or relative as it was: "C:\" becomes "/",
    // while "c:reports\a.rpt" has no separator after the colon and stays relative. Letter case is
    // not changed here.
    const std::pair<const char *, const char *> cases[] = {
        {"C:\\TAVIK\\REPORTS\\A.RPT", "/TAVIK/REPORTS/A.RPT"},
        {"c:reports\\a.rpt", "reports/a.rpt"},
        {"C:", ""},
        {"C:\\", "/"},
        {"reports\\a.rpt", "reports/a.rpt"},
        {"/home/u/a.rpt", "/home/u/a.rpt"},
        {"1:x", "1:x"},          // not a drive letter
        {"dir/C:x", "dir/C:x"},  // a drive only at the start
    };
    for (auto [dos, host] : cases) EXPECT_EQ(host_form(dos), host) << dos;
}

class Resolve : public testing::Test {
protected:
    temp_dir dir;
    void SetUp() override
    {
        fs::create_directories(dir.path / "Reports" / "Old");
        dir.write("Reports/Old/Sales.RPT", "x");
        dir.write("Reports/exact.rpt", "x");
    }
};

TEST_F(Resolve, FindsAnExistingFileWhateverTheCaseOfEachPart)
{
    // The spelling on disk, which each of the three requests must give back.
    std::string want = dir / "Reports/Old/Sales.RPT";
    EXPECT_EQ(resolve_existing(dir / "reports/OLD/sales.rpt"), want);
    EXPECT_EQ(resolve_existing(dir / "REPORTS\\old\\SALES.rpt"), want);
    EXPECT_EQ(resolve_existing(dos_style(dir / "REPORTS/OLD/SALES.RPT")), want);
}

TEST_F(Resolve, KeepsTheRestAsGivenFromThePartThatMatchesNothing)
{
    // "reports" is corrected to "Reports", but "New" matches nothing there, so it and everything
    // after it stay as written.
    EXPECT_EQ(resolve_existing(dir / "reports/New/Sales.RPT"), dir / "Reports/New/Sales.RPT");
}

TEST_F(Resolve, GivesANewFileALowerCaseName)
{
    // Only the new last part is lowered; the directories exist and take their spelling on disk.
    EXPECT_EQ(resolve_new(dir / "REPORTS/OLD/Q1.RPT"), dir / "Reports/Old/q1.rpt");
    // An existing file of that name in any case is the file meant.
    EXPECT_EQ(resolve_new(dir / "REPORTS/OLD/SALES.rpt"), dir / "Reports/Old/Sales.RPT");
}

TEST_F(Resolve, PrefersTheExactNameThenTheLowerCaseOne)
{
    // The directory now holds both EXACT.RPT and exact.rpt. "Exact.Rpt" equals neither, so the
    // lower-case one is taken.
    dir.write("Reports/EXACT.RPT", "x");
    EXPECT_EQ(resolve_existing(dir / "Reports/EXACT.RPT"), dir / "Reports/EXACT.RPT");
    EXPECT_EQ(resolve_existing(dir / "Reports/Exact.Rpt"), dir / "Reports/exact.rpt");
    dir.write("Reports/B.X", "x");
    dir.write("Reports/b.X", "x");
    // Neither the exact nor the lower-case name exists, so the first in byte order wins: 'B' is
    // 0x42, 'b' is 0x62.
    EXPECT_EQ(resolve_existing(dir / "Reports/b.x"), dir / "Reports/B.X");   // byte order
}

TEST_F(Resolve, RelativeNamesStayRelative)
{
    // The current directory belongs to the whole process, so it is put back at the end for the
    // tests that follow.
    fs::path here = fs::current_path();
    fs::current_path(dir.path);
    EXPECT_EQ(resolve_existing("REPORTS\\exact.RPT"), "Reports/exact.rpt");
    EXPECT_EQ(resolve_new("C:reports\\NEW.RPT"), "Reports/new.rpt");
    // The dot parts pass through unchanged and the path is not shortened.
    EXPECT_EQ(resolve_existing("./reports/../Reports/old"), "./Reports/../Reports/Old");
    fs::current_path(here);
}
