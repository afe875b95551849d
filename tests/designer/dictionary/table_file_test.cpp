// Reading the table file and the element dictionary.
#include "tests/designer/dictionary/dictionary_fixture.h"
#include "designer/dictionary/eltrec.h"
#include "model/records/text_field.h"

#include <array>

namespace {

using namespace designer;
using namespace dict_files;

TEST(TableRecords, FieldsComeFromTheirOffsets)
{
    // The 16 letters are cut to 14 by table_file and fill the field to its end. The id 70000 needs
    // more than 16 bits; a two-byte read would give 4464.
    const bytes b = table_file("abcdefghijklmnop", {{.id = 70000, .occurrences = 3, .prompt = "Customer Name",
                                                     .key_type = 'U', .segments = '2', .segment_ids = {5, 6}}});
    std::array<std::uint8_t, tblrec_size> r0{}, r1{};
    std::copy_n(b.begin(), 78, r0.begin());
    std::copy_n(b.begin() + 78, 78, r1.begin());
    const tbl_head h = decode_tbl_head(r0);
    EXPECT_EQ(h.dict_name, "abcdefghijklmn");   // 14 characters, taken whole
    EXPECT_EQ(h.count, 1);
    tblrec t{};
    decode(r1, t);
    // The row's own id comes first, then its two segments; the two unused places are zero.
    EXPECT_EQ(t.element_id, (std::array<std::int32_t, 5>{70000, 5, 6, 0, 0}));
    EXPECT_EQ(t.occurrences, 3);
    EXPECT_EQ(text(t.prompt), "Customer Name");
    EXPECT_EQ(t.key_type, 'U');
    EXPECT_EQ(t.segments, '2');
}

TEST(ElementRecords, CodecMatchesTheStoredBytesBothWays)
{
    // The negative id shows that the sign survives all four bytes.
    const bytes b = element_record({.id = -2, .name = "CUSTNO", .type = 'N', .mask = "zzz9", .desc = "Number"});
    std::array<std::uint8_t, eltrec_size> in{};
    std::copy(b.begin(), b.end(), in.begin());
    eltrec r{};
    decode(in, r);
    EXPECT_EQ(text(r.elename), "CUSTNO");
    EXPECT_EQ(text(r.eledesc), "Number");
    EXPECT_EQ(r.eletype, 'N');
    EXPECT_EQ(text(r.elelength), "10");
    EXPECT_EQ(text(r.elemask), "zzz9");
    EXPECT_EQ(r.elehelp, 'N');
    EXPECT_EQ(text(r.eletext), "ab");
    EXPECT_EQ(r.elementid, -2);
    EXPECT_EQ(r.eledelete, ' ');
    std::array<std::uint8_t, eltrec_size> out{};
    encode(r, out);
    // Compares the whole record, so the zeros behind each text have to come back as well.
    EXPECT_TRUE(std::equal(out.begin(), out.end(), b.begin()));
}

class TableFile : public DictionaryTest {};

TEST_F(TableFile, AnEmptyNameOpensNothingAndKeepsTheHandle)
{
    int handle = 77;
    // An empty name returns 0 and does not touch the handle, whereas a missing table returns 1 and
    // makes it negative.
    EXPECT_EQ(open_tbl("", &handle), 0);
    EXPECT_EQ(handle, 77);
}

TEST_F(TableFile, AMissingTableLeavesTheHandleNegative)
{
    int handle = 77;
    // The result is 1 here as well, so a caller has to look at the handle to learn whether the
    // table was opened.
    EXPECT_EQ(open_tbl("nosuch", &handle), 1);
    EXPECT_LT(handle, 0);
}

TEST_F(TableFile, ATableIsReadFromTheRecordsDirectory)
{
    write(records("cust.tbl"), table_file("custdict", {{.id = 1, .prompt = "First"}, {.id = 2, .prompt = "Second"}}));
    int handle = -1;
    ASSERT_EQ(open_tbl("CUST", &handle), 1);   // DOS names: any case
    ASSERT_GE(handle, 0);
    EXPECT_EQ(read_tbl_head(handle).dict_name, "custdict");
    EXPECT_EQ(read_tbl_head(handle).count, 2);
    // Rows are counted from 1, so 2 is the second row after the head.
    EXPECT_EQ(text(read_tblrec(handle, 2).prompt), "Second");
    // The closing call gives back -1, which can be stored straight into the handle.
    EXPECT_EQ(close_tbl(handle), -1);
}

TEST_F(TableFile, ANameWithAPathNamesOnlyItsFile)
{
    write(records("cust.tbl"), table_file("d", {}));
    int handle = -1;
    // The path is dropped and cust.tbl is still found in the records directory. A table without
    // rows is enough to show it.
    ASSERT_EQ(open_tbl("../../cust", &handle), 1);
    EXPECT_GE(handle, 0);
    close_tbl(handle);
}

TEST_F(TableFile, ElementsAreFoundByTheirId)
{
    // The file name uses all 14 characters that a table head can hold for its dictionary.
    write(records("abcdefghijklmn.elt"),
          dictionary({{.id = 10, .name = "FIRST"}, {.id = 70000, .name = "BIGID", .type = 'L', .mask = "zz9"}}));
    // find_elt takes no handle: it searches the dictionary in elt_db, which therefore has to be
    // set first, and leaves the record it finds in elt_buf.
    elt_db = open_elt("abcdefghijklmn");
    ASSERT_GE(elt_db, 0);
    EXPECT_EQ(find_elt(70000), 1);
    EXPECT_EQ(text(elt_buf.elename), "BIGID");
    EXPECT_EQ(text(elt_buf.elemask), "zz9");
    // Goes back to an earlier record, so the search must not depend on where the last one ended.
    EXPECT_EQ(find_elt(10), 1);
    EXPECT_EQ(text(elt_buf.elename), "FIRST");
    EXPECT_EQ(close_elt(elt_db), -1);
}

TEST_F(TableFile, AMissingElementIsReported)
{
    write(records("d.elt"), dictionary({{.id = 10, .name = "FIRST"}}));
    elt_db = open_elt("d");
    ASSERT_GE(elt_db, 0);
    // With no key waiting the call throws while the message is up, so the text can be checked. The
    // second try has its Enter and returns 0.
    EXPECT_THROW(find_elt(99), testing_support::script_used_up);
    EXPECT_TRUE(screen_shows("Element 99 not found"));
    testing_support::type("<Enter>");
    EXPECT_EQ(find_elt(99), 0);
}

TEST_F(TableFile, AMissingDictionaryFailsAndIsNotCreated)
{
    // The directory has to exist; otherwise the file could not have been created anyway and the
    // check below would prove nothing.
    std::filesystem::create_directories(dir_.path / "records");
    EXPECT_LT(open_elt("gone"), 0);
    EXPECT_FALSE(std::filesystem::exists(records("gone.elt")));
    // Closing a dictionary that was never opened is accepted and gives -1 again.
    EXPECT_EQ(close_elt(-1), -1);
}

}
