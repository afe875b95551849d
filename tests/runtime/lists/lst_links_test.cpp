// Linking, unlinking, swapping and moving nodes of the current list.
#include "tests/runtime/lists/lists_fixture.h"

using ListLinks = NumberedList;

// The tests change the links of the current list through its nodes and then read the order with
// values(), which also checks the backward links. An insert returns its reference node, except
// that ins_after_lst into an empty list returns the new node. Nodes that are unlinked belong to
// the test, which frees record and node itself, while those still linked are left to the fixture.
// Besides the order, the tests watch head and top, the entry at which the list window starts.
TEST_F(ListLinks, InsertIntoAnEmptyListMakesTheNodeHeadAndTop)
{
    lst_node *a = loose_node(1);
    EXPECT_EQ(ins_after_lst(a, nullptr), a);
    EXPECT_EQ(slot().head, a);
    EXPECT_EQ(slot().top, a);
    lst_node *b = loose_node(2);
    EXPECT_EQ(ins_after_lst(b, a), a);
    EXPECT_EQ(values(), (std::vector<int>{1, 2}));

    free_lst(std::free);
    slot().in_use = 1;
    lst_node *c = loose_node(3);
    EXPECT_EQ(ins_before_lst(c, nullptr), nullptr);
    EXPECT_EQ(slot().head, c);
    EXPECT_EQ(slot().top, c);
}

TEST_F(ListLinks, InsertAfterAndBeforeKeepBothDirections)
{
    fill({1, 3, 5});
    EXPECT_EQ(ins_after_lst(loose_node(4), node_at(1)), node_at(1));
    // The 4 has moved 5 to index 3, so this insert goes after the tail.
    EXPECT_EQ(ins_after_lst(loose_node(6), node_at(3)), node_at(3));
    EXPECT_EQ(values(), (std::vector<int>{1, 3, 4, 5, 6}));

    // An insert in front shifts the indexes, so the reference node is kept in a variable and not
    // looked up again.
    lst_node *old_head = slot().head;
    EXPECT_EQ(ins_before_lst(loose_node(0), old_head), old_head);
    EXPECT_EQ(value(slot().head->data), 0);
    lst_node *three = node_at(2);
    EXPECT_EQ(ins_before_lst(loose_node(2), three), three);
    EXPECT_EQ(values(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(ListLinks, UnlinkReturnsTheSuccessorAndMovesTheHead)
{
    fill({1, 2, 3});
    lst_node *head = slot().head;
    lst_node *second = node_at(1);
    EXPECT_EQ(unlink_lst(head), second);
    EXPECT_EQ(slot().head, second);
    EXPECT_EQ(values(), (std::vector<int>{2, 3}));
    // The node is no longer reachable from the list, so free_lst in the teardown would miss it.
    std::free(head->data);
    std::free(head);

    lst_node *last = node_at(1);
    EXPECT_EQ(unlink_lst(last), nullptr);
    EXPECT_EQ(values(), (std::vector<int>{2}));
    std::free(last->data);
    std::free(last);

    lst_node *only = slot().head;
    EXPECT_EQ(unlink_lst(only), nullptr);
    EXPECT_EQ(slot().head, nullptr);
    std::free(only->data);
    std::free(only);
}

TEST_F(ListLinks, SwapMovesRecordsAndDeleteMarksButNotTags)
{
    fill({1, 2});
    lst_node *a = node_at(0);
    lst_node *b = node_at(1);
    a->tagged = 1;
    b->deleted = 1;
    // The nodes keep their places and the records change over. The delete mark set on b goes with
    // its record to a, while the tag stays on a.
    EXPECT_EQ(swap_lst(a, b), a);
    EXPECT_EQ(values(), (std::vector<int>{2, 1}));
    EXPECT_EQ(a->deleted, 1);
    EXPECT_EQ(b->deleted, 0);
    EXPECT_EQ(a->tagged, 1);
    EXPECT_EQ(b->tagged, 0);
}

// move_lst(node, dest, page, tag_page): the order after the move and the entry
// left at top, which follows the page the list window shows.
struct move_case {
    const char *what;
    // The first three are indexes before the move and, as the list is filled with 0 to 7, also the
    // values found there. A page above tag_page stands for a later page, one below it for an
    // earlier page.
    int node, dest, top, page, tag_page;
    std::vector<int> order;
    int top_value;
};

TEST_F(ListLinks, MoveLinksAfterTheDestinationAndCorrectsTop)
{
    // In the fifth case entry 0 goes behind 6 and the entries between move up by one, so top
    // advances from 4 to 5 and its index stays 4. On the same page top stays at its entry, unless
    // that entry is the one moved.
    const move_case cases[] = {
        {"top is dest, later page: the page now starts at node", 1, 5, 5, 2, 1, {0, 2, 3, 4, 5, 1, 6, 7}, 1},
        {"top is dest, same page: stays", 3, 5, 5, 1, 1, {0, 1, 2, 4, 5, 3, 6, 7}, 5},
        {"top is node, same page: its old successor", 2, 4, 2, 1, 1, {0, 1, 3, 4, 2, 5, 6, 7}, 3},
        {"top is node, later page: the entry before it", 1, 5, 1, 2, 1, {0, 2, 3, 4, 5, 1, 6, 7}, 5},
        {"other top, later page: advances", 0, 6, 4, 2, 1, {1, 2, 3, 4, 5, 6, 0, 7}, 5},
        {"other top, same page: stays", 0, 6, 4, 1, 1, {1, 2, 3, 4, 5, 6, 0, 7}, 4},
        {"earlier page: stays", 6, 1, 0, 1, 2, {0, 1, 6, 2, 3, 4, 5, 7}, 0},
        {"moving the head", 0, 2, 0, 1, 1, {1, 2, 0, 3, 4, 5, 6, 7}, 1},
        {"moving after the tail", 3, 7, 0, 1, 1, {0, 1, 2, 4, 5, 6, 7, 3}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left the list reordered, and the indexes count on the order 0 to 7.
        free_lst(std::free);
        slot().in_use = 1;
        fill({0, 1, 2, 3, 4, 5, 6, 7});
        lst_node *node = node_at(c.node);
        lst_node *dest = node_at(c.dest);
        slot().top = node_at(c.top);
        EXPECT_EQ(move_lst(node, dest, c.page, c.tag_page), 0);
        EXPECT_EQ(values(), c.order);
        ASSERT_NE(slot().top, nullptr);
        EXPECT_EQ(value(slot().top->data), c.top_value);
    }
}

TEST_F(ListLinks, MovingANodeAfterItselfChangesNothing)
{
    fill({1, 2, 3});
    lst_node *n = node_at(1);
    slot().top = n;
    // Unlinking the node first would take the destination off the list as well, so this case has
    // to leave the links untouched.
    EXPECT_EQ(move_lst(n, n, 1, 1), 0);
    EXPECT_EQ(values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(slot().top, n);
}
