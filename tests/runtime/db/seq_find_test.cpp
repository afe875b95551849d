// The sequential driver's find: segment 0 of the current key, compared as its
// field's type says, against records in file order (not in key order).
#include "tests/runtime/db/db_fixture.h"

using namespace db_test;

namespace {

const std::vector<std::string> fruit = {
    bytes_of({"PEAR", 5, 300, 2.5f, 10.0}),
    bytes_of({"APPLE", -3, -7, 0.5f, -1.25}),
    bytes_of({"PLUM", 40, 70000, 9.75f, 1e6}),
    deleted,
    bytes_of({"APPLESAU", 7, 12, 1.0f, 3.0}),   // a name that fills its 8 bytes
};

constexpr int not_found = -1;

struct find_case {
    int key;
    int mode;
    part target;
    int record;   // the record found, or not_found
};

const find_case find_cases[] = {
    // At least the target: the first such record in the file, however far above it is.
    {by_name, DB_AT_LEAST, {""}, 0},
    {by_name, DB_AT_LEAST, {"APPLE"}, 0},
    {by_name, DB_AT_LEAST, {"PEACH"}, 0},
    {by_name, DB_AT_LEAST, {"PLUM"}, 2},
    {by_name, DB_AT_LEAST, {"PLUMS"}, not_found},
    {by_name, DB_AT_LEAST, {"Q"}, not_found},
    {by_qty, DB_AT_LEAST, {"", 6}, 2},       // -3 is below 6, not 65533
    {by_qty, DB_AT_LEAST, {"", -5}, 0},
    {by_qty, DB_AT_LEAST, {"", 41}, not_found},
    {by_id, DB_AT_LEAST, {"", 0, 301}, 2},   // -7 is below 301
    {by_id, DB_AT_LEAST, {"", 0, -8}, 0},
    {by_id, DB_AT_LEAST, {"", 0, 70001}, not_found},
    {by_rate, DB_AT_LEAST, {"", 0, 0, 3.0f}, 2},
    {by_rate, DB_AT_LEAST, {"", 0, 0, 0.5f}, 0},
    {by_rate, DB_AT_LEAST, {"", 0, 0, 10.0f}, not_found},
    {by_price, DB_AT_LEAST, {"", 0, 0, 0, 20.0}, 2},
    {by_price, DB_AT_LEAST, {"", 0, 0, 0, -2.0}, 0},
    {by_price, DB_AT_LEAST, {"", 0, 0, 0, 2e6}, not_found},
    {by_spare, DB_AT_LEAST, {""}, not_found},   // a type that has no order passes nothing
    // Exact: the same value; text up to its NUL within the segment.
    {by_name, DB_EXACT, {"APPLE"}, 1},
    {by_name, DB_EXACT, {"APPLES"}, not_found},
    {by_name, DB_EXACT, {"APPLESAU"}, 4},
    {by_name, DB_EXACT, {""}, 3},            // the deleted record's empty name
    {by_qty, DB_EXACT, {"", 40}, 2},
    {by_id, DB_EXACT, {"", 0, -7}, 1},
    {by_price, DB_EXACT, {"", 0, 0, 0, 1e6}, 2},
    {by_spare, DB_EXACT, {"PEAR"}, 0},       // two zero bytes, as in every record
    // The sequential driver compares segment 0 only, whatever the mode.
    {by_name_qty, DB_EXACT, {"PLUM", 1}, 2},
    {by_name_qty, DB_PARTIAL, {"PLUM", 1}, 2},
    {by_name_qty, DB_AT_LEAST, {"PLUM", 99}, 2},
};

using Find = DbTest;

TEST_F(Find, TheFirstRecordInTheFileThatPassesTheKeyTest)
{
    write_parts(fruit);
    int d = open_parts();
    for (const find_case &c : find_cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " mode " << c.mode << " target " << c.target.name
                                        << "/" << c.target.qty << "/" << c.target.id << "/" << c.target.rate << "/"
                                        << c.target.price);
        ASSERT_EQ(db_key(d, c.key, c.mode, 0), 0);
        const std::string target = bytes_of(c.target);
        rec = target;
        if (c.record == not_found) {
            EXPECT_EQ(db_find(d, buf()), DB_NOT_FOUND);
            EXPECT_EQ(rec, target);   // the caller's buffer is left alone
        } else {
            EXPECT_EQ(db_find(d, buf()), 0);
            EXPECT_EQ(rec, fruit[c.record]);
        }
    }
}

TEST_F(Find, AnEmptyTextTargetFindsRecordZeroEvenWhenDeleted)
{
    write_parts({deleted, fruit[0]});
    int d = open_parts();
    rec = bytes_of({""});
    EXPECT_EQ(db_find(d, buf()), 0);   // key 1, mode 0 after open
    EXPECT_EQ(rec, deleted);
}

TEST_F(Find, TheRecordFoundBecomesCurrent)
{
    write_parts(fruit);
    int d = open_parts();
    db_key(d, by_name, DB_EXACT, 0);
    rec = bytes_of({"PLUM"});
    ASSERT_EQ(db_find(d, buf()), 0);
    db_key(d, by_name, DB_AT_LEAST, 0);
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(rec, fruit[4]);   // past the deleted record 3
    EXPECT_EQ(db_prev(d, buf()), 0);
    EXPECT_EQ(rec, fruit[2]);

    rec = bytes_of({"APPLE"});
    db_key(d, by_name, DB_EXACT, 0);
    ASSERT_EQ(db_find(d, buf()), 0);
    std::string changed = bytes_of({"APPLE", 99});
    EXPECT_EQ(db_upd(d, changed.data()), 0);
    EXPECT_EQ(dir.read("parts.dat").substr(part_len, part_len), changed);
}

TEST_F(Find, NextInAnExactModeStaysWithTheSameSegmentZero)
{
    const std::vector<std::string> bolts = {bytes_of({"BOLT", 1}), bytes_of({"NUT", 1}), deleted,
                                            bytes_of({"BOLT", 2}), bytes_of({"NUTS", 3})};
    write_parts(bolts);
    int d = open_parts();
    db_key(d, by_name, DB_EXACT, 0);
    rec = bytes_of({"NUT"});
    ASSERT_EQ(db_find(d, buf()), 0);
    EXPECT_EQ(rec, bolts[1]);
    EXPECT_EQ(db_next(d, buf()), DB_NO_MORE);   // "NUTS" is another name
    EXPECT_EQ(rec, bolts[1]);
    db_key(d, by_name, DB_AT_LEAST, 0);
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(rec, bolts[3]);
}

TEST_F(Find, WithoutAKeyNothingIsFound)
{
    write_parts(fruit);
    int d = db_open((dir / "parts.dat").c_str(), part_len, nullptr, part_fields, 0, 1);
    EXPECT_EQ(db_find(d, buf()), DB_NOT_FOUND);
    EXPECT_EQ(db_first(d, buf()), 0);
    db_close(d);
    d = open_parts();
    EXPECT_EQ(db_key(d, 9, DB_EXACT, 0), 0);   // past the key table
    EXPECT_EQ(db_find(d, buf()), DB_NOT_FOUND);
    EXPECT_EQ(db_key(d, 0, DB_EXACT, 0), 0);
    EXPECT_EQ(db_find(d, buf()), DB_NOT_FOUND);
}

}
