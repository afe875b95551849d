// The sequential driver's walks and writes over small record files: deleted
// records are skipped, the current record moves as first, last, next and prev
// say, and update and delete act on it.
#include "tests/runtime/db/db_fixture.h"

using namespace db_test;

namespace {

// Whole records as bytes, so that a buffer or a complete file can be compared in one go.
const std::string A = bytes_of({"APPLE", 1}), B = bytes_of({"BANANA", 2}), C = bytes_of({"CHERRY", 3}),
                  D = bytes_of({"DATE", 4});

using Walk = DbTest;

TEST_F(Walk, FirstNextAndPrevSkipDeletedRecords)
{
    write_parts({A, deleted, B, C, deleted});
    int d = open_parts();
    ASSERT_EQ(d, 0);
    // record is what the caller's buffer holds after the step. For a step that fails it is the
    // record read before, because a failed walk leaves the buffer alone.
    struct step { int (*op)(int, void *); int code; std::string record; };
    // The file holds A at 0, B at 2 and C at 3. The next that fails behind C leaves C current, so
    // the prev after it gives B and not C again.
    const step steps[] = {
        {db_first, 0, A}, {db_next, 0, B}, {db_next, 0, C}, {db_next, DB_NO_MORE, C},
        {db_prev, 0, B},  {db_prev, 0, A}, {db_prev, DB_NO_PRIOR, A},
        {db_next, 0, B},   // after "no prior records" the walk goes on from record 1
        {db_last, 0, C},  {db_prev, 0, B}, {db_first, 0, A},
    };
    int n = 0;
    for (const step &s : steps) {
        EXPECT_EQ(s.op(d, buf()), s.code) << "step " << n;
        EXPECT_EQ(name_in(rec), name_in(s.record)) << "step " << n;
        ++n;
    }
}

// A prev that fails on record 0 does not move in front of it: record 0 stays behind the walk and
// next gives record 1. That differs from a fresh open, where next gives record 0.
TEST_F(Walk, AfterAFailedPrevNextStartsAtRecordOne)
{
    write_parts({A, B, C});
    int d = open_parts();
    EXPECT_EQ(db_first(d, buf()), 0);
    EXPECT_EQ(db_prev(d, buf()), DB_NO_PRIOR);
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(rec, B);
    EXPECT_EQ(db_first(d, buf()), 0);
    EXPECT_EQ(rec, A);
}

TEST_F(Walk, RightAfterOpenNextGivesRecordZeroAndPrevHasNone)
{
    write_parts({A, B});
    int d = open_parts();
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(rec, A);
    // The next above made record 0 current; only a new open brings back the state without a
    // current record.
    db_close(d);
    d = open_parts();
    EXPECT_EQ(db_prev(d, buf()), DB_NO_PRIOR);
}

TEST_F(Walk, FirstOverADeletedRecordZeroGoesOnToTheNextRecord)
{
    write_parts({deleted, deleted, B});
    int d = open_parts();
    EXPECT_EQ(db_first(d, buf()), 0);
    EXPECT_EQ(rec, B);
    // Record 2 is current, and both records before it are deleted, so the walk back runs off the
    // start of the file.
    EXPECT_EQ(db_prev(d, buf()), DB_NO_PRIOR);
}

// Each operation has its own answer for having nothing to give: first, last and next say no more,
// prev says no prior, and find says not found.
TEST_F(Walk, AnEmptyFileHasNoRecords)
{
    write_parts({});
    int d = open_parts();
    EXPECT_EQ(db_first(d, buf()), DB_NO_MORE);
    EXPECT_EQ(db_last(d, buf()), DB_NO_MORE);
    EXPECT_EQ(db_next(d, buf()), DB_NO_MORE);
    EXPECT_EQ(db_prev(d, buf()), DB_NO_PRIOR);
    EXPECT_EQ(db_find(d, buf()), DB_NOT_FOUND);
    // The file is rewritten while d stays open. Records that are all deleted count as no records,
    // from either end.
    write_parts({deleted, deleted});
    EXPECT_EQ(db_first(d, buf()), DB_NO_MORE);
    EXPECT_EQ(db_last(d, buf()), DB_NO_MORE);
    EXPECT_EQ(rec, std::string(part_len, '\0'));   // nothing reached the caller
}

TEST_F(Walk, UpdateRewritesTheRecordThatLastGave)
{
    write_parts({A, B, C, deleted});
    int d = open_parts();
    // Last steps back over the deleted record 3 and makes record 2 current, so the update must
    // land there and not at the end of the file.
    EXPECT_EQ(db_last(d, buf()), 0);
    EXPECT_EQ(rec, C);
    rec = D;
    EXPECT_EQ(db_upd(d, buf()), 0);
    EXPECT_EQ(dir.read("parts.dat"), file_of({A, B, D, deleted}));
    // The update leaves the position on record 2, so prev gives record 1.
    EXPECT_EQ(db_prev(d, buf()), 0);
    EXPECT_EQ(rec, B);
}

// A deleted record keeps its place as zero bytes. The file does not shrink and the records behind
// it keep their numbers, which is why the later walks must step over it.
TEST_F(Walk, DeleteZeroesTheCurrentRecordAndFirstThenSkipsIt)
{
    write_parts({A, B, C});
    int d = open_parts();
    EXPECT_EQ(db_first(d, buf()), 0);
    EXPECT_EQ(db_del(d, buf()), 0);
    EXPECT_EQ(dir.read("parts.dat"), file_of({deleted, B, C}));
    EXPECT_EQ(db_first(d, buf()), 0);
    EXPECT_EQ(rec, B);
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(db_del(d, buf()), 0);
    EXPECT_EQ(dir.read("parts.dat"), file_of({deleted, B, deleted}));
    // The last record in the file is now a deleted one, so last has to go back to record 1.
    EXPECT_EQ(db_last(d, buf()), 0);
    EXPECT_EQ(rec, B);
}

TEST_F(Walk, AddAppendsAndLeavesTheCurrentRecord)
{
    write_parts({A, B});
    int d = open_parts();
    EXPECT_EQ(db_first(d, buf()), 0);
    // C is const and the call takes a plain void pointer, so it is given a copy.
    std::string added = C;
    EXPECT_EQ(db_add(d, added.data()), 0);
    EXPECT_EQ(dir.read("parts.dat"), file_of({A, B, C}));
    // Had the add made its new record current, this next would find no more records instead of B.
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(rec, B);
    EXPECT_EQ(db_next(d, buf()), 0);
    EXPECT_EQ(rec, C);
}

// An open alone makes no record current, so update and delete have no place to write to and answer
// DB_ERROR with the file unchanged.
TEST_F(Walk, WithoutACurrentRecordUpdateAndDeleteWriteNothing)
{
    write_parts({A, B});
    int d = open_parts();
    rec = C;
    EXPECT_EQ(db_upd(d, buf()), DB_ERROR);
    EXPECT_EQ(db_del(d, buf()), DB_ERROR);
    EXPECT_EQ(dir.read("parts.dat"), file_of({A, B}));
}

TEST_F(Walk, OpenMakesAMissingFileAndTheEmptyFlagStartsItAfresh)
{
    int d = open_parts("new.dat");
    ASSERT_GE(d, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "new.dat"));
    EXPECT_EQ(db_first(d, buf()), DB_NO_MORE);
    db_close(d);

