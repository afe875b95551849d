// The file table: open modes, record access, its fatal errors and its message.
#include "wexlo.h"
#include "runtime/filetab/filetab_message.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <fcntl.h>

#include <vector>

namespace fs = std::filesystem;

namespace {

// The tests run the file table against real files in a temporary directory and check return
// values, bytes on disk and fatal exits. The fixture routes the access message into this shared
// list, which is emptied before each of its tests; afterwards it closes every file and only then
// removes the sink. Fatal errors are provoked inside EXPECT_EXIT, so the exit happens in a child
// process and the parent's table and open handles survive for the next check. The tests at the end
// stay off the fixture because they need a table that was never set up.
std::vector<std::string> messages;
void keep_message(const std::string &text) { messages.push_back(text); }

// The exact text of a fatal message, as the regular expression EXPECT_EXIT wants.
std::string exactly(const std::string &text)
{
    std::string re = "^";
    for (char c : text) {
        // Messages hold parentheses and file names hold dots, so "openf():" becomes "openf\(\):"
        // and matches only itself.
        if (std::string_view(".^$*+?()[]{}|\\").find(c) != std::string_view::npos) re += '\\';
        re += c;
    }
    // EXPECT_EXIT searches for a match anywhere in the error output; the anchors make the message
    // and its newline the whole of it.
    return re + "\n$";
}

// Requires a normal exit with status 1, so a child killed by a signal does not pass.
const auto fails = testing::ExitedWithCode(1);

}

class FileTable : public testing::Test {
protected:
    temp_dir dir;
    void SetUp() override
    {
        messages.clear();
        filetab::set_message_sink(keep_message);
    }
    void TearDown() override
    {
        // The table outlives a single test, so entries left open here would count against the
        // limit of 16 in the next one.
        closeall();
        filetab::set_message_sink(nullptr);
    }
    int open(const std::string &name, int mode, int reclen)
    {
        // The start value shows whether openf() stores its result through the pointer even when
        // the open fails: left untouched, it would differ from a returned -1.
        int fd = -2;
        int handle = openf(name.c_str(), mode, reclen, &fd);
        EXPECT_EQ(fd, handle);
        return handle;
    }
};

TEST_F(FileTable, OnlyModes2And5CreateAMissingFile)
{
    // Modes 1 to 6 come first, then values outside that range, which must not create a file
    // either.
    for (int mode : {1, 2, 3, 4, 5, 6, 0, 7, -1}) {
        // Each mode gets its own name, so a file made by one cannot be found by the next. The name
        // is given in upper case and looked for in lower case: mode 2 opens NEW3.DAT and must
        // leave new3.dat.
        std::string name = dir / ("NEW" + std::to_string(mode + 1) + ".DAT");
        int h = open(name, mode, 10);
        bool creates = mode == 2 || mode == 5;
        EXPECT_EQ(h >= 0, creates) << "mode " << mode;
        EXPECT_EQ(fs::exists(dir.path / ("new" + std::to_string(mode + 1) + ".dat")), creates) << "mode " << mode;
        // For the modes that failed this passes a negative handle, which closef() ignores.
        closef(h);
    }
    EXPECT_TRUE(messages.empty());   // a missing file is not the user's to fix unless it was to be made
}

TEST_F(FileTable, EveryModeOpensAnExistingFileReadWriteAndAsItIs)
{
    for (int mode : {1, 2, 3, 4, 5, 6, 0, 9}) {
        // Written again for each mode, because the previous round changed record 0.
        dir.write("keep.dat", "0123456789ABCDEFGHIJ");
        int h = open(dir / "KEEP.DAT", mode, 10);
        // Stops here on failure, since record access with a negative handle would end the whole
        // test program.
        ASSERT_GE(h, 0) << "mode " << mode;
        EXPECT_EQ(sizef(h), 20) << "mode " << mode;
        char rec[10];
        get_rec(h, 1, rec);
        EXPECT_EQ(std::string(rec, 10), "ABCDEFGHIJ");
        // Overwrites bytes 0 to 9 after record 1 was read; the unchanged second half shows that
        // the write is placed by record number and not by the last position.
        put_rec(h, 0, "abcdefghij");
        closef(h);
        EXPECT_EQ(dir.read("keep.dat"), "abcdefghijABCDEFGHIJ") << "mode " << mode;
    }
}

