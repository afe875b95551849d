// The definition file and the other files of one definition: what is read,
// what is written byte by byte, and what goes when a definition is dropped.
#include "tests/support/kinds/test_kinds.h"
#include "tests/designer/definition/definition_fixture.h"

#include <cstdio>

namespace {
// The header check is tested on plain structures; the other tests work on real files in a
// temporary directory and compare names and bytes. A definition file is a row of 480-byte records
// with the header as record 0. Opening, creating, releasing and dropping differ in what they leave
// on disk: opening makes nothing, creating keeps old contents, releasing closes the files but
// keeps them, and dropping deletes them. The loaded definition lives in globals (def_fd,
// cnv.page_fd, def_flags and lst_tab), which the last two tests check.
const designer_kind test_kind = [] {
    designer_kind k = testing_support::report_test_kind();
    k.front_macro = "$G$"; k.menu_letters = ""; k.table_extra_lines = false;
    return k;
}();
const bool kind_installed = testing_support::test_kind_override(test_kind);
}

namespace {

using namespace designer;
using namespace definition_test;
using testing_support::screens_at_waits;
using testing_support::type;

// An empty refusal means that the definition opens.
struct size_case {
    int version, made_rows, made_cols, rows, cols;
    const char *refusal;
};

// Created sizes of 0 take the screen's; a 24-row definition opens on 25 rows.
TEST(HeaderCheck, VersionAndScreenSizeDecideWhetherADefinitionOpens)
{
    // Only versions 0 and 20 pass; 19 and 21 are both refused, whatever the sizes. The one row of
    // tolerance goes one way: 24 rows open on 25, but 25 do not open on 24, and the columns must
    // match.
    const size_case cases[] = {
        {20, 24, 80, 24, 80, ""},
        {0, 0, 0, 24, 80, ""},
        {0, 0, 0, 43, 132, ""},
        {20, 24, 80, 25, 80, ""},
        {20, 25, 80, 24, 80, "Program was created 25 by 80.  Current settings 24 by 80"},
        {20, 24, 132, 24, 80, "Program was created 24 by 132.  Current settings 24 by 80"},
        {20, 24, 80, 25, 132, "Program was created 24 by 80.  Current settings 25 by 132"},
        {19, 24, 80, 24, 80, "File is Not in v 2.2 Format, please convert"},
        {21, 0, 0, 24, 80, "File is Not in v 2.2 Format, please convert"},
    };
    for (const auto &c : cases) {
        // A fresh header for each case, because hdr_refusal fills in missing values in the header
        // it is given.
        defhdr h{};
        h.version = static_cast<std::int16_t>(c.version);
        h.screen_rows = static_cast<std::int16_t>(c.made_rows);
        h.screen_cols = static_cast<std::int16_t>(c.made_cols);
        EXPECT_EQ(hdr_refusal(h, c.rows, c.cols), c.refusal) << c.version << " " << c.made_rows << "x" << c.made_cols;
    }
}

TEST(HeaderCheck, AVersion0HeaderWithoutSizesTakesVersion20AndTheScreen)
{
    defhdr h{};
    EXPECT_EQ(hdr_refusal(h, 24, 80), "");
    // The defaults are written into the caller's header, so a later save would store them.
    EXPECT_EQ(h.version, 20);
    EXPECT_EQ(h.screen_rows, 24);
    EXPECT_EQ(h.screen_cols, 80);
}

using DefFile = DefinitionTest;

TEST_F(DefFile, OpeningNeedsANameAndAnExistingFile)
{
    int fd = -1;
    EXPECT_EQ(open_def_file("", &fd), 0);
    EXPECT_EQ(open_def_file("stock", &fd), 0);
    // A failed open must leave the descriptor negative.
    EXPECT_LT(fd, 0);
    EXPECT_EQ(on_disk(), names{});   // opening never creates
    dir.write("stock.rpt", std::string(480, '\0'));
    EXPECT_EQ(open_def_file("stock", &fd), 1);
    EXPECT_GE(fd, 0);
    // -1 is the normal result here, the same value def_fd holds once its file is closed.
    EXPECT_EQ(close_def_file(fd), -1);
}

TEST_F(DefFile, ANameFromOutsideStaysInTheDefinitionDirectory)
{
    int fd = -1;
    // The leading directories are dropped from the name, leaving evil.rpt in the definition
    // directory.
    ASSERT_EQ(create_def_file("../../evil", &fd), 1);
    close_def_file(fd);
    EXPECT_EQ(on_disk(), names{"evil.rpt"});
}

TEST_F(DefFile, CreatingKeepsWhatAnExistingFileHolds)
{
    // Two records of filler; a create that truncated the file would lose them.
    dir.write("stock.rpt", std::string(960, 'x'));
    int fd = -1;
    ASSERT_EQ(create_def_file("stock", &fd), 1);
    close_def_file(fd);
    EXPECT_EQ(dir.read("stock.rpt"), std::string(960, 'x'));
}

TEST_F(DefFile, TheHeaderIsRecord0ByteForByte)
{
    std::string bytes(480, '\0');
    bytes.replace(0, 2, i16(20));
    bytes.replace(2, 2, i16(1));
    bytes.replace(4, 2, i16(3));          // list 0: three records
    // The starts lie 40 bytes after the counts at offset 4, which leaves room for 20 two-byte
    // counts.
    bytes.replace(44, 2, i16(1));         // from record 1
    bytes.replace(215, 6, std::string("stock\0", 6));
    bytes.replace(302, 2, i16(66));
    bytes.replace(304, 2, i16(132));
    bytes.replace(316, 2, i16(24));
    bytes.replace(318, 2, i16(80));
    // Three records of filler, matching the count of list 0, show whether writing the header
    // touches what follows it.
    dir.write("stock.rpt", bytes + std::string(3 * 480, 'e'));

    int fd = -1;
    ASSERT_EQ(open_def_file("stock", &fd), 1);
    defhdr h{};
    read_def_hdr(fd, h);
    EXPECT_EQ(h.version, 20);
    EXPECT_EQ(h.count[0], 3);
    EXPECT_EQ(h.first[0], 1);
    EXPECT_STREQ(h.table.data(), "stock");
    EXPECT_EQ(h.length, 66);
    EXPECT_EQ(h.width, 132);
    EXPECT_EQ(h.screen_rows, 24);

    // One changed field: only the two bytes at 304 may differ afterwards, and the header bytes
    // that are not checked by name must survive the round trip.
    h.width = 80;
    write_def_hdr(fd, h);
    close_def_file(fd);
    std::string expected = bytes;
    expected.replace(304, 2, i16(80));
    EXPECT_EQ(dir.read("stock.rpt"), expected + std::string(3 * 480, 'e'));
}

TEST_F(DefFile, DroppingADefinitionDeletesItsOwnFilesOnly)
{
    // The numbered .tmp file goes with the definition although its name does not contain "stock";
    // stock.bak stays although its name does.
    for (const char *f : {"stock.rpt", "stock.co", "stock.rxt", "101500.tmp", "stock.bak", "other.rpt", "other.rxt"})
        dir.write(f, "x");
    del_def_set("stock");
    EXPECT_EQ(on_disk(), (names{"stock.bak", "other.rpt", "other.rxt"}));
}

TEST_F(DefFile, DroppingTheLoadedNewDefinitionClosesAndDeletesItsFiles)
{
    load_stock({"QTY"});
    // Adds the flag to those already set; the cast is needed because the OR yields an int.
    def_flags = static_cast<std::int16_t>(def_flags | def_new);
    // Without a name it works on the loaded definition, so its open files have to be closed as
    // well as deleted.
    del_def_set();
    EXPECT_EQ(def_fd, -1);
    EXPECT_EQ(cnv.page_fd, -1);
    EXPECT_EQ(on_disk(), names{});
}

TEST_F(DefFile, ReleasingEmptiesEveryListAndClosesTheFiles)
{
    load_stock({"QTY", "PRICE"});
    release_def();
    release_def();   // twice is harmless
    for (int n = 0; n < LST_COUNT; ++n) {
        EXPECT_EQ(lst_tab[n].head, nullptr) << n;
        EXPECT_EQ(lst_tab[n].in_use, 1) << n;   // set up again for the next definition
    }
    EXPECT_EQ(def_fd, -1);
    EXPECT_EQ(cnv.page_fd, -1);
    // Only the loaded bit is tested; other flags may remain.
    EXPECT_EQ(def_flags & def_loaded, 0);
    // Releasing frees memory and descriptors only; all three files stay on disk, the .tmp one
    // included.
    EXPECT_EQ(on_disk(), (names{"stock.rpt", "101500.tmp", "stock.rxt"}));
}

}