    write_parts({A, B});
    d = open_parts("parts.dat", 1);   // the designers' flag changes nothing
    EXPECT_EQ(db_last(d, buf()), 0);
    EXPECT_EQ(rec, B);
    db_close(d);
    // DB_EMPTY cuts an existing file to no bytes, so the record added below becomes record 0.
    d = open_parts("parts.dat", DB_EMPTY);
    EXPECT_EQ(db_first(d, buf()), DB_NO_MORE);
    EXPECT_EQ(dir.read("parts.dat"), "");
    std::string added = C;
    EXPECT_EQ(db_add(d, added.data()), 0);
    EXPECT_EQ(dir.read("parts.dat"), C);
}

// Both descriptors have the same file open, and their calls are interleaved on purpose. With one
// shared position, the prev on d1 would start from the record 0 that d2 had just read and answer
// DB_NO_PRIOR instead of giving B.
TEST_F(Walk, EachDescriptorKeepsItsOwnCurrentRecord)
{
    write_parts({A, B, C});
    int d1 = open_parts(), d2 = open_parts();
    ASSERT_NE(d1, d2);
    std::string r2(part_len, '\0');
    EXPECT_EQ(db_last(d1, buf()), 0);
    EXPECT_EQ(db_first(d2, r2.data()), 0);
    EXPECT_EQ(db_prev(d1, buf()), 0);
    EXPECT_EQ(db_next(d2, r2.data()), 0);
    EXPECT_EQ(rec, B);
    EXPECT_EQ(r2, B);
    EXPECT_EQ(db_prev(d2, r2.data()), 0);
    EXPECT_EQ(r2, A);
}

}