TEST_F(FileTable, ShowsTheAccessMessageOnlyForProblemsTheUserCanFix)
{
    fs::create_directory(dir.path / "adir");
    struct row { std::string name; int mode; bool message; };
    const row cases[] = {
        {dir / "missing.dat", 1, false},
        {dir / "nodir/missing.dat", 1, false},
        {dir / "nodir/missing.dat", 2, true},
        {dir / "nodir/missing.dat", 5, true},
        {dir / "adir", 1, true},   // access denied, whatever the mode
        {dir / "adir", 2, true},
        {dir / "adir", 4, true},
    };
    for (const row &r : cases) {
        messages.clear();
        EXPECT_LT(open(r.name, r.mode, 10), 0) << r.name << " mode " << r.mode;
        // Comparing the whole list also proves that the message came exactly once.
        if (r.message)
            EXPECT_EQ(messages, std::vector<std::string>{"^" + r.name +
                                                        "^ could not be accessed.\nPlease check your path and/or permissions."})
                << r.name << " mode " << r.mode;
        else
            EXPECT_TRUE(messages.empty()) << r.name << " mode " << r.mode;
    }
}

TEST_F(FileTable, ASeventeenthFileEndsTheProgramBeforeItIsOpened)
{
    std::vector<int> handles;
    // Mode 2 creates each file, filling all 16 entries of the table.
    for (int i = 0; i < 16; ++i) handles.push_back(open(dir / ("f" + std::to_string(i)), 2, 1));
    for (int h : handles) ASSERT_GE(h, 0);
    EXPECT_EXIT(open(dir / "seventeen", 2, 1), fails, exactly("openf(): Too many open files"));
    // The child shares the file system, so a file it had created before exiting would be visible
    // here.
    EXPECT_FALSE(fs::exists(dir.path / "seventeen"));

    closef(handles[7]);   // a freed entry takes the next file
    EXPECT_GE(open(dir / "seventeen", 2, 1), 0);
}

TEST_F(FileTable, RecordNLiesAtNTimesTheRecordLength)
{
    int h = open(dir / "recs.dat", 2, 480);
    std::vector<char> rec(480);
    // Record 300 starts at byte 144000, where an offset cut to 16 bits would land inside the
    // earlier part of the file. Its fill letter is 'a' + 14, or 'o'; record 3 gets 'd'.
    for (int n : {0, 3, 300}) {   // 300 x 480 is past 16 bits
        std::fill(rec.begin(), rec.end(), static_cast<char>('a' + n % 26));
        EXPECT_EQ(put_rec(h, n, rec.data()), 480);
    }
    EXPECT_EQ(sizef(h), 301L * 480);
    std::string bytes = dir.read("recs.dat");
    EXPECT_EQ(bytes.substr(3 * 480, 480), std::string(480, 'd'));
    EXPECT_EQ(bytes.substr(300 * 480, 480), std::string(480, 'a' + 300 % 26));
    // Record 1 was never written; it lies between records 0 and 3.
    EXPECT_EQ(bytes.substr(480, 480), std::string(480, '\0'));   // the gap reads as zeros

    std::vector<char> back(480);
    EXPECT_EQ(get_rec(h, 300, back.data()), 480);
    EXPECT_EQ(std::string(back.data(), 480), std::string(480, 'a' + 300 % 26));
}

TEST_F(FileTable, WritingPastTheEndLengthensTheFile)
{
    int h = open(dir / "empty.dat", 2, 12);
    // Record 5 starts at byte 60 and takes 12 bytes, so the empty file grows to 72.
    put_rec(h, 5, "ABCDEFGHIJKL");
    EXPECT_EQ(sizef(h), 6 * 12);
    closef(h);
    EXPECT_EQ(dir.read("empty.dat"), std::string(60, '\0') + "ABCDEFGHIJKL");
}

