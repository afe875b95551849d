// Sorting the current list: records move, positions (and tags) stay.
#include "tests/runtime/lists/lists_fixture.h"

#include <type_traits>

namespace {

// Records sort on their key; the id shows whether equal keys kept their order.
struct keyed {
    int key;
    int id;
};

// Strictly greater, so two equal keys answer 0 whichever way round they are asked. The test on
// equal records depends on this.
int key_after(void *a, void *b)
{
    return static_cast<keyed *>(a)->key > static_cast<keyed *>(b)->key;
}

int never_after(void *, void *) { return 0; }

}

class ListSort : public NumberedList {
protected:
    // Ids count up from 0 in the order of adding, so after a sort they tell where each record
    // stood before.
    void fill_keyed(const std::vector<int> &keys)
    {
        int id = 0;
        for (int k : keys) *static_cast<keyed *>(add_lst(sizeof(keyed))) = {k, id++};
    }
    std::vector<int> keys()
    {
        std::vector<int> out;
        for (lst_node *n = slot().head; n != nullptr; n = n->next) out.push_back(static_cast<keyed *>(n->data)->key);
        return out;
    }
    std::vector<int> ids()
    {
        std::vector<int> out;
        for (lst_node *n = slot().head; n != nullptr; n = n->next) out.push_back(static_cast<keyed *>(n->data)->id);
        return out;
    }
};

TEST_F(ListSort, SortsAndReportsWhetherAnythingMoved)
{
    struct sort_case {
        std::vector<int> in;
        std::vector<int> out;
        // Whether anything moved, not how many records did: {3, 2, 1} expects 1.
        int moved;
    } cases[] = {
        {{}, {}, 0},
        {{7}, {7}, 0},
        {{1, 2, 3}, {1, 2, 3}, 0},
        {{3, 2, 1}, {1, 2, 3}, 1},
        {{5, 1, 4, 1, 3}, {1, 1, 3, 4, 5}, 1},
    };
    for (const auto &c : cases) {
        // Drops the previous case's records. Freeing also clears in_use, so the slot is claimed
        // again before it is filled.
        free_lst(std::free);
        slot().in_use = 1;
        fill_keyed(c.in);
        // Cleared so that the last check shows sort_lst setting top to the head, even when nothing
        // moved. For the empty list both are null.
        slot().top = nullptr;
        EXPECT_EQ(sort_lst(key_after), c.moved);
        EXPECT_EQ(keys(), c.out);
        EXPECT_EQ(slot().top, slot().head);
    }
}

TEST_F(ListSort, EqualRecordsKeepTheirOrder)
{
    fill_keyed({2, 1, 2, 1, 2});
    EXPECT_EQ(sort_lst(key_after), 1);
    // The keys 2 1 2 1 2 carry ids 0 to 4: the 1s are ids 1 and 3, the 2s ids 0, 2 and 4.
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 0, 2, 4}));
}

TEST_F(ListSort, ACompareThatNeverAnswersAfterMovesNothing)
{
    fill_keyed({3, 1, 2});
    EXPECT_EQ(sort_lst(never_after), 0);
    EXPECT_EQ(keys(), (std::vector<int>{3, 1, 2}));
}

TEST_F(ListSort, TagsStayOnTheirPositionAndDeleteMarksTravel)
{
    fill_keyed({3, 1, 2});
    // A node, not its record: after the sort the same node is still first but holds key 1, while
    // record 3 has taken its deleted mark to position 2.
    lst_node *first = node_at(0);
    first->tagged = 1;
    first->deleted = 1;
    sort_lst(key_after);
    EXPECT_EQ(keys(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(node_at(0), first);
    EXPECT_EQ(node_at(0)->tagged, 1);
    EXPECT_EQ(node_at(0)->deleted, 0);
    EXPECT_EQ(node_at(2)->deleted, 1);
    EXPECT_EQ(node_at(2)->tagged, 0);
}

// The "comes after" answer and the ll sign are different questions; a sign
// compare handed to sort_lst would never settle, so the types keep them apart.
TEST(SortCompareTypes, AnLlCompareIsNotASortLstCompare)
{
    static_assert(!std::is_convertible_v<ll_compare_fn, lst_after_fn>);
    static_assert(!std::is_convertible_v<lst_after_fn, ll_compare_fn>);
    static_assert(!std::is_invocable_v<decltype(sort_lst), ll_compare_fn>);
}
