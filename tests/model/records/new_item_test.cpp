// The record constructor: an empty record of the given list.
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "runtime/platform/memory_budget.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(NewItem, RecordIsEmptyButForItsListNumber)
{
    for (int list : {lst_no::main_table, lst_no::last_xref, lst_no::extras, lst_no::menu_items,
                     lst_no::computes}) {
        elemrec *r = new_item(list);
        ASSERT_NE(r, nullptr);
        // The expected element is zero in all members except the list number.
        elemrec want{};
        want.list_no = static_cast<std::int16_t>(list);
        EXPECT_EQ(*r, want) << list;
        std::array<std::uint8_t, elemrec_size> b;
        // A filler other than zero exposes bytes that encode fails to write; otherwise they would
        // pass as empty.
        b.fill(0xEE);
        encode(*r, b);
        // The list number is the word at 52. Its high byte at 53 is expected to be 0, as these
        // numbers fit one byte.
        for (std::size_t n = 0; n < b.size(); ++n)
            EXPECT_EQ(b[n], n == 52 ? list : 0) << "byte " << n;
        std::free(r);   // lists release their records with the ordinary free
    }
}

TEST(NewItem, OutOfMemoryEndsTheProgram)
{
    // The statement runs in a child process, so neither the exit nor the budget of 100 bytes, too
    // small for a 480-byte record, reaches the other tests.
    EXPECT_EXIT(
        {
            platform::set_memory_left(100);
            new_item(lst_no::main_table);
        },
        ::testing::ExitedWithCode(255), "Out of memory");
}

TEST(ListNumbers, OnlyListsOneToThirteenAreXrefLists)
{
    for (int n = -1; n <= lst_no::count; ++n)
        EXPECT_EQ(lst_no::is_xref(n), n >= 1 && n <= 13) << n;
}

}
