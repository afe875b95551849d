// Copying, renaming and deleting whole families of files, checked on disk.
#include "tests/runtime/families/families_fixture.h"

#include <unistd.h>

using namespace families_test;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

using FamilyOps = FamilyTest;

// Files are found by base name whatever its case, so "rep1" takes in REP1.RPT, Rep1.rxt and
// rep1.CO, while the copies get lower-case names. REP10.RPT begins with the same letters but has
// another base, so no rep20 or second rep2 file appears.
TEST_F(FamilyOps, CopyMakesEveryFileOfTheFamilyUnderTheNewName)
{
    // The target directory and base come first and the source pair second; swapped, the call would
    // look for a rep2 family.
    EXPECT_EQ(copy_named(where.c_str(), "rep2", where.c_str(), "rep1"), 0);
    EXPECT_EQ(on_disk(), (names{"REP1.RPT", "REP10.RPT", "Rep1.rxt", "alpha.rpt", "rep1.CO", "rep2.co", "rep2.rpt",
                                "rep2.rxt"}));
    EXPECT_EQ(dir.read("rep2.rpt"), "definition of rep1");
    EXPECT_EQ(dir.read("rep2.rxt"), "layout of rep1");
    EXPECT_EQ(dir.read("rep2.co"), "computes of rep1");
    EXPECT_EQ(dir.read("REP1.RPT"), "definition of rep1");
}

TEST_F(FamilyOps, CopyIntoAnotherDirectory)
{
    // An upper-case target base still gives lower-case files: REP1 arrives as rep1.rpt and
    // rep1.co.
    fs::create_directory(dir.path / "Backup");
    EXPECT_EQ(copy_named((dir / "Backup").c_str(), "REP1", where.c_str(), "Rep1"), 0);
    EXPECT_EQ(dir.read("Backup/rep1.rpt"), "definition of rep1");
    EXPECT_EQ(dir.read("Backup/rep1.co"), "computes of rep1");
}

TEST_F(FamilyOps, CopyAsksBeforeReplacingAFile)
{
    dir.write("rep2.rpt", "older rep2");
    // Only rep2.rpt is there beforehand, so one question is asked and "N" answers it. A refusal
    // skips that file alone: the layout is still copied and the result is still 0.
    screens_at_waits run({"", "N"});
    EXPECT_EQ(copy_named(where.c_str(), "REP2", where.c_str(), "REP1"), 0);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_TRUE(run.screens[0].shows("Overwrite 'REP2.RPT'?"));
    EXPECT_EQ(dir.read("rep2.rpt"), "older rep2");
    EXPECT_EQ(dir.read("rep2.rxt"), "layout of rep1");

    // The run above created rep2.rxt and rep2.co, which is why one Y no longer suffices.
    type("YYY");   // all three exist now
    EXPECT_EQ(copy_named(where.c_str(), "REP2", where.c_str(), "REP1"), 0);
    EXPECT_EQ(dir.read("rep2.rpt"), "definition of rep1");
}

TEST_F(FamilyOps, RenameSkipsATargetThatExistsAndRenamesTheRest)
{
    // A rename does not offer to overwrite. It reports the taken name, waits for Enter and goes
    // on, so REP1.RPT keeps its old name while the other two files move.
    dir.write("rep2.rpt", "older rep2");
    screens_at_waits run({"", "<Enter>"});
    EXPECT_EQ(copy_or_rename(where.c_str(), "rep2", where.c_str(), "REP1", 1), 0);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_TRUE(run.screens[0].shows("'REP2.RPT' already exists!"));
    EXPECT_EQ(on_disk(), (names{"REP1.RPT", "REP10.RPT", "alpha.rpt", "rep2.co", "rep2.rpt", "rep2.rxt"}));
    EXPECT_EQ(dir.read("rep2.rpt"), "older rep2");
    EXPECT_EQ(dir.read("REP1.RPT"), "definition of rep1");
    EXPECT_EQ(dir.read("rep2.rxt"), "layout of rep1");
}

