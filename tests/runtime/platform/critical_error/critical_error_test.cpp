// The critical-error hook of the file calls: which errors reach the handler,
// what it learns of them, and what each of its answers does to the call.
#include "runtime/platform/critical_error.h"
#include "runtime/platform/dos_files.h"
#include "tests/support/temp_dir.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pf = platform;

namespace {

// A handler that records what it was told and gives the answers queued for it
// (Fail with the extended error code once they are used up).
struct recording_handler {
    // Kept in the order the handler was called, so its size is also the count of calls and picks
    // the next answer.
    std::vector<pf::extended_error> seen;
    std::vector<pf::crit_answer> answers;
};
recording_handler rec;

// The error is read through dos_extended_error, so it must already be set when the handler runs.
// It is stored before the lookup, which makes call n take answers[n - 1]: with two retries queued,
// the third call gets fail with the error's own code.
pf::crit_answer record()
{
    const pf::extended_error e = pf::dos_extended_error();
    rec.seen.push_back(e);
    if (rec.seen.size() <= rec.answers.size()) return rec.answers[rec.seen.size() - 1];
    return {pf::crit_action::fail, e.code};
}

constexpr pf::crit_answer retry{pf::crit_action::retry, 0};

class CriticalError : public testing::Test {
protected:
    // The handler is a plain function that keeps its record in a global, so whatever an earlier
    // test left there has to be cleared before the handler is installed.
    void SetUp() override
    {
        rec = {};
        pf::set_critical_handler(record);
        dir.write("data.txt", "0123456789");
    }
    // The handler and the injected error outlive the fixture object, so both are reset here, lest
    // they act on the file calls of the next test.
    void TearDown() override
    {
        pf::set_critical_handler(nullptr);
        pf::inject_file_error(0);
    }
    temp_dir dir;
};

TEST_F(CriticalError, OnlyTheErrorsDosSendsThereReachTheHandler)
{
    struct row {
        const char *what;
        int err;
        bool write;      // a write transfer, else an open for reading
        bool raised;
        int dos;
    };
    // The number depends on the call as well as on errno: EIO is 31 for an open but 29 for a
    // write. EROFS is 19 both times, yet only the write raises it.
    const row cases[] = {
        {"device not ready", ENXIO, false, true, 21},
        {"no such device", ENODEV, false, true, 21},
        {"general failure", EIO, false, true, 31},
        {"write fault", EIO, true, true, 29},
        {"write-protected disk, writing", EROFS, true, true, 19},
        {"write-protected disk, opening to read", EROFS, false, false, 19},
        {"access denied", EACCES, false, false, 5},
    };
    for (const row &r : cases) {
        rec = {};
        // Opened before the error is injected, since otherwise this open would take the error
        // meant for the call under test.
        const pf::file_handle fd(pf::open_existing(dir / "data.txt", pf::file_access::read_write));
        ASSERT_TRUE(fd) << r.what;
        pf::inject_file_error(r.err);
        if (r.write) EXPECT_EQ(pf::write(fd.get(), "ab", 2), -1) << r.what;
        else EXPECT_EQ(pf::open_existing(dir / "data.txt", pf::file_access::read), -1) << r.what;
        EXPECT_EQ(rec.seen.size(), r.raised ? 1u : 0u) << r.what;
        // No answers are queued, so the handler fails the call with the code it was given; the
        // number is thus the same whether or not the error was raised.
        EXPECT_EQ(pf::dos_error(), r.dos) << r.what;
    }
}

TEST_F(CriticalError, WriteProtectionIsRaisedByEveryCallThatWritesToTheDisk)
{
    // An error injected without a count is spent on one call, so it is injected again before each
    // of the three.
    pf::inject_file_error(EROFS);
    EXPECT_EQ(pf::create_new(dir / "new.txt"), -1);
    pf::inject_file_error(EROFS);
    EXPECT_EQ(pf::unlink(dir / "data.txt"), -1);
    pf::inject_file_error(EROFS);
    EXPECT_EQ(pf::rename(dir / "data.txt", dir / "moved.txt"), -1);
    ASSERT_EQ(rec.seen.size(), 3u);
    for (const auto &e : rec.seen) EXPECT_EQ(e.code, 19);

    // The same errno on a read must stay away from the handler. The record is emptied first
    // because it still holds the three errors from above.
    rec = {};
    const pf::file_handle fd(pf::open_existing(dir / "data.txt", pf::file_access::read));
    char buf[4];
    pf::inject_file_error(EROFS);
    EXPECT_EQ(pf::read(fd.get(), buf, sizeof buf), -1);
    EXPECT_TRUE(rec.seen.empty());
    // The intact contents also show that the failed unlink and rename left the file in place.
    EXPECT_EQ(dir.read("data.txt"), "0123456789");
}

TEST_F(CriticalError, AFullDiskIsNotACriticalError)
{
    const pf::file_handle fd(pf::open_existing(dir / "data.txt"));
    pf::inject_file_error(ENOSPC);
    EXPECT_EQ(pf::write(fd.get(), "abc", 3), 0);   // a short write, as DOS gives it
    // A create has no short count to return, so here the full disk shows as -1 with error 39.
    pf::inject_file_error(ENOSPC);
    EXPECT_EQ(pf::create_new(dir / "new.txt"), -1);
    EXPECT_EQ(pf::dos_error(), 39);
    EXPECT_TRUE(rec.seen.empty());
}

TEST_F(CriticalError, TheLocusTellsADiskFromACharacterDevice)
{
    const pf::file_handle disk(pf::open_existing(dir / "data.txt"));
    const pf::file_handle device(pf::open_existing("/dev/null"));
    ASSERT_TRUE(device);
    pf::inject_file_error(EIO);
    pf::write(disk.get(), "a", 1);
    pf::inject_file_error(EIO);
    pf::write(device.get(), "a", 1);
    // This open yields no descriptor, so the device has to be recognised without one.
    pf::inject_file_error(ENXIO);
    pf::open_existing("/dev/null");
    ASSERT_EQ(rec.seen.size(), 3u);
    EXPECT_EQ(rec.seen[0].locus, pf::err_locus::block_device);
    EXPECT_EQ(rec.seen[0].code, 29);
    EXPECT_EQ(rec.seen[0].error_class, 11);
    EXPECT_EQ(rec.seen[1].locus, pf::err_locus::serial_device);
    EXPECT_EQ(rec.seen[2].locus, pf::err_locus::serial_device);
    EXPECT_EQ(rec.seen[2].code, 21);
}

TEST_F(CriticalError, FailReturnsTheHandlersCodeToTheCaller)
{
    // 77 is chosen to differ from 31, the number of EIO on an open. The caller's dos_error gives
    // the handler's 77, while the extended error still holds 31.
    rec.answers = {{pf::crit_action::fail, 77}};
    pf::inject_file_error(EIO);
    EXPECT_EQ(pf::open_existing(dir / "data.txt"), -1);
    EXPECT_EQ(pf::dos_error(), 77);
    EXPECT_EQ(pf::dos_extended_error().code, 31);
}

TEST_F(CriticalError, RetryMakesTheCallAgainUntilItSucceeds)
{
    rec.answers = {retry, retry};
    // Two attempts fail and the third succeeds. A third failure would find no answer queued, and
    // the open would return -1.
    pf::inject_file_error(EIO, 2);
    pf::file_handle fd(pf::open_existing(dir / "data.txt"));
    EXPECT_TRUE(fd);
    EXPECT_EQ(rec.seen.size(), 2u);

    // A transfer goes on from where it stopped.
    rec = {};
    rec.answers = {retry};
    pf::inject_file_error(EIO);
    EXPECT_EQ(pf::write(fd.get(), "abcd", 4), 4);
    EXPECT_EQ(rec.seen.size(), 1u);
    // Closes the file before its contents are checked: four bytes were written over the first four
    // of ten, leaving "456789" behind them.
    fd.reset();
    EXPECT_EQ(dir.read("data.txt"), "abcd456789");

    rec = {};
    rec.answers = {retry};
    fd.reset(pf::open_existing(dir / "data.txt", pf::file_access::read));
    // One byte more than is read, and zeroed, so that the string comparison finds a terminator.
    char buf[11] = {};
    pf::inject_file_error(EIO);
    EXPECT_EQ(pf::read(fd.get(), buf, 10), 10);
    EXPECT_STREQ(buf, "abcd456789");
    EXPECT_EQ(rec.seen.size(), 1u);
}

TEST_F(CriticalError, AClosedDescriptorIsNeverClosedAgain)
{
    // More retries are queued than can be used: one call to the handler shows that the answer was
    // not followed. On Linux a failed close may already have released the descriptor, and its
    // number could by then belong to another file.
    rec.answers = {retry, retry, retry};
    const int fd = pf::open_existing(dir / "data.txt");
    pf::inject_file_error(EIO);
    EXPECT_EQ(pf::close(fd), -1);
    EXPECT_EQ(rec.seen.size(), 1u);
    EXPECT_EQ(pf::dos_error(), 31);
}

TEST_F(CriticalError, WithoutAHandlerTheCallFailsAtOnce)
{
    pf::set_critical_handler(nullptr);
    pf::inject_file_error(ENXIO);
    EXPECT_EQ(pf::open_existing(dir / "data.txt"), -1);
    EXPECT_EQ(pf::dos_error(), 21);
    EXPECT_TRUE(rec.seen.empty());
}

TEST_F(CriticalError, AbortEndsTheProgram)
{
    rec.answers = {{pf::crit_action::abort, 0}};
    // The statement runs in a child process, so the abort ends that child and the test run goes
    // on. The queued answer has to be set before this point.
    EXPECT_EXIT(
        {
            pf::inject_file_error(EIO);
            pf::open_existing(dir / "data.txt");
        },
        testing::ExitedWithCode(pf::critical_abort_status), "");
}

}
