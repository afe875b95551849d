// Copying one file: the bytes of the target afterwards, and every way the
// copy fails without harming the source.
#include "tests/runtime/families/families_fixture.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace families_test;
namespace fs = std::filesystem;

namespace {

using CopyFile = FamilyTest;

TEST_F(CopyFile, CopiesEveryByteIntoANewFileNamedInLowerCase)
{
    std::string bytes;
    for (int k = 0; k < 3000; ++k) bytes += static_cast<char>(k * 7 % 256);   // NULs, CR LF, all of it
    dir.write("big.dat", bytes);
    EXPECT_EQ(copy_file((dir / "COPY.DAT").c_str(), (dir / "BIG.DAT").c_str()), 0);
    EXPECT_EQ(dir.read("copy.dat"), bytes);
}

TEST_F(CopyFile, AShortFileOverALongerOneLeavesExactlyTheShortFilesBytes)
{
    dir.write("short.dat", "abc");
    dir.write("long.dat", "a much longer text than the other");
    EXPECT_EQ(copy_file((dir / "long.dat").c_str(), (dir / "short.dat").c_str()), 0);
    EXPECT_EQ(dir.read("long.dat"), "abc");
}

TEST_F(CopyFile, AFileIsNeverCopiedOntoItself)
{
    ASSERT_EQ(::symlink((dir / "REP1.RPT").c_str(), (dir / "link.rpt").c_str()), 0);
    EXPECT_EQ(copy_file((dir / "rep1.rpt").c_str(), (dir / "REP1.RPT").c_str()), 1);
    EXPECT_EQ(copy_file((dir / "LINK.RPT").c_str(), (dir / "REP1.RPT").c_str()), 1);
    EXPECT_EQ(dir.read("REP1.RPT"), "definition of rep1");
}

TEST_F(CopyFile, FilesThatCannotBeOpenedFailTheCopy)
{
    fs::create_directory(dir.path / "sub");
    EXPECT_EQ(copy_file((dir / "new.dat").c_str(), (dir / "missing.dat").c_str()), 1);
    EXPECT_FALSE(fs::exists(dir.path / "new.dat"));
    EXPECT_EQ(copy_file((dir / "sub").c_str(), (dir / "alpha.rpt").c_str()), 1);
    EXPECT_EQ(copy_file((dir / "nodir/new.dat").c_str(), (dir / "alpha.rpt").c_str()), 1);
}

// A full disk part way through: the target is the old file or none, never a
// cut-short copy, and nothing of the attempt is left in the directory.
TEST_F(CopyFile, AShortWriteIsAFailedCopyThatLeavesTheTargetAsItWas)
{
    struct target_case {
        const char *name;
        bool exists;
    };
    for (const target_case t : {target_case{"copy.dat", false}, target_case{"old.dat", true}}) {
        dir.write("big.dat", std::string(5000, 'x'));
        if (t.exists) dir.write(t.name, "the old target");
        const names before = on_disk();
        // A file size limit stands in for a full disk: writes past it come back short.
        struct sigaction ignore{}, old{};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &old);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 2000;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const int rc = copy_file((dir / t.name).c_str(), (dir / "big.dat").c_str());
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::sigaction(SIGXFSZ, &old, nullptr);
        EXPECT_EQ(rc, 1) << t.name;
        EXPECT_EQ(dir.read("big.dat").size(), 5000u);
        if (t.exists) EXPECT_EQ(dir.read(t.name), "the old target");
        else EXPECT_FALSE(fs::exists(dir.path / t.name));
        EXPECT_EQ(on_disk(), before) << t.name;
    }
}

}
