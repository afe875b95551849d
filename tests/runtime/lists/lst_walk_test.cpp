// Walking the current list with both cursors, walk_lst, and freeing.
#include "tests/runtime/lists/lists_fixture.h"

#include <utility>

using ListWalk = NumberedList;

namespace {

// Runs cursor A off the end, and the caller's next steps start from there.
std::vector<int> walk_a()
{
    std::vector<int> seen;
    for (void *r = first_lst(); r != nullptr; r = next_lst()) seen.push_back(*static_cast<int *>(r));
    return seen;
}

std::vector<int> walk_undeleted()
{
    std::vector<int> seen;
    for (void *r = first_undel_lst(); r != nullptr; r = next_undel_lst()) seen.push_back(*static_cast<int *>(r));
    return seen;
}

}

TEST_F(ListWalk, CursorAStopsAtBothEndsAndStaysThere)
{
    EXPECT_EQ(first_lst(), nullptr);
    fill({1, 2, 3});
    EXPECT_EQ(walk_a(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(next_lst(), nullptr);
    // Having run off the end, the cursor does not step back onto 3; only first_lst brings it back
    // into the list.
    EXPECT_EQ(prev_lst(), nullptr);

    EXPECT_EQ(value(first_lst()), 1);
    EXPECT_EQ(value(next_lst()), 2);
    EXPECT_EQ(value(prev_lst()), 1);
    EXPECT_EQ(prev_lst(), nullptr);
    EXPECT_EQ(next_lst(), nullptr);
}

TEST_F(ListWalk, UndeletedWalkSkipsEveryRunOfDeletedEntries)
{
    fill({1, 2, 3, 4, 5, 6, 7});
    // Leaves 2 and 5, with a deleted entry at the head, a run of two in the middle and a run of
    // two at the tail.
    for (int i : {0, 2, 3, 5, 6}) node_at(i)->deleted = 1;
    EXPECT_EQ(walk_undeleted(), (std::vector<int>{2, 5}));
    // Only deleted entries follow 5.
    EXPECT_EQ(value(first_undel_lst()), 2);
    EXPECT_EQ(value(next_undel_lst()), 5);
    EXPECT_EQ(next_undel_lst(), nullptr);
    EXPECT_EQ(next_undel_lst(), nullptr);

    // These are the two entries still left, so now the whole list is deleted and even the first
    // step finds nothing.
    for (int i : {1, 4}) node_at(i)->deleted = 1;
    EXPECT_EQ(first_undel_lst(), nullptr);
}

TEST_F(ListWalk, CursorBWalksInsideAWalkOfCursorA)
{
    fill({1, 2, 3});
    std::vector<std::pair<int, int>> pairs;
    // Cursor B starts over for each step of A, giving 3 x 3 pairs. With one shared cursor the
    // inner loop would use up the outer walk after the first round.
    for (void *a = first_lst(); a != nullptr; a = next_lst())
        for (void *b = scan_first_lst(); b != nullptr; b = scan_next_lst()) pairs.emplace_back(value(a), value(b));
    EXPECT_EQ(pairs.size(), 9u);
    EXPECT_EQ(pairs.back(), std::make_pair(3, 3));

    EXPECT_EQ(value(scan_first_lst()), 1);
    EXPECT_EQ(value(scan_next_lst()), 2);
    EXPECT_EQ(value(scan_prev_lst()), 1);
    EXPECT_EQ(scan_prev_lst(), nullptr);
}

TEST_F(ListWalk, WalkNumbersTheUndeletedEntriesFromBase)
{
    fill({10, 20, 30, 40});
    node_at(1)->deleted = 1;
    // Static so that the lambda can reach it without a capture; it outlives the test, hence the
    // clear.
    static std::vector<std::pair<int, int>> calls;
    calls.clear();
    // Numbering starts at 5 and the deleted 20 uses up no number, so 30 gets 6. The result is 4
    // although only three calls are made.
    EXPECT_EQ(walk_lst([](void *r, int n) { calls.emplace_back(value(r), n); }, 5), 4);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{10, 5}, {30, 6}, {40, 7}}));
}

TEST_F(ListWalk, FreeReleasesEveryRecordAndLeavesTheSlotFree)
{
    fill({1, 2, 3});
    node_at(1)->deleted = 1;
    static std::vector<int> released;
    released.clear();
    // Puts cursor B on a node, so that the last check has a position to lose.
    scan_first_lst();
    // The value is noted before the record is freed, as it can't be read afterwards. The deleted
    // entry 2 is released too.
    free_lst([](void *r) {
        released.push_back(value(r));
        std::free(r);
    });
    EXPECT_EQ(released, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(slot().head, nullptr);
    EXPECT_EQ(slot().top, nullptr);
    EXPECT_EQ(slot().in_use, 0);
    EXPECT_EQ(next_lst(), nullptr);
    // Cursor B pointed into the freed list; it must not lead back into it.
    EXPECT_EQ(scan_next_lst(), nullptr);
}

TEST_F(ListWalk, FreeWithNoListCurrentTouchesNoSlot)
{
    fill({1});
    cur_lst = -1;
    free_lst([](void *) { ADD_FAILURE() << "released with no list current"; });
    // Put back before the checks, which read the list that was current before.
    cur_lst = slot_no;
    EXPECT_EQ(values(), (std::vector<int>{1}));
    EXPECT_EQ(slot().in_use, 1);
}
