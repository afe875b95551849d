// rle_pack, rle_unpack and rle_check on files opened through the file table,
// as the designers save and load a layout text file.
#include "wexlo.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One page of a 23 x 80 layout: a character plane and an attribute plane.
constexpr int plane = 23 * 80;

std::string page_file()
{
    std::string chars(plane, ' ');
    // Offset 82 is the third column of the second line. The text replaces exactly 11 blanks, so
    // the plane keeps its 1840 bytes.
    chars.replace(80 + 2, 11, "Stock Items");
    std::string attrs(plane, '\x01');
    return chars + attrs;
}

}

class RleFiles : public testing::Test {
protected:
    temp_dir dir;
    // The files are closed here, before the members are destroyed, so none is still open when the
    // directory object goes.
    void TearDown() override { closeall(); }

    int open(const char *name, int reclen)
    {
        // The handle comes back through the pointer, and starting from -1 makes a failed open
        // visible. Files that do not exist yet, such as stock.rxt in the first test, have to be
        // created by this call.
        int fd = -1;
        openf((dir / name).c_str(), 2, reclen, &fd);
        EXPECT_GE(fd, 0) << name;
        return fd;
    }
};

TEST_F(RleFiles, SavingAndLoadingALayoutKeepsThePageFile)
{
    dir.write("page.tmp", page_file());
    int work = open("page.tmp", plane);
    int layout = open("stock.rxt", 2);
    std::vector<char> buffer(plane + 1);
    int written = rle_pack(layout, work, buffer.data(), plane);

    // The header is the three letters and a NUL. The NUL is added separately because a string made
    // from a literal would stop at it.
    std::string expected = std::string("RLE", 3) + '\0';
    auto run = [&](char value, int count) {
        // A run is a value and a count byte, so longer runs are split at 255. The loop leaves a
        // run of exactly 255 as one pair and never produces a count of 0.
        for (; count > 255; count -= 255) expected += std::string{value, '\xff'};
        expected += std::string{value, static_cast<char>(count)};
    };
    // The first run is the whole first line of 80 blanks plus the two in front of the text.
    run(' ', 82);
    for (char c : std::string("Stock")) run(c, 1);
    run(' ', 1);
    for (char c : std::string("Items")) run(c, 1);
    // 82 + 5 + 1 + 5 = 93 characters are done, which leaves 1747 blanks: six pairs of 255 and one
    // of 217.
    run(' ', plane - 93);
    run('\x01', plane);
    // The result includes the header: 4 bytes and 27 pairs make 58.
    EXPECT_EQ(written, static_cast<int>(expected.size()));
    EXPECT_EQ(dir.read("stock.rxt"), expected);

    int reload = open("reload.tmp", plane);
    EXPECT_EQ(rle_unpack(layout, reload, plane), 1);
    EXPECT_EQ(dir.read("reload.tmp"), page_file());
}

TEST_F(RleFiles, APackedFileWherePlainBelongsIsRefusedWithItsMessage)
{
    dir.write("stock.rxt", std::string("RLE\0 \x50", 6));
    // This text shares its first three letters with the header and has a blank where the NUL would
    // be, so all four bytes must be compared.
    dir.write("plain.rxt", "RLE REPORT");
    dir.write("empty.rxt", "");
    int packed = open("stock.rxt", 2);
    int plain = open("plain.rxt", 2);
    int empty = open("empty.rxt", 2);

    testing::internal::CaptureStderr();
    EXPECT_EQ(rle_check(packed), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("File IS Compressed !\n"), std::string::npos);

    testing::internal::CaptureStderr();
    EXPECT_EQ(rle_check(plain), 1);
    // The three results are kept apart: -1 for a packed file, 1 for a plain one and 0 for an empty
    // one, the last two without a message.
    EXPECT_EQ(rle_check(empty), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(RleFiles, ExpandingAPlainFileIsRefusedAndWritesNothing)
{
    dir.write("plain.rxt", "RLE REPORT");
    int plain = open("plain.rxt", 2);
    int work = open("page.tmp", plane);
    testing::internal::CaptureStderr();
    EXPECT_EQ(rle_unpack(plain, work, plane), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("File NOT Compressed"), std::string::npos);
    // The header is checked before anything is written, so the target stays empty.
    EXPECT_EQ(dir.read("page.tmp"), "");

    int empty = open("empty.rxt", 2);
    // An empty input has its own result, -2, while a plain file gives -1.
    EXPECT_EQ(rle_unpack(empty, work, plane), -2);
    // The target comes first, so the empty file is the input here. It is refused with -1, and the
    // null buffer does not matter.
    EXPECT_EQ(rle_pack(work, empty, nullptr, plane), -1);
    EXPECT_EQ(dir.read("page.tmp"), "");
}