TEST_F(FamilyOps, RenameNeverReplacesEvenANameThatLooksFree)
{
    // A link to nothing: no file to examine, but a name the rename must not take.
    ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "rep2.co").c_str()), 0);
    // A check that follows the link finds nothing and would call the name free, and a plain POSIX
    // rename would then replace the link. The call must fail with both the link and the source
    // intact.
    EXPECT_NE(copy_or_rename(where.c_str(), "REP2", where.c_str(), "REP1", 1), 0);
    EXPECT_TRUE(fs::is_symlink(dir.path / "rep2.co"));
    EXPECT_EQ(dir.read("rep1.CO"), "computes of rep1");
}

TEST_F(FamilyOps, NoFileOfTheBaseNameGivesTwo)
{
    EXPECT_EQ(copy_named(where.c_str(), "new", where.c_str(), "missing"), 2);
    // "rep" is a mere prefix of the names on disk; the whole base has to match, so this counts as
    // nothing found, told apart from the failure result 1.
    EXPECT_EQ(copy_or_rename(where.c_str(), "new", where.c_str(), "rep", 1), 2);
    EXPECT_EQ(delete_files(where.c_str(), "missing"), 2);
}

TEST_F(FamilyOps, ATargetBaseNeverLeadsOutOfItsDirectory)
{
    fs::create_directory(dir.path / "inner");
    dir.write("inner/rep1.rpt", "inner");
    // Working one level down gives "../evil" a real place to land: the parent directory, where
    // evil.rpt is looked for afterwards.
    const std::string inner = dir / "inner";
    // Both kinds of slash, the bare parent name and the empty base are refused before any file
    // moves; had one rename gone through, inner/rep1.rpt would be gone.
    for (const char *bad : {"../evil", "..\\evil", "sub/x", "..", ""}) {
        EXPECT_EQ(copy_named(inner.c_str(), bad, inner.c_str(), "rep1"), 1) << bad;
        EXPECT_EQ(copy_or_rename(inner.c_str(), bad, inner.c_str(), "rep1", 1), 1) << bad;
    }
    EXPECT_FALSE(fs::exists(dir.path / "evil.rpt"));
    EXPECT_TRUE(fs::exists(dir.path / "inner/rep1.rpt"));
}

TEST_F(FamilyOps, CopyingAFamilyOntoItselfFailsAndChangesNothing)
{
    // The two bases differ only in case, so source and target are the same files. Opening such a
    // target for writing would empty the source before it was read.
    EXPECT_EQ(copy_named(where.c_str(), "REP1", where.c_str(), "rep1"), 1);
    EXPECT_EQ(dir.read("REP1.RPT"), "definition of rep1");
    EXPECT_EQ(dir.read("Rep1.rxt"), "layout of rep1");
    EXPECT_EQ(dir.read("rep1.CO"), "computes of rep1");
}

TEST_F(FamilyOps, ACopyThatFailsStopsAndTheNextSearchStartsAfresh)
{
    // Even after "Y" a directory cannot be written as a file, so the copy fails here and the later
    // rep2.rpt is not attempted.
    fs::create_directory(dir.path / "rep2.co");   // the first target is a directory
    type("Y");
    EXPECT_EQ(copy_named(where.c_str(), "rep2", where.c_str(), "rep1"), 1);
    EXPECT_FALSE(fs::exists(dir.path / "rep2.rpt"));
    fs::remove(dir.path / "rep2.co");
    // A search that kept its place after the failure would resume behind rep1.CO and leave rep2.co
    // unmade.
    EXPECT_EQ(copy_named(where.c_str(), "rep2", where.c_str(), "rep1"), 0);
    EXPECT_EQ(dir.read("rep2.co"), "computes of rep1");   // the first file again, not skipped
    EXPECT_EQ(dir.read("rep2.rpt"), "definition of rep1");
}

TEST_F(FamilyOps, DeleteRemovesEveryFileOfTheFamilyAndNoOther)
{
    // REP10.RPT must survive: a match by prefix would delete it as well.
    EXPECT_EQ(delete_files(where.c_str(), "rep1"), 0);
    EXPECT_EQ(on_disk(), (names{"REP10.RPT", "alpha.rpt"}));
}

}
