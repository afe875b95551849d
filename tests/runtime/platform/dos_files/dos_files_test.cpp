// The DOS file services: opening, creating, transfers, names and errors.
#include "runtime/platform/dos_files.h"
#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <unistd.h>

namespace fs = std::filesystem;
namespace pf = platform;

class DosFiles : public testing::Test {
protected:
    temp_dir dir;
};

TEST_F(DosFiles, OpenFailuresGiveTheDosErrorNumbers)
{
    fs::create_directory(dir.path / "sub");
    struct row { std::string name; int dos; };
    const row cases[] = {
        {dir / "missing.dat", 2},
        {dir / "nodir/missing.dat", 3},
        {dir / "sub", 5},   // a directory is not a file
    };
    for (const row &r : cases) {
        EXPECT_EQ(pf::open_existing(r.name), -1) << r.name;
        EXPECT_EQ(pf::dos_error(), r.dos) << r.name;
        // Reading is tried separately because POSIX lets a directory be opened read-only, so the
        // refusal of "sub" cannot rest on the system's open alone.
        EXPECT_EQ(pf::open_existing(r.name, pf::file_access::read), -1) << r.name;
        EXPECT_EQ(pf::dos_error(), r.dos) << r.name;
    }
}

TEST_F(DosFiles, CreatingInAMissingDirectoryIsPathNotFound)
{
    EXPECT_EQ(pf::open_or_create(dir / "nodir/new.dat"), -1);
    EXPECT_EQ(pf::dos_error(), 3);
    EXPECT_EQ(pf::create_new(dir / "nodir/new.dat"), -1);
    EXPECT_EQ(pf::dos_error(), 3);
}

TEST_F(DosFiles, PermissionDeniedIsAccessDenied)
{
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    dir.write("locked.dat", "x");
    // With no permission bits left, the owner is refused too. The file can still be deleted, since
    // that takes rights on its directory.
    fs::permissions(dir.path / "locked.dat", fs::perms::none);
    EXPECT_EQ(pf::open_existing(dir / "locked.dat"), -1);
    EXPECT_EQ(pf::dos_error(), 5);
}

TEST_F(DosFiles, EveryDescriptorIsCloseOnExec)
{
    dir.write("a.dat", "x");
    // create_temp writes the name it chose back into this string, so it needs a variable and not a
    // temporary.
    std::string tmpl = dir / "QVXXXXXX";
    const int fds[] = {pf::open_existing(dir / "a.dat"), pf::open_existing(dir / "a.dat", pf::file_access::read),
                       pf::open_or_create(dir / "b.dat"), pf::create_new(dir / "c.dat"), pf::create_temp(tmpl)};
    for (int fd : fds) {
        ASSERT_GE(fd, 0);
        // The flag belongs to the descriptor and not to the file, so each way of opening has to
        // set it. Without it a program started by exec would inherit the open file.
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << fd;
        pf::close(fd);
    }
}

TEST_F(DosFiles, OpenOrCreateKeepsAnExistingFileAsItIs)
{
    dir.write("Keep.DAT", "contents");
    pf::file_handle f(pf::open_or_create(dir / "KEEP.dat"));
    ASSERT_TRUE(f);
    // Seeking to the end returns the size: 8 for "contents", where a truncated file would give 0.
    EXPECT_EQ(pf::seek(f.get(), 0, pf::seek_from::end), 8);
    EXPECT_FALSE(fs::exists(dir.path / "keep.dat"));   // no second file beside it
}

TEST_F(DosFiles, NewFilesGetLowerCaseNames)
{
    pf::file_handle a(pf::open_or_create(dir / "REPORT1.RPT"));
    pf::file_handle b(pf::create_new(dir / "Report2.Rpt"));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(fs::exists(dir.path / "report1.rpt"));
    EXPECT_TRUE(fs::exists(dir.path / "report2.rpt"));
}