TEST_F(FileTable, ByteRangesAtAbsoluteOffsets)
{
    int h = open(dir / "page.tmp", 2, 100);
    // Offset and count are in bytes, and the record length of 100 given at open plays no part.
    EXPECT_EQ(abs_put_rec(h, 70000L, 5, "image"), 5);
    // A write near the start after one far out must leave the length at 70005.
    EXPECT_EQ(abs_put_rec(h, 3L, 2, "xy"), 2);
    char back[5];
    EXPECT_EQ(abs_get_rec(h, 70000L, 5, back), 5);
    EXPECT_EQ(std::string(back, 5), "image");
    EXPECT_EQ(sizef(h), 70005);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    EXPECT_EQ(dir.read("page.tmp").substr(0, 6), std::string("\0\0\0xy\0", 6));
    EXPECT_EQ(abs_get_rec(h, 0L, 0, back), 0);
}

TEST_F(FileTable, ShortReadsEndTheProgram)
{
    std::string name = dir / "short.dat";
    dir.write("short.dat", "");
    int h = open(name, 1, 10);
    char rec[10];
    EXPECT_EXIT(get_rec(h, 0, rec), fails, exactly("get_rec(): Read 0 bytes from " + name + ", expected 10"));
    // The file is refilled while h stays open. With 15 bytes, record 1 has only bytes 10 to 14,
    // hence 5 of 10; the read at offset 14 below gets 1 of 2.
    dir.write("short.dat", "123456789012345");
    EXPECT_EXIT(get_rec(h, 1, rec), fails, exactly("get_rec(): Read 5 bytes from " + name + ", expected 10"));
    EXPECT_EXIT(abs_get_rec(h, 14L, 2, rec), fails,
                exactly("abs_get_rec(): Read 1 bytes from " + name + ", expected 2"));
    // A negative length is never handed on as a huge count.
    EXPECT_EXIT(abs_get_rec(h, 0L, -5, rec), fails,
                exactly("abs_get_rec(): Read 0 bytes from " + name + ", expected -5"));
}

TEST_F(FileTable, FailedWritesEndTheProgram)
{
    // On Linux this device opens normally but refuses every write for lack of space, which gives a
    // write failure without filling a disk.
    int h = open("/dev/full", 1, 10);
    ASSERT_GE(h, 0);
    EXPECT_EXIT(put_rec(h, 0, "0123456789"), fails, exactly("put_rec(): Wrote 0 bytes to /dev/full, expected 10"));
    EXPECT_EXIT(abs_put_rec(h, 0L, 3, "abc"), fails, exactly("abs_put_rec(): Wrote 0 bytes to /dev/full, expected 3"));
}

TEST_F(FileTable, FailedSeeksEndTheProgram)
{
    std::string name = dir / "seek.dat";
    int h = open(name, 2, 10);
    char rec[10] = {};
    // Record -1 of length 10 means offset -10, which cannot be sought to, so the call ends before
    // it transfers anything.
    EXPECT_EXIT(get_rec(h, -1, rec), fails, exactly("get_rec(): Seek failed on " + name));
    EXPECT_EXIT(put_rec(h, -3, rec), fails, exactly("put_rec(): Seek failed on " + name));
    EXPECT_EXIT(abs_get_rec(h, -1L, 1, rec), fails, exactly("abs_get_rec(): Seek failed on " + name));
    EXPECT_EXIT(abs_put_rec(h, -1L, 1, rec), fails, exactly("abs_put_rec(): Seek failed on " + name));
}

TEST_F(FileTable, MessagesNameTheFileAsItWasOpened)
{
    char name[256];
    std::snprintf(name, sizeof name, "%s", (dir / "Given.Name").c_str());
    int h = openf(name, 2, 4, nullptr);
    // Overwrites the caller's buffer after the open; a table that kept only the pointer would now
    // report this text.
    std::snprintf(name, sizeof name, "changed by the caller");
    char rec[4];
    EXPECT_EXIT(get_rec(h, 0, rec), fails, exactly("get_rec(): Read 0 bytes from " + (dir / "Given.Name") + ", expected 4"));
}

