// The process order numbers within one list: insert, remove, append, and
// what selection and the processes make of them.
#include "batch/order/run_order.h"
#include "model/records/elemrec.h"
#include "model/records/pflags.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class RunOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (lst_slot &s : lst_tab) s = lst_slot{};
        // Four selected elements with a Set process, numbered 1 to 4; the
        // fifth is neither selected nor numbered.
        for (int n = 0; n < 5; ++n) {
            cur_lst = 0;
            auto *e = static_cast<elemrec *>(add_lst(static_cast<int>(sizeof(elemrec))));
            e->list_no = 0;
            if (n < 4) {
                e->pflags = PF_USED | PF_SET;
                e->process_order = static_cast<std::int16_t>(n + 1);
            }
            elems.push_back(e);
        }
    }
    void TearDown() override
    {
        cur_lst = 0;
        free_lst(std::free);
        lst_tab[0] = lst_slot{};
        cur_lst = -1;
    }
    std::vector<int> numbers() const
    {
        std::vector<int> v;
        for (const elemrec *e : elems) v.push_back(e->process_order);
        return v;
    }
    std::vector<elemrec *> elems;
};

TEST_F(RunOrder, InsertRemoveAndAppend)
{
    struct step { const char *what; int elem; int n; bool remove; std::vector<int> after; };
    const step steps[] = {
        {"remove 2", 1, 2, true, {1, 0, 2, 3, 0}},
        {"insert at 1", 1, 1, false, {2, 1, 3, 4, 0}},
        {"remove with 0", 4, 0, true, {2, 1, 3, 4, 0}},
        {"append", 4, 9999, false, {2, 1, 3, 4, 5}},
        {"remove the last", 4, 5, true, {2, 1, 3, 4, 0}},
    };
    for (const auto &s : steps) {
        batch::set_order(*elems[static_cast<std::size_t>(s.elem)], s.n, s.remove);
        EXPECT_EQ(numbers(), s.after) << s.what;
    }
}

TEST_F(RunOrder, KeepOrderFollowsSelectionAndProcesses)
{
    elemrec &second = *elems[1];
    // Still a Function: the number stays.
    second.pflags = (second.pflags & ~PF_SET) | PF_FUNCTION;
    batch::keep_order(second);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4, 0}));
    // De-selected: its number goes, the rest close up.
    second.pflags &= ~PF_USED;
    batch::keep_order(second);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 0, 2, 3, 0}));
    // Selected again with its process: last.
    second.pflags |= PF_USED;
    batch::keep_order(second);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 4, 2, 3, 0}));
    // Selected without a process: no number.
    elems[4]->pflags = PF_USED;
    batch::keep_order(*elems[4]);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 4, 2, 3, 0}));
}

TEST_F(RunOrder, CheckOrdersTakesTheNumbersOfElementsWithoutProcesses)
{
    elems[0]->pflags = PF_USED;            // its process was dropped
    elems[2]->pflags = PF_SET;             // not selected
    batch::check_orders();
    EXPECT_EQ(numbers(), (std::vector<int>{0, 1, 0, 2, 0}));
}

}
