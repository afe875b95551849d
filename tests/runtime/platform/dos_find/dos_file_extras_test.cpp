// Truename comparison and the end of a file set at its file pointer.
#include "runtime/platform/dos_file_end.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/dos_truename.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
namespace pf = platform;

// Each pair of paths goes through same_file, so a true result must survive a change of letter
// case, a detour through "sub/.." and a symbolic link.
TEST(Truename, OneFileUnderTwoSpellingsIsTheSameFile)
{
    temp_dir dir;
    dir.write("rep1.rpt", "x");
    dir.write("rep2.rpt", "x");
    fs::create_directory(dir.path / "sub");
    // The link is link.rpt on disk but is asked for below as LINK.RPT, so its name must be matched
    // without regard to case before the link is followed.
    ASSERT_EQ(::symlink((dir / "rep1.rpt").c_str(), (dir / "link.rpt").c_str()), 0);
    EXPECT_TRUE(pf::same_file(dir / "rep1.rpt", dos_style(dir / "REP1.RPT")));
    EXPECT_TRUE(pf::same_file(dir / "rep1.rpt", dir / "sub/../Rep1.rpt"));
    EXPECT_TRUE(pf::same_file(dir / "LINK.RPT", dir / "rep1.rpt"));
    EXPECT_FALSE(pf::same_file(dir / "rep1.rpt", dir / "rep2.rpt"));
    EXPECT_FALSE(pf::same_file(dir / "rep1.rpt", dir / "missing.rpt"));
}

TEST(FileEnd, TheFileEndsAtItsPointer)
{
    temp_dir dir;
    dir.write("data.dat", "0123456789");
    pf::file_handle f(pf::open_existing(dir / "data.dat"));
    ASSERT_TRUE(f);
    ASSERT_EQ(pf::seek(f.get(), 4, pf::seek_from::start), 4);
    // The pointer stands at 4, which becomes the length: "0123" stays and "456789" goes.
    EXPECT_EQ(pf::set_file_end(f.get()), 0);
    f.reset();
    EXPECT_EQ(dir.read("data.dat"), "0123");
}

TEST(FileEnd, ABadDescriptorIsRefused)
{
    EXPECT_EQ(pf::set_file_end(-1), -1);
}