TEST_F(FileTable, UnknownAndNegativeHandlesEndTheProgram)
{
    int h = open(dir / "a.dat", 2, 4);
    // Not negative, yet absent from the table, whose only entry is h. This separates the "not
    // found" message from the "negative" one.
    int unknown = h + 100;
    char rec[4];
    const std::string u = std::to_string(unknown);
    EXPECT_EXIT(get_rec(unknown, 0, rec), fails, exactly("get_rec(): File descriptor not found (" + u + ")"));
    EXPECT_EXIT(put_rec(unknown, 0, rec), fails, exactly("put_rec(): File descriptor not found (" + u + ")"));
    EXPECT_EXIT(abs_get_rec(unknown, 0L, 1, rec), fails, exactly("abs_get_rec(): File descriptor not found (" + u + ")"));
    EXPECT_EXIT(abs_put_rec(unknown, 0L, 1, rec), fails, exactly("abs_put_rec(): File descriptor not found (" + u + ")"));
    EXPECT_EXIT(sizef(unknown), fails, exactly("sizef(): File descriptor not found (" + u + ")"));
    EXPECT_EXIT(get_rec(-1, 0, rec), fails, exactly("get_rec(): File descriptor negative (-1)"));
    EXPECT_EXIT(sizef(-7), fails, exactly("sizef(): File descriptor negative (-7)"));
    closef(h);
    // Once closed, a formerly valid number is as unknown as one never opened.
    EXPECT_EXIT(sizef(h), fails, exactly("sizef(): File descriptor not found (" + std::to_string(h) + ")"));
}

TEST_F(FileTable, ClosingTwiceOrAnUnknownHandleDoesNothing)
{
    int a = open(dir / "a.dat", 2, 4);
    int b = open(dir / "b.dat", 2, 4);
    closef(a);
    closef(a);
    closef(-1);
    closef(b + 100);
    EXPECT_EQ(put_rec(b, 0, "bbbb"), 4);   // the other file is untouched
    // The handle is the system's own descriptor number, and fcntl() fails on it once it is really
    // closed.
    EXPECT_EQ(fcntl(a, F_GETFD), -1);
}

TEST_F(FileTable, CloseallClosesEveryFileAndFreesTheTable)
{
    std::vector<int> handles;
    for (int i = 0; i < 16; ++i) handles.push_back(open(dir / ("f" + std::to_string(i)), 2, 1));
    closeall();
    for (int h : handles) EXPECT_EQ(fcntl(h, F_GETFD), -1) << h;
    // Sixteen more opens fit only if closeall() released every entry; one left behind would make
    // the last open fatal.
    for (int i = 0; i < 16; ++i) EXPECT_GE(open(dir / ("g" + std::to_string(i)), 2, 1), 0);
}

TEST_F(FileTable, EveryLockIsGranted)
{
    int h = open(dir / "help.ndx", 2, 6);
    // The file is empty, so the lock on record 3 succeeds even though that record does not exist.
    for (int kind : {2, 1, 0}) EXPECT_EQ(lock_rec(h, 3, kind), 0);
}

// These need a process whose table was never set up: the threadsafe style
// starts the test afresh in a new process.
TEST(FileTableNeverSetUp, RecordAccessEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    char rec[4];
    EXPECT_EXIT(get_rec(3, 0, rec), fails, exactly("get_rec(): File table not set"));
    EXPECT_EXIT(abs_put_rec(3, 0L, 1, rec), fails, exactly("abs_put_rec(): File table not set"));
    // A negative handle still gets the "not set" message, so the table is checked before the sign
    // of the handle.
    EXPECT_EXIT(sizef(-1), fails, exactly("sizef(): File table not set"));
}

TEST(FileTableNeverSetUp, ClosingDoesNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block exits by itself, since EXPECT_EXIT fails if its statement returns. Status 0
    // reports that closef(0), finding no table, left descriptor 0 alone.
    EXPECT_EXIT(
        {
            closeall();
            closef(0);
            std::exit(fcntl(0, F_GETFD) >= 0 ? 0 : 1);   // standard input still open
        },
        testing::ExitedWithCode(0), "");
}
