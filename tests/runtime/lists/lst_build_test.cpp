// Filling a numbered list: build_lst from a generator, add_lst one record at
// a time, and what happens with no list current.
#include "tests/runtime/lists/lists_fixture.h"

#include <deque>

namespace {

// These tests fill the fixture's list in two ways: build_lst pulls records from a generator until
// it returns null, and add_lst makes one zeroed record per call. The generator takes its values
// from pending and counts its calls, so a test can tell whether it ran at all. The last test makes
// an invalid list number current and expects the calls to leave generator and callbacks alone.
std::deque<int> pending;
int generator_calls = 0;

// Each record is allocated separately, because the fixture later passes it to std::free through
// free_lst.
void *next_record()
{
    ++generator_calls;
    if (pending.empty()) return nullptr;
    auto *r = static_cast<int *>(xalloc(sizeof(int)));
    *r = pending.front();
    pending.pop_front();
    return r;
}

}

using ListBuild = NumberedList;

TEST_F(ListBuild, BuildAppendsEveryRecordUntilTheGeneratorRunsDry)
{
    pending = {4, 8, 15};
    build_lst(next_record);
    EXPECT_EQ(values(), (std::vector<int>{4, 8, 15}));
    EXPECT_EQ(slot().top, slot().head);
    for (lst_node *n = slot().head; n != nullptr; n = n->next) {
        EXPECT_EQ(n->deleted, 0);
        EXPECT_EQ(n->tagged, 0);
    }
}

TEST_F(ListBuild, BuildOnAListWithEntriesKeepsThemAndAppends)
{
    fill({1, 2});
    pending = {3};
    build_lst(next_record);
    EXPECT_EQ(values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(slot().top, slot().head);
}

TEST_F(ListBuild, AddAppendsAZeroFilledRecordAfterTheLastEntry)
{
    auto *first = static_cast<unsigned char *>(add_lst(480));
    EXPECT_EQ(slot().head->data, first);
    EXPECT_EQ(slot().top, slot().head);
    // The check has to come before the record is given its value below.
    for (int i = 0; i < 480; ++i) ASSERT_EQ(first[i], 0) << i;
    *reinterpret_cast<int *>(first) = 1;
    fill({2, 3});
    EXPECT_EQ(values(), (std::vector<int>{1, 2, 3}));
}

// The list changed under the last appended node: add_lst still goes to the end.
TEST_F(ListBuild, AddFollowsTheRealTailAfterTheListChanged)
{
    fill({1, 2});
    lst_node *second = node_at(1);
    // Unlinking does not free anything, so the node and its record are freed here. An append that
    // trusted a remembered tail would now write to freed memory.
    unlink_lst(second);
    std::free(second->data);
    std::free(second);
    fill({3});
    EXPECT_EQ(values(), (std::vector<int>{1, 3}));
}

TEST(NoCurrentList, CallsDoNothingAndAnswerNothing)
{
    // These are the numbers just below and just above the valid range.
    for (int bad : {-1, LST_COUNT}) {
        cur_lst = bad;
        generator_calls = 0;
        // A record is waiting, so a generator call would have something to add.
        pending = {1};
        build_lst(next_record);
        EXPECT_EQ(generator_calls, 0);
        EXPECT_EQ(add_lst(4), nullptr);
        EXPECT_EQ(first_lst(), nullptr);
        EXPECT_EQ(first_undel_lst(), nullptr);
        EXPECT_EQ(scan_first_lst(), nullptr);
        EXPECT_EQ(sort_lst([](void *, void *) { return 1; }), 0);
        EXPECT_EQ(walk_lst([](void *, int) { ADD_FAILURE(); }, 1), 1);
        free_lst([](void *) { ADD_FAILURE(); });
    }
    // The record was never taken and would otherwise be left for another test.
    pending.clear();
    cur_lst = -1;
}
