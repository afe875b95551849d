// db_next and db_prev under the exact key modes, over a key of two segments:
// a step to another key value gives the caller's record back and answers
// "no more matches"; db_unique asks about a key value without moving it.
#include "tests/runtime/db/db_fixture.h"

using namespace db_test;

namespace {

const std::vector<std::string> bolts = {
    bytes_of({"BOLT", 1, 10}), bytes_of({"BOLT", 2, 20}), bytes_of({"NUT", 1, 30}), bytes_of({"BOLT", 3, 40}),
    bytes_of({"BOLT", 1, 50}),
};

class KeyModes : public DbTest {
protected:
    int open_bolts(int key, int mode, const part &target)
    {
        write_parts(bolts);
        int d = open_parts();
        db_key(d, key, mode, 0);
        rec = bytes_of(target);
        EXPECT_EQ(db_find(d, buf()), 0);
        return d;
    }
};

TEST_F(KeyModes, ExactModeStopsWhereTheWholeKeyChangesWithoutAMessage)
{
    int d = open_bolts(by_name_qty, DB_EXACT, {"BOLT", 1});
    EXPECT_EQ(rec, bolts[0]);
    db_quiet = 0;   // -11 comes without a box
    EXPECT_EQ(db_next(d, buf()), DB_NO_MATCH);
    EXPECT_EQ(rec, bolts[0]);   // given back as it was before the step
}

TEST_F(KeyModes, PartialModeComparesAllButTheLastSegment)
{
    int d = open_bolts(by_name_qty, DB_PARTIAL, {"BOLT", 1});
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(rec, bolts[1]);
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(rec, bolts[3]);   // the driver itself passes over NUT
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(rec, bolts[4]);
    EXPECT_EQ(db_next(d, buf()), DB_NO_MORE);
    EXPECT_EQ(rec, bolts[4]);
    // prev is not held to segment 0 by the driver: the layer stops it at NUT.
    EXPECT_EQ(db_prev(d, buf()), 0);
    EXPECT_EQ(rec, bolts[3]);
    EXPECT_EQ(db_prev(d, buf()), DB_NO_MATCH);
    EXPECT_EQ(rec, bolts[3]);
}

TEST_F(KeyModes, TheSegmentsAreTakenInTheKeysOrder)
{
    // qty first: the driver keeps to qty 1, the layer compares qty and name.
    int d = open_bolts(by_qty_name, DB_PARTIAL, {"BOLT", 1});
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(rec, bolts[2]);   // NUT, qty 1
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(rec, bolts[4]);

    d = open_bolts(by_qty_name, DB_EXACT, {"BOLT", 1});
    EXPECT_EQ(db_next(d, buf()), DB_NO_MATCH);
    EXPECT_EQ(rec, bolts[0]);
}

TEST_F(KeyModes, AtLeastModeWalksWithoutComparing)
{
    int d = open_bolts(by_name_qty, DB_AT_LEAST, {"BOLT", 1});
    for (int n = 1; n < 5; ++n) {
        EXPECT_EQ(db_next(d, buf()), 0);
        EXPECT_EQ(rec, bolts[n]);
    }
}

TEST_F(KeyModes, UniqueTellsWhetherAKeyValueIsTaken)
{
    write_parts(bolts);
    int d = open_parts();
    db_key(d, by_name, DB_AT_LEAST, 3);
    const std::string taken = bytes_of({"X", 0, 30});
    rec = taken;
    EXPECT_EQ(db_unique(d, by_id, buf()), DB_EXISTS);
    EXPECT_EQ(rec, taken);   // the record found does not reach the caller
    EXPECT_EQ(db_files[d].mode, DB_AT_LEAST);
    EXPECT_EQ(db_files[d].key, by_id - 1);
    EXPECT_EQ(db_files[d].retries, 0);

    rec = bytes_of({"X", 0, 31});
    EXPECT_EQ(db_unique(d, by_id, buf()), 0);
    rec = bytes_of({"NUT"});
    EXPECT_EQ(db_unique(d, by_name, buf()), DB_EXISTS);
    rec = bytes_of({"NU"});
    EXPECT_EQ(db_unique(d, by_name, buf()), 0);   // exact, not "at least"
}

TEST_F(KeyModes, UniqueRunsTheAfterHookOnlyWhenTheValueIsTaken)
{
    int d = open_fake();
    fake_driver::reset();
    fake_driver::answers["find"] = {0, DB_NOT_FOUND};
    EXPECT_EQ(db_unique(d, 1, buf()), DB_EXISTS);
    EXPECT_EQ(db_unique(d, 1, buf()), 0);
    EXPECT_EQ(fake_driver::log, (std::vector<std::string>{"select_key", "find", "after", "select_key", "find"}));
    // A find that fails proves nothing: its code is passed on.
    fake_driver::answers["find"] = {-44};
    EXPECT_EQ(db_unique(d, 1, buf()), -44);
}

TEST_F(KeyModes, AStepAwayFromTheKeyRereadsTheRecordItGivesBack)
{
    int d = open_fake();
    db_key(d, by_name, DB_EXACT, 0);
    fake_driver::reset();
    // The stand-in's next leaves the buffer alone, so the key never changes.
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(fake_driver::log, std::vector<std::string>{"next"});

    db_drivers[fake_slot].next = [](int, void *b) {
        static_cast<char *>(b)[0] = 'Z';
        return fake_driver::answer("next");
    };
    rec = bytes_of({"BOLT"});
    fake_driver::reset();
    EXPECT_EQ(db_next(d, buf()), DB_NO_MATCH);
    EXPECT_EQ(fake_driver::log, (std::vector<std::string>{"next", "after", "reread"}));
    EXPECT_EQ(name_in(rec), "BOLT");
    fake_driver::answers["reread"] = {-60};
    EXPECT_EQ(db_next(d, buf()), -60);
}

}