TEST_F(DosFiles, CreateNewRefusesAnExistingNameInAnyCase)
{
    dir.write("Old.Dat", "x");
    EXPECT_EQ(pf::create_new(dir / "OLD.DAT"), -1);
    EXPECT_EQ(pf::dos_error(), 80);
    // The refused create must not have emptied the file either.
    EXPECT_EQ(dir.read("Old.Dat"), "x");
}

TEST_F(DosFiles, CreationNeverFollowsAPlantedLink)
{
    // The link points at a file that does not exist. A plain creating open would follow it and
    // make "victim", so both calls must fail and the last check must find nothing there.
    fs::create_symlink(dir.path / "victim", dir.path / "work.tmp");
    EXPECT_EQ(pf::create_new(dir / "work.tmp"), -1);
    EXPECT_EQ(pf::open_or_create(dir / "work.tmp"), -1);
    EXPECT_EQ(pf::dos_error(), 5);
    EXPECT_FALSE(fs::exists(dir.path / "victim"));
}

TEST_F(DosFiles, TemporaryFilesGetFreshLowerCaseNames)
{
    // Both calls start from the same template, so different names can only come from what replaces
    // the six X's.
    std::string first = dir / "QVXXXXXX", second = first;
    pf::file_handle a(pf::create_temp(first)), b(pf::create_temp(second));
    ASSERT_TRUE(a && b);
    EXPECT_NE(first, second);
    for (const std::string &name : {first, second}) {
        std::string base = fs::path(name).filename().string();
        // Two letters of prefix and six in place of the X's make 8, the longest base name DOS
        // allows.
        EXPECT_EQ(base.size(), 8u);
        EXPECT_EQ(base.substr(0, 2), "qv");
        EXPECT_EQ(base.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << base;
        EXPECT_TRUE(fs::is_regular_file(name));
    }
}

// A work file is its owner's; one that will take the place of a user's file
// gets what any new file gets, and the file status shows which.
TEST_F(DosFiles, TemporaryFilesAreTheOwnersOrLikeAnyNewFile)
{
    // The mask is fixed so that the expected mode does not depend on the environment: 0666 without
    // 022 is 0644, while 0600 loses nothing. It is put back before the first assertion that can
    // leave the test.
    const mode_t old_mask = ::umask(022);
    std::string own = dir / "QVXXXXXX", shared = own;
    pf::file_handle a(pf::create_temp(own)), b(pf::create_temp(shared, pf::temp_access::shared));
    ::umask(old_mask);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(pf::file_status(own)->permissions, 0600u);
    EXPECT_EQ(pf::file_status(shared)->permissions, 0644u);
}

TEST_F(DosFiles, ReadsComeBackShortAtTheEndOfTheFile)
{
    dir.write("five.dat", "12345");
    pf::file_handle f(pf::open_existing(dir / "FIVE.DAT", pf::file_access::read));
    char buf[10];
    EXPECT_EQ(pf::read(f.get(), buf, sizeof buf), 5);
    // At the end of the file a read gives 0, which is not an error; -1 is kept for failures.
    EXPECT_EQ(pf::read(f.get(), buf, sizeof buf), 0);
}

TEST_F(DosFiles, AFullDiskIsAShortWrite)
{
    // Every write to this Linux device fails with ENOSPC, so a full disk is had without filling
    // one.
    pf::file_handle full(pf::open_existing("/dev/full"));
    ASSERT_TRUE(full);
    EXPECT_EQ(pf::write(full.get(), "abc", 3), 0);
}

// Run in a child: the size limit stays with the process.
[[noreturn]] void write_past_a_size_limit(const std::string &name)
{
    // By default this signal would kill the process at the limit; ignored, it lets the write
    // return.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int fd = pf::open_or_create(name);
    char bytes[150] = {};
    // Of 150 bytes 100 fit, and that short count must come back. The result travels as the exit
    // status because a failed expectation in the child would not reach the parent. _Exit skips the
    // exit handlers and static destructors.
    std::_Exit(pf::write(fd, bytes, sizeof bytes) == 100 ? 0 : 1);
}

TEST_F(DosFiles, AFileAtItsSizeLimitIsAShortWrite)
{
    EXPECT_EXIT(write_past_a_size_limit(dir / "limit.dat"), testing::ExitedWithCode(0), "");
}

TEST_F(DosFiles, SeekingBeforeTheStartFails)
{
    dir.write("a.dat", "x");
    pf::file_handle f(pf::open_existing(dir / "a.dat"));
    EXPECT_EQ(pf::seek(f.get(), -1, pf::seek_from::start), -1);
    EXPECT_EQ(pf::dos_error(), 87);
    // Past the end is allowed, even in a file of one byte; the seek alone does not make the file
    // longer.
    EXPECT_EQ(pf::seek(f.get(), 1000, pf::seek_from::start), 1000);
}

TEST_F(DosFiles, RenameFindsTheSourceInAnyCaseAndNeverReplaces)
{
    dir.write("Old.Rpt", "old");
    dir.write("taken.rpt", "taken");
    // The target exists only in another case, so the host's own rename would see no clash and
    // leave two files with one DOS name.
    EXPECT_EQ(pf::rename(dir / "OLD.RPT", dir / "TAKEN.RPT"), -1);
    EXPECT_EQ(pf::dos_error(), 5);
    EXPECT_EQ(dir.read("taken.rpt"), "taken");

    // The failed attempt must have left the source in place, since this rename uses it again.
    EXPECT_EQ(pf::rename(dir / "OLD.RPT", dir / "NEW.RPT"), 0);
    EXPECT_EQ(dir.read("new.rpt"), "old");
    EXPECT_FALSE(fs::exists(dir.path / "Old.Rpt"));

    EXPECT_EQ(pf::rename(dir / "gone.rpt", dir / "x.rpt"), -1);
    EXPECT_EQ(pf::dos_error(), 2);
}

TEST_F(DosFiles, ReplaceFilePutsTheNewFileInTheOldOnesPlaceWhateverTheCase)
{
    dir.write("Kelvar.HLP", "old text");
    dir.write("kelvar.ohf", "new text");
    EXPECT_EQ(pf::replace_file(dir / "KELVAR.OHF", dir / "kelvar.hlp"), 0);
    // The target keeps the spelling it had on disk, not the one passed in.
    EXPECT_EQ(dir.read("Kelvar.HLP"), "new text");
    EXPECT_FALSE(fs::exists(dir.path / "kelvar.ohf"));
    // A missing target is made under its lower-case name.
    dir.write("a.ohf", "a");
    EXPECT_EQ(pf::replace_file(dir / "A.OHF", dir / "A.HLP"), 0);
    EXPECT_EQ(dir.read("a.hlp"), "a");
    // A missing source must fail before the target is touched.
    EXPECT_EQ(pf::replace_file(dir / "none.ohf", dir / "a.hlp"), -1);
    EXPECT_EQ(dir.read("a.hlp"), "a");
}

TEST_F(DosFiles, UnlinkAndStatusFindTheFileInAnyCase)
{
    dir.write("Help.NDX", "123456");
    auto info = pf::file_status(dos_style(dir / "HELP.ndx"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->size, 6);
    EXPECT_FALSE(info->directory);
    EXPECT_GT(info->mtime, 0);

    EXPECT_EQ(pf::unlink(dir / "help.ndx"), 0);
    EXPECT_FALSE(fs::exists(dir.path / "Help.NDX"));
    // The second unlink finds no match in any case and reports 2, file not found.
    EXPECT_EQ(pf::unlink(dir / "help.ndx"), -1);
    EXPECT_EQ(pf::dos_error(), 2);
    EXPECT_FALSE(pf::file_status(dir / "help.ndx"));
}

TEST_F(DosFiles, AHandleClosesWhenItGoes)
{
    dir.write("a.dat", "x");
    // The bare number is kept outside the block to ask about it once the handle is gone. Nothing
    // is opened in between, so the number cannot have been given out again.
    int fd;
    {
        pf::file_handle f(pf::open_existing(dir / "a.dat"));
        fd = f.get();
        ASSERT_GE(fcntl(fd, F_GETFD), 0);
    }
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
}
