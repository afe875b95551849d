// Deleting an x-ref link: the refusals, and the slots kept contiguous.
#include "tests/designer/lists/lists_fixture.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "tests/support/screen_fixture.h"
#include "designer/xref/del_xref.h"
#include "designer/xref/xref_slots.h"

#include <string>

namespace {

using testing_support::type;

class DelXref : public ListsTest {
protected:
    // Slots 1-4 in use: main-table elements link to 1, 2 and 3; list 2's
    // element links to 4, and a main element copies from 4.
    void SetUp() override
    {
        ListsTest::SetUp();
        for (int n = 1; n <= 4; ++n) {
            sel_lst(n);
            elemrec &head = add(n, ("t" + std::to_string(n)).c_str(), "KEY");
            head.list_no = static_cast<std::int16_t>(n);
            def_hdr.count[static_cast<std::size_t>(n)] = 1;
            def_hdr.line_items[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n);
            def_hdr.link_kind[static_cast<std::size_t>(n)] = 'U';
        }
        def_hdr.parent[4] = 2;
        sel_lst(0);
        for (int n = 1; n <= 3; ++n) link(add(0, "cust", ("L" + std::to_string(n)).c_str()), n);
        add(0, "cust", "COPY").copy_list = 4;
        sel_lst(2);
        link(add(2, "t2", "DEEP"), 4);
        sel_lst(0);
    }
    static elemrec &add(int list, const char *table, const char *name)
    {
        cur_lst = list;
        auto *e = static_cast<elemrec *>(add_lst(static_cast<int>(sizeof(elemrec))));
        set_text(e->table, table);
        set_text(e->name, name);
        return *e;
    }
    static void link(elemrec &e, int n)
    {
        e.pflags |= PF_XREF_UPDATE | PF_POPUP | PF_USED;
        set_text(e.xref_table, "t" + std::to_string(n));
        e.xref_list = static_cast<std::int16_t>(n);
    }
    static elemrec &at(int list, int index)
    {
        lst_node *n = lst_tab[list].head;
        while (index-- > 0) n = n->next;
        return *static_cast<elemrec *>(n->data);
    }
};

TEST_F(DelXref, LowerLinksMustGoFirst)
{
    type("<Enter>");
    EXPECT_EQ(designer::del_xref(at(0, 1), PF_XREF_UPDATE), 0);
    EXPECT_EQ(at(0, 1).xref_list, 2);
    EXPECT_EQ(def_hdr.count[2], 1);
}

TEST_F(DelXref, AnswerNoLeavesTheLink)
{
    type("N");
    EXPECT_EQ(designer::del_xref(at(0, 0), PF_XREF_UPDATE), 0);
    EXPECT_EQ(at(0, 0).xref_list, 1);
    EXPECT_EQ(text(at(0, 0).xref_table), "t1");
}

TEST_F(DelXref, TheHighestSlotMovesIntoTheFreedOne)
{
    // Free list 2 of its own link first, then delete list 2's link from main.
    sel_lst(2);
    type("Y");
    ASSERT_EQ(designer::del_xref(at(2, 1), PF_XREF_UPDATE), 1);
    EXPECT_EQ(cur_lst, 2);
    // List 4 was the highest: deleting it left nothing to move.
    EXPECT_EQ(def_hdr.count[4], 0);
    EXPECT_EQ(def_hdr.link_kind[4], 'I');
    EXPECT_EQ(def_hdr.line_items[4], 1);
    EXPECT_EQ(at(2, 1).pflags & (PF_XREF_UPDATE | PF_POPUP), 0u);
    EXPECT_EQ(at(2, 1).xref_list, 0);

    sel_lst(0);
    type("Y");
    ASSERT_EQ(designer::del_xref(at(0, 0), PF_XREF_UPDATE), 1);
    // Slot 3 moved into slot 1; its references follow.
    EXPECT_EQ(names(1), (std::vector<std::string>{"KEY"}));
    EXPECT_EQ(text(at(1, 0).table), "t3");
    EXPECT_EQ(at(1, 0).list_no, 1);
    EXPECT_EQ(at(0, 2).xref_list, 1);
    EXPECT_EQ(def_hdr.line_items[1], 3);
    EXPECT_EQ(def_hdr.link_kind[1], 'U');
    EXPECT_EQ(def_hdr.count[3], 0);
    EXPECT_EQ(lst_tab[3].head, nullptr);
    EXPECT_EQ(designer::highest_xref_slot(), 2);
    EXPECT_EQ(cur_lst, 0);
}

TEST_F(DelXref, DeletingSlotTwoOfFourMovesFourAndItsReferences)
{
    // Make list 2 a leaf: its element's link now belongs to list 3's head.
    at(2, 1).pflags = 0;
    at(2, 1).xref_list = 0;
    link(at(3, 0), 4);
    def_hdr.parent[4] = 3;
    type("Y");
    ASSERT_EQ(designer::del_xref(at(0, 1), PF_XREF_UPDATE), 1);
    EXPECT_EQ(text(at(2, 0).table), "t4");
    EXPECT_EQ(at(2, 0).list_no, 2);
    EXPECT_EQ(at(3, 0).xref_list, 2);     // the link into the moved list
    EXPECT_EQ(at(0, 3).copy_list, 2);     // the copy source in the moved list
    EXPECT_EQ(def_hdr.parent[2], 3);
    EXPECT_EQ(def_hdr.line_items[2], 4);
    EXPECT_EQ(def_hdr.count[4], 0);
    EXPECT_EQ(def_hdr.parent[4], 0);
    EXPECT_EQ(at(0, 1).pflags & (PF_XREF_UPDATE | PF_POPUP), 0u);
    EXPECT_NE(at(0, 1).pflags & PF_USED, 0u);
}

TEST_F(DelXref, ElementsWhoseHomeWasTheMovedListFollowIt)
{
    at(2, 1).pflags = 0;
    at(2, 1).xref_list = 0;
    link(at(3, 0), 4);
    def_hdr.parent[4] = 3;
    at(3, 0).home_list = 4;   // as a link dialog opened from list 4 leaves it
    at(0, 0).home_list = 0;
    type("Y");
    ASSERT_EQ(designer::del_xref(at(0, 1), PF_XREF_UPDATE), 1);
    EXPECT_EQ(at(3, 0).home_list, 2);
    EXPECT_EQ(at(0, 0).home_list, 0);
    // The moved slot was emptied and set up again: it can take a new list.
    EXPECT_EQ(lst_tab[4].head, nullptr);
    EXPECT_EQ(sel_lst(4), 4);
    cur_lst = 4;
    EXPECT_NE(add_lst(static_cast<int>(sizeof(elemrec))), nullptr);
}

TEST_F(DelXref, ALinkWhoseListWasNeverBuiltGivesBackOnlyItsSlot)
{
    // Slot 5 was reserved by a link from the main table whose list could not be built.
    elemrec &e = add(0, "cust", "LOST");
    e.pflags = PF_XREF_UPDATE | PF_USED;
    set_text(e.xref_table, "t5");
    def_hdr.count[5] = 1;
    def_hdr.parent[5] = 0;
    def_hdr.link_kind[5] = 'U';
    def_hdr.line_items[5] = 3;
    sel_lst(0);
    type("Y");
    ASSERT_EQ(designer::del_xref(e, PF_XREF_UPDATE), 1);
    EXPECT_EQ(e.pflags & PF_XREF_UPDATE, 0u);
    EXPECT_EQ(text(e.xref_table), "");
    EXPECT_EQ(def_hdr.count[5], 0);
    EXPECT_EQ(def_hdr.link_kind[5], 'I');
    EXPECT_EQ(def_hdr.line_items[5], 1);
    // The other lists keep their slots and their entries.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(def_hdr.count[static_cast<std::size_t>(n)], 1) << n;
    EXPECT_EQ(text(at(4, 0).table), "t4");
    EXPECT_EQ(at(0, 0).xref_list, 1);
}

}
