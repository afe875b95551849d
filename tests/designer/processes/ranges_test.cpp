// Deleting a dynamic range: the "Ranges" menu item goes only with the last
// range of any table list, whatever lists stand empty in between.
#include "tests/designer/lists/lists_fixture.h"
#include "designer/processes/report_processes.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "tests/support/screen_fixture.h"

namespace {

using testing_support::type;

class Ranges : public ListsTest {
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        // Two items in use, so the tests can tell removing "Ranges" from clearing the whole menu.
        add(lst_no::menu_items, "menu", "Ranges").pflags = PF_USED;
        add(lst_no::menu_items, "menu", "Print").pflags = PF_USED;
        range = &add(lst_no::main_table, "cust", "BALANCE");
        range->pflags = PF_DYN_RANGE;
        sel_lst(lst_no::main_table);
    }
    // Appends an element to the given list and leaves that list current, so callers that need the
    // main table must select it again afterwards.
    static elemrec &add(int list, const char *table, const char *name)
    {
        sel_lst(list);
        auto *e = static_cast<elemrec *>(add_lst(static_cast<int>(sizeof(elemrec))));
        set_text(e->table, table);
        set_text(e->name, name);
        e->list_no = static_cast<std::int16_t>(list);
        return *e;
    }
    // Returns 0 when no item has the name, so a missing item reads the same as one that is not in
    // use.
    static std::uint32_t item_flags(const char *name)
    {
        for (const elemrec &e : items(lst_no::menu_items))
            if (text(e.name) == name) return e.pflags;
        return 0;
    }
    elemrec *range = nullptr;
};

TEST_F(Ranges, TheLastRangeTakesTheRangesItemWithIt)
{
    type("d");   // Delete at the Change/Delete question
    // With no other range in a table list, clearing this one also clears PF_USED on "Ranges". The
    // item's record stays in the menu list.
    designer::set_dyn_range(*range);
    EXPECT_EQ(range->pflags & PF_DYN_RANGE, 0u);
    EXPECT_EQ(item_flags("Ranges") & PF_USED, 0u);
    EXPECT_NE(item_flags("Print") & PF_USED, 0u);
    // Looking through the other lists and the menu must not leave one of them selected.
    EXPECT_EQ(cur_lst, lst_no::main_table);
}

TEST_F(Ranges, ARangeBehindAnEmptyListKeepsTheItem)
{
    // List 1 stands empty; list 14 still holds a range.
    add(lst_no::no_xref, "t14", "FROM").pflags = PF_DYN_RANGE;
    sel_lst(lst_no::main_table);
    type("d");
    // The search for remaining ranges has to go on past empty lists: stopping at list 1 would miss
    // the range in list 14 and drop the item too early.
    designer::set_dyn_range(*range);
    EXPECT_EQ(range->pflags & PF_DYN_RANGE, 0u);
    EXPECT_NE(item_flags("Ranges") & PF_USED, 0u);
}

TEST_F(Ranges, EscAtTheQuestionLeavesTheRange)
{
    // Esc gives up the question, so both the range and the menu item must keep their flags.
    type("<Esc>");
    designer::set_dyn_range(*range);
    EXPECT_NE(range->pflags & PF_DYN_RANGE, 0u);
    EXPECT_NE(item_flags("Ranges") & PF_USED, 0u);
}

}
