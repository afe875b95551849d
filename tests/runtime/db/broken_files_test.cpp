// Files and descriptors that are not what they should be: a last record cut
// short, files that cannot be opened, a full disk, key tables that point past
// the record, and reads on a descriptor already closed.
#include "tests/runtime/db/db_fixture.h"

using namespace db_test;

namespace {

// Feeds damaged files and bad arguments to the db functions over the sequential driver, then
// checks the returned codes, the caller's buffer and the bytes on disk. Where a test needs data it
// writes 28-byte records, whole or cut, and opens them. The buffer rec works both ways: db_find
// takes the wanted key from it, and a successful read fills it. The fixture sets db_quiet to 1,
// yet a failed open still shows its box, which needs a key typed beforehand.
const std::string A = bytes_of({"APPLE", 1}), B = bytes_of({"BANANA", 2}), C = bytes_of({"CHERRY", 3});

using Broken = DbTest;

TEST_F(Broken, ALastRecordCutShortIsTheEndOfTheFile)
{
    // Ten bytes still hold CHERRY's whole name and qty, so a search that looked at the cut record
    // would match it below.
    const std::string cut = C.substr(0, 10);
    write_parts({A, B, cut});
    int d = open_parts();
    EXPECT_EQ(db_first(d, buf()), 0);
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(db_next(d, buf()), DB_NO_MORE);
    EXPECT_EQ(rec, B);
    // The file has 28 + 28 + 10 = 66 bytes. The last whole record starts at 28, not at 66 - 28 =
    // 38.
    EXPECT_EQ(db_last(d, buf()), 0);
    EXPECT_EQ(rec, B);   // a whole record, not the bytes that straddle B and the cut one
    db_key(d, by_name, DB_EXACT, 0);
    rec = bytes_of({"CHERRY"});
    EXPECT_EQ(db_find(d, buf()), DB_NOT_FOUND);

    // The file is rewritten under the open descriptor and now holds no whole record at all.
    write_parts({cut});
    EXPECT_EQ(db_first(d, buf()), DB_NO_MORE);
    EXPECT_EQ(db_last(d, buf()), DB_NO_MORE);
}

TEST_F(Broken, AnAddAfterACutRecordStartsOnARecordBoundary)
{
    const std::string cut = C.substr(0, 10);
    write_parts({A, cut});
    int d = open_parts();
    std::string added = B;
    EXPECT_EQ(db_add(d, added.data()), 0);
    // The cut record is filled with zeros up to byte 28 and B follows it. Written at byte 38
    // instead, B and any record after it would lie off the 28-byte grid.
    EXPECT_EQ(dir.read("parts.dat"), file_of({A, cut + std::string(part_len - 10, '\0'), B}));
    EXPECT_EQ(db_last(d, buf()), 0);
    EXPECT_EQ(rec, B);
}

TEST_F(Broken, AFileThatCannotBeOpenedIsShownEvenWhenQuiet)
{
    const std::string name = dir / "nodir/parts.dat";
    // Answers the box in advance. With no key queued the wait throws script_used_up, which is what
    // shows_box relies on below.
    testing_support::type("<Enter>");
    EXPECT_EQ(db_open(name.c_str(), part_len, part_keys, part_fields, 0, 1), DB_ERROR);
    EXPECT_FALSE(db_files[0].in_use);   // free for the next file

    std::filesystem::create_directory(dir.path / "adir");
    testing_support::type("<Enter>");
    EXPECT_EQ(db_open((dir / "adir").c_str(), part_len, part_keys, part_fields, 0, 1), DB_ERROR);

    shows_box([&] { db_open(name.c_str(), part_len, part_keys, part_fields, 0, 1); });
    EXPECT_TRUE(screen_shows("│ File " + name + " does not exist"));
}

TEST_F(Broken, ARecordLengthOfNothingIsRefused)
{
    for (int reclen : {0, -28, 70000})
        EXPECT_EQ(db_open((dir / "parts.dat").c_str(), reclen, part_keys, part_fields, 0, 1), DB_ERROR) << reclen;
    // Nothing in this test writes parts.dat, so finding it would mean the open had created it
    // before refusing the length.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "parts.dat"));
}

TEST_F(Broken, AFullDiskFailsTheWrite)
{
    // This Linux device opens normally but fails each write with "no space left", so the error has
    // to come from db_add.
    int d = db_open("/dev/full", part_len, part_keys, part_fields, 0, 1);
    ASSERT_GE(d, 0);
    EXPECT_EQ(db_add(d, buf()), DB_ERROR);
}

TEST_F(Broken, ReadsOnAClosedDescriptorEndTheProgram)
{
    write_parts({A});
    int d = open_parts();
    db_close(d);
    // EXPECT_EXIT runs the call in a child process, so the exit ends only the child and the loop
    // goes on. The pattern is matched against its stderr.
    for (auto op : {db_find, db_first, db_last, db_next, db_prev})
        EXPECT_EXIT(op(d, buf()), testing::ExitedWithCode(1), "^Invalid file descriptor in GET_REC\n$");
    // Writes have no file to write to.
    EXPECT_EQ(db_add(d, buf()), DB_ERROR);
    EXPECT_EQ(db_upd(d, buf()), DB_ERROR);
    EXPECT_EQ(db_del(d, buf()), DB_ERROR);
    EXPECT_EQ(dir.read("parts.dat"), A);
}

TEST_F(Broken, KeySegmentsPastTheRecordReadNothingBeyondIt)
{
    // After the segment count and a zero come the starts, lengths and field numbers. The first row
    // claims bytes 20 to 49 of a 28-byte record.
    static dbkey wild[] = {
        {1, 0, {20}, {30}, {0}},      // runs past the 28 bytes
        {1, 0, {40}, {8}, {0}},       // starts past them
        {1, 0, {-4}, {8}, {0}},
        {1, 0, {26}, {2}, {99}},      // a field number past the table
        {9, 0, {0}, {8}, {0}},        // more segments than a key has
        {-1, 0, {0}, {0}, {0}},
    };
    write_parts({A, B});
    int d = db_open((dir / "parts.dat").c_str(), part_len, wild, part_fields, 0, 1);
    // Key numbers start at 1, so 1 to 5 cover the five bad rows; the -1 row only ends the table.
    for (int key = 1; key <= 5; ++key)
        for (int mode : {DB_AT_LEAST, DB_EXACT, DB_PARTIAL}) {
            db_key(d, key, mode, 0);
            rec = B;
            int code = db_find(d, buf());
            EXPECT_TRUE(code == 0 || code == DB_NOT_FOUND) << key << " " << mode;
            db_first(d, buf());
            code = db_next(d, buf());
            EXPECT_TRUE(code == 0 || code == DB_NO_MORE || code == DB_NO_MATCH) << key << " " << mode;
        }
}

TEST_F(Broken, ANameLongerThanTheDescriptorHoldsStillOpensThatFile)
{
    const std::string name = dir / (std::string(60, 'l') + ".dat");
    dir.write(std::string(60, 'l') + ".dat", A);
    int d = db_open(name.c_str(), part_len, part_keys, part_fields, 0, 1);
    ASSERT_GE(d, 0);
    // The descriptor keeps a shortened name with its terminator, while the open itself must use
    // the full one, as the read below proves.
    EXPECT_EQ(std::string(db_files[d].name), name.substr(0, DB_NAME_LEN - 1));
    EXPECT_EQ(db_first(d, buf()), 0);
    EXPECT_EQ(rec, A);
    db_quiet = 0;
    shows_box([&] { db_status(d, DB_NO_MORE, "NEXT", nullptr); });
    // The box has to show the end of the full name, which the shortened copy lacks.
    EXPECT_TRUE(screen_shows(name.substr(name.size() - 20)));
}

}
