// Handle-based lists: handles, ordered insert, the current node, seeking,
// deleting and sorting.
#include "wexlo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The compare functions look at key alone; id is the order of adding and tells elements with equal
// keys apart.
struct item {
    int key;
    int id;
};

int by_key(const void *a, const void *b)
{
    // The sign of the difference gives the order. This relies on small keys, as a difference
    // beyond the range of int would overflow.
    return static_cast<const item *>(a)->key - static_cast<const item *>(b)->key;
}

int by_key_descending(const void *a, const void *b) { return by_key(b, a); }

// Turns a null element into -1, so one comparison covers both the key found and "nothing found".
// Keys in these tests must therefore not be negative.
int key_of(const void *element) { return element != nullptr ? static_cast<const item *>(element)->key : -1; }

class LlList : public testing::Test {
protected:
    // -1 means that there is no list to delete. A test that deletes its list itself sets this
    // back, so that TearDown does not delete twice.
    int h = -1;

    void SetUp() override { h = create_ll(by_key, sizeof(item)); ASSERT_GE(h, 0); }
    void TearDown() override
    {
        // 0 also proves that the first node still names the tail.
        if (h >= 0) {
            EXPECT_EQ(delete_ll(h), 0);
        }
    }

    // Ids run on from one call to the next within a test and start at 0 in the next test, which
    // gets a new fixture object. The function returns void because ASSERT_EQ needs that.
    void add(std::vector<int> keys, int mode)
    {
        for (int k : keys) {
            item it{k, next_id++};
            ASSERT_EQ(add_ll(h, &it, mode), 0);
        }
    }

    // Keys from the first node on, and checked once more from the tail back.
    std::vector<int> keys()
    {
        // Both walks move the current node, so it is saved here and put back at the end. If none
        // was current, nothing is put back, and the first node, where the backward walk stops,
        // stays current in a list that has nodes.
        ll_node *keep = curnode_ll(h);
        std::vector<int> forward;
        for (void *e = seek_ll(h, 0, 0); e != nullptr; e = next_ll(h)) forward.push_back(key_of(e));
        std::vector<int> backward;
        // Inserting at the front turns the backward walk round. A broken prev or next link then
        // shows as a difference between the two vectors.
        for (void *e = seek_ll(h, 0, 2); e != nullptr; e = prev_ll(h)) backward.insert(backward.begin(), key_of(e));
        EXPECT_EQ(forward, backward);
        if (keep != nullptr) setcur_ll(h, keep);
        return forward;
    }

    int next_id = 0;
};

}

TEST_F(LlList, AFreshListHasNothingToStepTo)
{
    EXPECT_EQ(next_ll(h), nullptr);
    EXPECT_EQ(current_ll(h), nullptr);
    EXPECT_EQ(seek_ll(h, 0, 0), nullptr);
    EXPECT_EQ(seek_ll(h, 0, 2), nullptr);
}

TEST_F(LlList, TheAddedNodeIsCurrentAndHasNoSuccessor)
{
    add({9}, 1);
    EXPECT_EQ(key_of(current_ll(h)), 9);
    EXPECT_EQ(next_ll(h), nullptr);
    EXPECT_EQ(key_of(seek_ll(h, 0, 0)), 9);
    EXPECT_EQ(curnode_ll(h)->prev, curnode_ll(h));   // the one node is its own tail
}

TEST_F(LlList, ElementsAreTheListsOwnCopies)
{
    item it{5, 0};
    add_ll(h, &it, 1);
    // Changing the caller's item after the add must not reach the list.
    it.key = 6;
    EXPECT_EQ(key_of(current_ll(h)), 5);
    EXPECT_NE(current_ll(h), static_cast<void *>(&it));
}

TEST_F(LlList, OrderedInsertSortsAndPutsANewEqualFirst)
{
    add({3, 1, 2}, 0);
    EXPECT_EQ(keys(), (std::vector<int>{1, 2, 3}));
    add({2}, 0);
    // The ids so far are 0, 1, 2 for keys 3, 1, 2, so the second 2 has id 3. It becomes current
    // and stands at index 1, ahead of the older equal with id 2.
    EXPECT_EQ(static_cast<item *>(current_ll(h))->id, 3);
    EXPECT_EQ(static_cast<item *>(seek_ll(h, 1, 0))->id, 3);
    EXPECT_EQ(static_cast<item *>(seek_ll(h, 2, 0))->id, 2);
    add({0, 4}, 0);
    EXPECT_EQ(keys(), (std::vector<int>{0, 1, 2, 2, 3, 4}));
    add({1}, 7);   // any other mode appends
    EXPECT_EQ(keys(), (std::vector<int>{0, 1, 2, 2, 3, 4, 1}));
}

