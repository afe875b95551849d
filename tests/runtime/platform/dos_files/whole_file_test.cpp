// A file written whole or not at all, and the run's own files that every way
// out removes.
#include "runtime/platform/critical_error.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/run_files.h"
#include "runtime/platform/whole_file.h"
#include "runtime/platform/write_fault.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pf = platform;
namespace fs = std::filesystem;

namespace {

std::set<std::string> names_in(const fs::path &dir)
{
    std::set<std::string> out;
    for (const auto &e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

class WholeFile : public ::testing::Test {
protected:
    void TearDown() override { pf::arm_write_fault(0, pf::write_fault::none); }
    temp_dir dir;
};

// Status of a child that ran body and then exited with 0.
template <typename Body> int in_child(Body body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        std::exit(0);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFSIGNALED(st) ? 128 + WTERMSIG(st) : WEXITSTATUS(st);
}

}

TEST_F(WholeFile, ACommittedFileReplacesTheOldOneWithExactlyItsBytesAndItsMode)
{
    dir.write("DEF.RPT", std::string(900, 'o'));
    fs::permissions(dir.path / "DEF.RPT", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        pf::whole_file f(dos_style(dir / "def.rpt"));   // found whatever the case
        ASSERT_TRUE(f.ok());
        EXPECT_TRUE(f.put(4, "tail", 4));
        EXPECT_TRUE(f.put(0, "head", 4));
        // Until the commit the old file is whole, and the new bytes lie aside.
        EXPECT_EQ(dir.read("DEF.RPT"), std::string(900, 'o'));
        EXPECT_EQ(names_in(dir.path).size(), 2u);
        EXPECT_TRUE(f.commit());
    }
    EXPECT_EQ(names_in(dir.path), std::set<std::string>{"DEF.RPT"});
    EXPECT_EQ(dir.read("DEF.RPT"), "headtail");
    EXPECT_EQ(fs::status(dir.path / "DEF.RPT").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(WholeFile, ANewFileGetsTheModeOfAnyNewFile)
{
    const mode_t mask = ::umask(022);
    {
        pf::whole_file f(dir / "new.co");
        f.put(0, "x", 1);
        EXPECT_TRUE(f.commit());
    }
    ::umask(mask);
    EXPECT_EQ(fs::status(dir.path / "new.co").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// A write that comes back short (a full disk), one that fails, an object
// dropped before its commit, a target that cannot be replaced: the old file
// stays as it was and the temporary file goes.
TEST_F(WholeFile, AnyFailureLeavesTheOldFileAndNoTemporaryFile)
{
    struct failing { const char *name; void (*arrange)(const temp_dir &); bool commit; };
    const failing cases[] = {
        {"a full disk", [](const temp_dir &) { pf::arm_write_fault(2, pf::write_fault::short_write); }, true},
        {"a write error", [](const temp_dir &) { pf::inject_file_error(EBADF, 1); }, true},
        {"no commit", [](const temp_dir &) {}, false},
    };
    for (const failing &c : cases) {
        dir.write("def.rpt", "old");
        {
            pf::whole_file f(dir / "def.rpt");
            c.arrange(dir);
            f.put(0, "new", 3);
            f.put(3, "more", 4);
            if (c.commit) {
                EXPECT_FALSE(f.commit()) << c.name;
                EXPECT_FALSE(f.ok()) << c.name;
            }
        }
        EXPECT_EQ(dir.read("def.rpt"), "old") << c.name;
        EXPECT_EQ(names_in(dir.path), std::set<std::string>{"def.rpt"}) << c.name;
    }
    fs::remove(dir.path / "def.rpt");
    fs::create_directory(dir.path / "def.rpt");
    pf::whole_file f(dir / "def.rpt");
    f.put(0, "new", 3);
    EXPECT_FALSE(f.commit());
    EXPECT_EQ(names_in(dir.path), std::set<std::string>{"def.rpt"});
}

// The n-th write from the arming: short (half its bytes), or the program
// ends there as under kill -9.
TEST_F(WholeFile, TheWriteFaultHitsExactlyTheWriteItWasArmedFor)
{
    const int fd = pf::create_new(dir / "w");
    ASSERT_GE(fd, 0);
    pf::arm_write_fault(3, pf::write_fault::short_write);
    EXPECT_EQ(pf::write(fd, "aaaa", 4), 4);
    EXPECT_EQ(pf::write(fd, "bbbb", 4), 4);
    EXPECT_EQ(pf::write(fd, "cccc", 4), 2);
    EXPECT_EQ(pf::write(fd, "dddd", 4), 4);   // once only
    pf::close(fd);
    EXPECT_EQ(dir.read("w"), "aaaabbbbccdddd");

    const int status = in_child([&] {
        const int out = pf::open_existing(dir / "w");
        pf::arm_write_fault(2, pf::write_fault::end_process);
        pf::write(out, "1", 1);
        pf::write(out, "2", 1);
        pf::write(out, "3", 1);
    });
    EXPECT_EQ(status, 128 + SIGKILL);
    EXPECT_EQ(dir.read("w").substr(0, 2), "1a");
}

// Temporary files are the run's own from the start; a work file is noted by
// its maker. Deleting or renaming one drops it from the run's list; whatever
// is still listed goes at exit and on the signals that end the program, but
// never in a child forked from the run.
TEST_F(WholeFile, TheRunsOwnFilesGoOnEveryWayOutAndOnlyThem)
{
    for (int way : {0, SIGTERM, SIGINT, SIGHUP}) {
        const int status = in_child([&] {
            std::string temp = dir / "tmXXXXXX";
            pf::close(pf::create_temp(temp));
            pf::close(pf::create_new(dir / "101500.tmp"));
            pf::note_run_file(dos_style(dir / "101500.TMP"));
            pf::close(pf::create_new(dir / "kept"));
            pf::note_run_file(dir / "kept");
            pf::rename(dir / "kept", dir / "kept.rpt");   // no longer a run file
            pf::close(pf::create_new(dir / "gone"));
            pf::note_run_file(dir / "gone");
            pf::unlink(dir / "gone");
            pf::close(pf::create_new(dir / "again"));     // same name made anew: not the run's
            if (!pf::is_run_file(temp) || !pf::is_run_file(dir / "101500.tmp") || pf::is_run_file(dir / "kept.rpt"))
                std::exit(3);
            // A forked child ending does not take the parent's files.
            if (fork() == 0) std::exit(0);
            wait(nullptr);
            if (names_in(dir.path).size() != 4) std::exit(4);
            if (way != 0) raise(way);
        });
        EXPECT_EQ(status, way == 0 ? 0 : 128 + way) << way;
        EXPECT_EQ(names_in(dir.path), (std::set<std::string>{"again", "kept.rpt"})) << way;
        fs::remove(dir.path / "again");
        fs::remove(dir.path / "kept.rpt");
    }
}
