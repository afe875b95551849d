// A numbered list made current for one test, filled with int records, and
// helpers that read its order both ways so a broken link shows.
#pragma once
#include "wexlo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

class NumberedList : public testing::Test {
protected:
    static constexpr int slot_no = 7;

    void SetUp() override
    {
        lst_tab[slot_no] = lst_slot{};
        lst_tab[slot_no].in_use = 1;
        cur_lst = slot_no;
    }

    void TearDown() override
    {
        cur_lst = slot_no;
        free_lst(std::free);
        cur_lst = -1;
    }

    lst_slot &slot() { return lst_tab[slot_no]; }

    // Appends records holding the given values.
    void fill(const std::vector<int> &values)
    {
        for (int v : values) *static_cast<int *>(add_lst(sizeof(int))) = v;
    }

    lst_node *node_at(int index)
    {
        lst_node *n = slot().head;
        while (index-- > 0) n = n->next;
        return n;
    }

    static int value(const void *record) { return *static_cast<const int *>(record); }

    // The values from the head; fails the test when walking back from the
    // tail does not give the same nodes, or the head has a predecessor.
    std::vector<int> values()
    {
        std::vector<int> forward;
        std::vector<lst_node *> nodes;
        EXPECT_TRUE(slot().head == nullptr || slot().head->prev == nullptr);
        for (lst_node *n = slot().head; n != nullptr; n = n->next) {
            nodes.push_back(n);
            forward.push_back(value(n->data));
        }
        for (std::size_t i = 1; i < nodes.size(); ++i) EXPECT_EQ(nodes[i]->prev, nodes[i - 1]) << "link " << i;
        return forward;
    }

    static lst_node *loose_node(int v)
    {
        auto *n = static_cast<lst_node *>(xalloc(sizeof(lst_node)));
        n->data = xalloc(sizeof(int));
        *static_cast<int *>(n->data) = v;
        return n;
    }
};