TEST_F(LlList, SeekWalksFromTheChosenStartOrLeavesCurrentAlone)
{
    add({10, 20, 30}, 1);
    setcur_ll(h, nullptr);
    seek_ll(h, 1, 0);   // current on 20
    struct seek_case {
        // A result of -1 stands for null. Whence 0 counts from the first node, 1 from the current
        // one and 2 from the tail: {-2, 2} goes back two from 30 to 10, while {-2, 1} would pass
        // the first node and fails. Other whence values find nothing.
        int n, whence, result;
    } cases[] = {
        {0, 0, 10}, {2, 0, 30}, {3, 0, -1}, {5, 0, -1}, {-1, 0, -1},
        {0, 1, 20}, {1, 1, 30}, {-1, 1, 10}, {2, 1, -1}, {-2, 1, -1},
        {0, 2, 30}, {-2, 2, 10}, {-3, 2, -1}, {1, 2, -1},
        {0, 3, -1}, {0, -1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "seek_ll(h, " << c.n << ", " << c.whence << ")");
        // Puts current back on 20 before each case. That is the start for whence 1, and the value
        // that must survive a failed seek.
        seek_ll(h, 1, 0);
        EXPECT_EQ(key_of(seek_ll(h, c.n, c.whence)), c.result);
        EXPECT_EQ(key_of(current_ll(h)), c.result >= 0 ? c.result : 20);
    }
}

TEST_F(LlList, SeekFromNoCurrentNodeFindsNothing)
{
    add({1, 2}, 1);
    // Needed because add leaves the tail current, and deleting the tail would make its predecessor
    // current instead of none.
    seek_ll(h, 0, 0);
    delcur_ll(h);   // deleting the first node leaves none current
    EXPECT_EQ(seek_ll(h, 0, 1), nullptr);
    EXPECT_EQ(seek_ll(h, 1, 1), nullptr);
    EXPECT_EQ(current_ll(h), nullptr);
}

TEST_F(LlList, StepsStopAtBothEndsWithoutMovingCurrent)
{
    add({1, 2, 3}, 1);
    // The walk starts on 3, the node added last, so the first step back gives 2.
    EXPECT_EQ(key_of(prev_ll(h)), 2);
    EXPECT_EQ(key_of(prev_ll(h)), 1);
    EXPECT_EQ(prev_ll(h), nullptr);   // the first node's prev is the tail, not a predecessor
    EXPECT_EQ(key_of(current_ll(h)), 1);
    EXPECT_EQ(key_of(next_ll(h)), 2);
    EXPECT_EQ(key_of(next_ll(h)), 3);
    EXPECT_EQ(next_ll(h), nullptr);
    EXPECT_EQ(key_of(current_ll(h)), 3);
}

TEST_F(LlList, FindMakesTheFirstEqualCurrent)
{
    add({1, 2, 2, 3}, 1);
    // No element has id -1, so a match shows that the search goes by the compare function. Of the
    // two equal keys, ids 1 and 2, the earlier is found.
    item key{2, -1};
    seek_ll(h, 0, 0);
    EXPECT_EQ(static_cast<item *>(find_ll(h, &key))->id, 1);
    EXPECT_EQ(static_cast<item *>(current_ll(h))->id, 1);
    key.key = 7;
    EXPECT_EQ(find_ll(h, &key), nullptr);
    // A failed search leaves current on the last match.
    EXPECT_EQ(static_cast<item *>(current_ll(h))->id, 1);
}

TEST_F(LlList, SetcurTakesANodeAndRefusesNull)
{
    add({1, 2}, 1);
    seek_ll(h, 0, 0);
    ll_node *first = curnode_ll(h);
    next_ll(h);
    EXPECT_EQ(setcur_ll(h, nullptr), -1);
    EXPECT_EQ(key_of(current_ll(h)), 2);
    EXPECT_EQ(setcur_ll(h, first), 0);
    EXPECT_EQ(curnode_ll(h), first);
}

// Each deletion is followed by a full walk both ways and, at the end, by
// delete_ll, which fails when the first node no longer names the tail.
TEST_F(LlList, DeletingTheFirstNodeLeavesNoneCurrentAndKeepsTheTail)
{
    add({1, 2, 3}, 1);
    seek_ll(h, 0, 0);
    EXPECT_EQ(delcur_ll(h), 0);
    EXPECT_EQ(current_ll(h), nullptr);
    // With no node current there is nothing to delete, and the call fails without touching the
    // list.
    EXPECT_EQ(delcur_ll(h), -1);
    // Stepping on from "none current" leads to the new first node, so a loop that deletes the
    // first node can carry on with next_ll.
    EXPECT_EQ(key_of(next_ll(h)), 2);
    EXPECT_EQ(key_of(seek_ll(h, 0, 2)), 3);
    EXPECT_EQ(keys(), (std::vector<int>{2, 3}));
}

TEST_F(LlList, DeletingTheTailMakesItsPredecessorTheTail)
{
    add({1, 2, 3}, 1);
    // No seek is needed: add has left 3, the tail, current.
    EXPECT_EQ(delcur_ll(h), 0);
    EXPECT_EQ(key_of(current_ll(h)), 2);
    EXPECT_EQ(key_of(seek_ll(h, 0, 2)), 2);
    EXPECT_EQ(keys(), (std::vector<int>{1, 2}));
    add({4}, 1);   // appending must follow the new tail
    EXPECT_EQ(keys(), (std::vector<int>{1, 2, 4}));
}

