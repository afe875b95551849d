// The x-ref list slots: finding an element's list, the free slot, renumbering
// and the join key of a list just opened.
#include "tests/support/kinds/test_kinds.h"
#include "designer/lists/def_lists.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "tests/support/screen_fixture.h"
#include "designer/xref/xref_slots.h"

#include <cstdlib>
#include <string>

namespace {
const designer_kind test_kind = [] {
    designer_kind k = testing_support::report_test_kind();
    k.menu_letters = "";
    return k;
}();
// Installing the kind is a side effect of this initialiser, so test_kind has to stay defined above
// it: objects in one source file are initialised in order of definition.
const bool kind_installed = testing_support::test_kind_override(test_kind);
}

namespace {

using testing_support::screen_row;
using testing_support::type;

// The lists, the definition header and the link memory are globals that the tests write to
// directly, so the fixture blanks them before each test and frees the lists afterwards.
class XrefSlots : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        for (lst_slot &s : lst_tab) s = lst_slot{};
        def_hdr = defhdr{};
        designer::xref_link() = designer::link_memory{};
    }
    // free_lst takes no list number and works on cur_lst, so each slot is selected before it is
    // freed and only then blanked; blanking first would lose the elements. The base class goes
    // last.
    void TearDown() override
    {
        for (int n = 0; n < LST_COUNT; ++n) {
            cur_lst = n;
            free_lst(std::free);
            lst_tab[n] = lst_slot{};
        }
        cur_lst = -1;
        ScreenTest::TearDown();
    }
    // The element belongs to the list and is released by TearDown, so the reference must not be
    // used after that. The call leaves cur_lst at the given list, and name serves as the prompt
    // too.
    static elemrec &add(int list, const char *table, const char *name, char type, char key)
    {
        cur_lst = list;
        auto *e = static_cast<elemrec *>(add_lst(static_cast<int>(sizeof(elemrec))));
        set_text(e->table, table);
        set_text(e->name, name);
        set_text(e->prompt, name);
        e->type = type;
        e->key_type = key;
        e->list_no = static_cast<std::int16_t>(list);
        return *e;
    }
    // Runs f while a message box waits for its key; the box's text as shown.
    template <typename F>
    static std::string message_of(F f)
    {
        // With an empty script, the box's wait for a key throws script_used_up while the box is
        // still on the screen, so the rows can be read afterwards. If f returns without waiting,
        // the expectation fails.
        type("");
        EXPECT_THROW(f(), testing_support::script_used_up);
        std::string all;
        for (int r = 1; r <= 25; ++r) all += screen_row(r) + "\n";
        return all;
    }
};

TEST_F(XrefSlots, AnElementFindsTheListOfItsLinkedTable)
{
    add(2, "orders", "ORDNO", 'N', 'U');
    elemrec link{};
    set_text(link.xref_table, "orders");
    link.xref_list = 2;
    EXPECT_EQ(designer::xref_lst(link), 2);
    // List 3 holds no elements, so the table name alone does not find list 2.
    link.xref_list = 3;
    EXPECT_EQ(designer::xref_lst(link), lst_no::no_xref);
    link.xref_list = 2;
    // Here the list number is right but its elements belong to orders, so number and table must
    // both agree.
    set_text(link.xref_table, "parts");
    EXPECT_EQ(designer::xref_lst(link), lst_no::no_xref);
}

TEST_F(XrefSlots, TheFirstFreeSlotAndTheFourteenthLinkIsRefused)
{
    def_hdr.count[1] = 1;
    def_hdr.count[2] = 1;
    EXPECT_EQ(designer::free_xref_lst(), 3);
    EXPECT_EQ(designer::highest_xref_slot(), 2);
    // Slots 1 to 13 are all taken now, which leaves none for another link.
    for (int n = 1; n <= 13; ++n) def_hdr.count[static_cast<std::size_t>(n)] = 1;
    EXPECT_NE(message_of([] { designer::free_xref_lst(); }).find("No More X-Ref's Allowed"), std::string::npos);
}

TEST_F(XrefSlots, RenumberingMovesLinksAndCopySourcesOfTheElementLists)
{
    elemrec &a = add(0, "cust", "CUSTNO", 'N', 'U');
    elemrec &b = add(1, "orders", "ORDNO", 'N', 'U');
    elemrec &c = add(15, "extra", "X", 'N', 'N');
    a.xref_list = 4;
    b.copy_list = 4;
    c.xref_list = 4;   // not an element list of links
    // Both kinds of reference change from 4 to 2: the link in list 0 and the copy source in list
    // 1.
    designer::renumber_xref(4, 2);
    EXPECT_EQ(a.xref_list, 2);
    EXPECT_EQ(b.copy_list, 2);
    EXPECT_EQ(c.xref_list, 4);
    designer::set_list_no(1);
    EXPECT_EQ(b.list_no, 1);
}

TEST_F(XrefSlots, TheFirstMatchingKeyIsJoinedAndPlaced)
{
    add(3, "orders", "NOTE", 'A', 'N');       // not a key
    add(3, "orders", "ORDTXT", 'A', 'U');     // another type
    elemrec &d = add(3, "orders", "ORDDATE", 'D', 'D');   // 'D' joins an 'N'
    elemrec &later = add(3, "orders", "ORDNO", 'N', 'U');
    cur_lst = 3;
    // NOTE and ORDTXT are passed over and ORDDATE is taken. ORDNO would suit as well, but the
    // search ends at the first match, so it stays unjoined.
    EXPECT_EQ(designer::join_keys('N', 0), 1);
    EXPECT_NE(d.pflags & PF_JOIN, 0u);
    EXPECT_EQ(later.pflags & PF_JOIN, 0u);
    EXPECT_EQ(d.place.page, 1);
    // ORDDATE has 7 letters, so the field starts at column 9.
    EXPECT_EQ(d.place.field_col, 7 + 2);
    EXPECT_EQ(d.place.field_attr, 1);
    EXPECT_EQ(designer::join_keys('N', 1), 1);   // joined: no message
}

TEST_F(XrefSlots, ASegmentedKeyJoinsWhenAllItsIdsMatch)
{
    designer::xref_link().elem.element_id = {7, 8, 0, 0, 0};
    elemrec &other = add(3, "orders", "SegKey1", 'S', 'U');
    other.segmented = 1;
    // The first id agrees but the second is 9 against 8, so a partial match must not join.
    other.element_id = {7, 9, 0, 0, 0};
    elemrec &same = add(3, "orders", "SegKey2", 'S', 'U');
    same.segmented = 1;
    same.element_id = {7, 8, 0, 0, 0};
    cur_lst = 3;
    EXPECT_EQ(designer::join_keys('S', 0), 1);
    EXPECT_EQ(other.pflags & PF_JOIN, 0u);
    EXPECT_EQ(same.pflags, PF_JOIN);
    EXPECT_EQ(same.place.page, 0);   // a segmented key is joined only
}

TEST_F(XrefSlots, NoSuitableKeyIsReported)
{
    add(3, "orders", "ORDTXT", 'A', 'U');
    cur_lst = 3;
    EXPECT_NE(message_of([] { designer::join_keys('N', 0); }).find("No Suitable key fields to join to"),
              std::string::npos);
}

TEST_F(XrefSlots, LeavingAListWithoutAJoinIsReported)
{
    add(3, "orders", "ORDTXT", 'A', 'U');
    cur_lst = 3;
    // ORDTXT has the right type this time, but a second argument of 1 asks whether a join exists
    // instead of making one.
    EXPECT_NE(message_of([] { designer::join_keys('A', 1); }).find("You haven't specified a key field to join to"),
              std::string::npos);
}

}