TEST_F(LlList, DeletingAMiddleNodeAndTheLastOne)
{
    add({1, 2, 3}, 1);
    seek_ll(h, 1, 0);
    EXPECT_EQ(delcur_ll(h), 0);
    EXPECT_EQ(key_of(current_ll(h)), 1);
    EXPECT_EQ(keys(), (std::vector<int>{1, 3}));
    // keys has put current back on 1, so this deletes the first node and leaves none current. The
    // seek is needed to reach 3, the last node left.
    delcur_ll(h);
    seek_ll(h, 0, 0);
    delcur_ll(h);
    EXPECT_EQ(seek_ll(h, 0, 0), nullptr);
    // An emptied list must take an ordered insert like a fresh one.
    add({5}, 0);
    EXPECT_EQ(keys(), (std::vector<int>{5}));
}

TEST_F(LlList, SortMovesElementsNotNodesAndKeepsTheNewCompare)
{
    add({2, 3, 1, 3}, 1);
    seek_ll(h, 0, 0);
    ll_node *first = curnode_ll(h);
    EXPECT_EQ(sort_ll(h, by_key_descending), 0);
    EXPECT_EQ(keys(), (std::vector<int>{3, 3, 2, 1}));
    // The same node is current as before the sort, but it now holds 3 instead of 2: a node pointer
    // kept across sort_ll stays valid and may name another element.
    EXPECT_EQ(curnode_ll(h), first);
    EXPECT_EQ(key_of(current_ll(h)), 3);
    add({2}, 0);   // ordered insert now follows the descending compare
    EXPECT_EQ(keys(), (std::vector<int>{3, 3, 2, 2, 1}));
}

TEST_F(LlList, DeleteReportsAListWhoseTailLinkIsBroken)
{
    add({1, 2, 3}, 1);
    seek_ll(h, 0, 0);
    curnode_ll(h)->prev = curnode_ll(h)->next;   // first node names the middle as tail
    // The -1 reports the broken link; the handle is given up nevertheless.
    EXPECT_EQ(delete_ll(h), -1);
    EXPECT_EQ(next_ll(h), nullptr);   // the handle is free all the same
    h = -1;
}

TEST(LlHandles, The65thListIsRefusedAndHandlesAreReusedLowestFirst)
{
    std::vector<int> handles;
    // Handles come out as 0, 1, 2 and so on only if the table is empty here, so this test depends
    // on earlier ones having deleted their lists.
    for (int i = 0; i < LL_MAX; ++i) handles.push_back(create_ll(by_key, 4));
    for (int i = 0; i < LL_MAX; ++i) ASSERT_EQ(handles[i], i);
    EXPECT_EQ(create_ll(by_key, 4), -1);
    // 40 is freed before 12, yet 12 is handed out first: the lowest free handle wins, not the one
    // freed first.
    EXPECT_EQ(delete_ll(40), 0);
    EXPECT_EQ(delete_ll(12), 0);
    EXPECT_EQ(create_ll(by_key, 4), 12);
    EXPECT_EQ(create_ll(by_key, 4), 40);
    // handles still names each open list, as 12 and 40 have been taken again. Deleting them leaves
    // the table empty for later tests.
    for (int h : handles) EXPECT_EQ(delete_ll(h), 0);
}

// A handle outside the table is refused exactly as a free one.
TEST(LlHandles, FreeAndOutOfRangeHandlesAreRefused)
{
    int freed = create_ll(by_key, sizeof(item));
    ASSERT_EQ(delete_ll(freed), 0);
    item it{1, 0};
    // The first is inside the table but free, the others lie outside it: LL_MAX is the first
    // number past the end.
    for (int bad : {freed, -1, LL_MAX, 1000, -32768}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(delete_ll(bad), -1);
        EXPECT_EQ(add_ll(bad, &it, 0), -1);
        EXPECT_EQ(find_ll(bad, &it), nullptr);
        EXPECT_EQ(current_ll(bad), nullptr);
        EXPECT_EQ(curnode_ll(bad), nullptr);
        EXPECT_EQ(next_ll(bad), nullptr);
        EXPECT_EQ(prev_ll(bad), nullptr);
        EXPECT_EQ(seek_ll(bad, 0, 0), nullptr);
        EXPECT_EQ(delcur_ll(bad), -1);
        EXPECT_EQ(sort_ll(bad, by_key), -1);
    }
    // A real node, because setcur_ll refuses null anyway and the -1 would then say nothing about
    // the handle.
    ll_node stray{};
    EXPECT_EQ(setcur_ll(-1, &stray), -1);
    EXPECT_EQ(setcur_ll(LL_MAX, &stray), -1);
}
