// The open definition's dictionary chain: tables, their elements and the
// tokens of computes, as the link, compute and renumbering commands change it.
#include "designer/dict_nodes/dict_nodes.h"
#include "model/records/lst_no.h"
#include "tests/support/screen_fixture.h"

#include <cstdlib>
#include <cstring>

namespace {

using namespace designer;
using testing_support::screen_text;
using testing_support::type;

// Each test starts from a chain of two tables, "comp" for the computes and then "cust" for the
// main table, and changes it through the functions under test. The chain hangs on the global dict,
// so TearDown has to free it or the next test would start with leftover nodes. The helpers table
// and chained follow the raw links themselves, so the checks do not lean on the lookup functions
// being tested.
class DictNodes : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        add_table_node(dict, "comp", "", "", lst_no::computes);
        add_table_node(dict, "cust", "", "", lst_no::main_table);
    }
    void TearDown() override
    {
        free_dict();
        ScreenTest::TearDown();
    }
    static tblnode *table(int list_no)
    {
        for (tblnode *t = dict; t; t = t->next)
            if (t->list_no == list_no) return t;
        // Tests also use the null result, to see that a table is gone or has changed its number.
        return nullptr;
    }
    static int chained(const tblnode *t)
    {
        int n = 0;
        for (const elemnode *e = t->elems; e; e = e->next) ++n;
        return n;
    }
};

TEST_F(DictNodes, ATableNodeIsMadeOnceAndKeptInCreationOrder)
{
    tblnode *orders = add_table_node(dict, "orders", "ORD", "CUSTNO", 3);
    // The list number alone decides: 3 is taken, so the first node comes back and the new names
    // are ignored.
    EXPECT_EQ(add_table_node(dict, "other", "X", "Y", 3), orders);
    EXPECT_STREQ(orders->name, "orders");
    EXPECT_STREQ(orders->link_name, "ORD");
    EXPECT_STREQ(orders->xref_name, "CUSTNO");
    ASSERT_NE(dict, nullptr);
    EXPECT_STREQ(dict->name, "comp");
    EXPECT_STREQ(dict->next->name, "cust");
    EXPECT_EQ(dict->next->next, orders);
    EXPECT_EQ(orders->next, nullptr);
}

TEST_F(DictNodes, ElementsRaiseTheirClassCountAndCarryTheirValues)
{
    // The numbers given are occurrence 2, ident 77 and index 1, which the checks below read back
    // from the node. The class 'N' is what raises n_numeric.
    elemnode *e = add_elem_node(dict, "BALANCE", 2, '9', 'N', 77, lst_no::main_table, 1);
    add_elem_node(dict, "NAME", 0, 'A', 'A', 78, lst_no::main_table, 0);
    add_elem_node(dict, "JOINED", 0, 'D', 'D', 79, lst_no::main_table, 0);
    // A condition goes under "comp" whatever list it belongs to.
    elemnode *c = add_elem_node(dict, "BIGONE", 0, 'c', 'c', 4, lst_no::main_table, 2);
    tblnode *cust = table(lst_no::main_table);
    EXPECT_EQ(cust->n_alpha, 1);
    EXPECT_EQ(cust->n_numeric, 1);
    EXPECT_EQ(cust->n_date, 1);
    // Four elements were added for the main table, but the condition went to "comp", which leaves
    // three here.
    EXPECT_EQ(chained(cust), 3);
    EXPECT_EQ(table(lst_no::computes)->elems, c);
    ASSERT_NE(e, nullptr);
    // "cust" was made with empty link names, yet its elements carry these two fixed ones.
    EXPECT_STREQ(e->xref_name, "FLINK");
    EXPECT_STREQ(e->link_name, "ELINK");
    EXPECT_EQ(e->occurrence, 2);
    EXPECT_EQ(e->index, 1);
    EXPECT_EQ(e->ident, 77);
    // The fourth argument has to equal the index: 1 finds BALANCE, 0 does not. The table name has
    // to match as well, even though the node is passed in.
    EXPECT_EQ(find_elem_node(cust, "cust", "BALANCE", 1, 0), e);
    EXPECT_EQ(find_elem_node(cust, "cust", "BALANCE", 0, 0), nullptr);
    EXPECT_EQ(find_elem_node(cust, "nosuch", "BALANCE", 1, 0), nullptr);
}

TEST_F(DictNodes, AnElementWithoutItsTableIsRefused)
{
    // One key for two refusals. The first message is dismissed and the call returns null; the
    // second finds no key left and throws, which leaves its message on the screen for the check at
    // the end.
    type("<Enter>");
    EXPECT_EQ(add_elem_node(dict, "QTY", 0, '9', 'N', 1, 7, 0), nullptr);
    for (tblnode *t = dict; t; t = t->next) EXPECT_EQ(t->elems, nullptr);
    EXPECT_THROW(add_elem_node(dict, "QTY", 0, '9', 'N', 1, 7, 0), testing_support::script_used_up);
    // The two rows are joined so that the text is found on either of them.
    EXPECT_NE(std::string(testing_support::screen_row(12) + testing_support::screen_row(13))
                  .find("No File Node - Cannot Add Field"),
              std::string::npos);
}

TEST_F(DictNodes, ARecreatedConditionIsReportedAndStillAdded)
{
    add_elem_node(dict, "BIGONE", 0, 'c', 'c', 4, lst_no::computes, 2);
    // Answers the report about the second BIGONE. Without this key the wait would throw before the
    // element is added.
    type("<Enter>");
    add_elem_node(dict, "BIGONE", 0, 'c', 'c', 5, lst_no::computes, 2);
    EXPECT_EQ(chained(table(lst_no::computes)), 2);
}

TEST_F(DictNodes, AnAbandonedComputeGivesBackItsCount)
{
    add_elem_node(dict, "TOTAL", 0, 'N', 'N', 1, lst_no::computes, 0);
    // Added last, so it is the first to be removed: n_date falls to 0 while TOTAL keeps n_numeric
    // at 1.
    add_elem_node(dict, "DUE", 0, 'Y', 'D', 2, lst_no::computes, 0);
    tblnode *comp = table(lst_no::computes);
    remove_last_elem(comp);
    EXPECT_EQ(comp->n_date, 0);
    EXPECT_EQ(comp->n_numeric, 1);
    EXPECT_EQ(chained(comp), 1);
    remove_last_elem(comp);
    remove_last_elem(comp);   // nothing left: nothing happens
    EXPECT_EQ(comp->n_numeric, 0);
    EXPECT_EQ(comp->elems, nullptr);
}

TEST_F(DictNodes, RemovingALinkFreesItsTableButNeverComp)
{
    add_table_node(dict, "orders", "ORD", "CUSTNO", 3);
    add_elem_node(dict, "QTY", 0, '9', 'N', 1, 3, 0);
    elemnode *total = add_elem_node(dict, "TOTAL", 0, 'N', 'N', 1, lst_no::computes, 0);
    // Gives the compute a token of its own, so that the attempt to delete "comp" below meets a
    // fully built element that must survive.
    total->tokens = static_cast<tokennode *>(xalloc(sizeof(tokennode)));
    delete_table_node(3);
    EXPECT_EQ(table(3), nullptr);
    delete_table_node(lst_no::computes);
    ASSERT_NE(table(lst_no::computes), nullptr);
    // Comparing the pointer shows that the node itself was kept, not emptied and made again.
    EXPECT_EQ(table(lst_no::computes)->elems, total);
    // With "orders" gone, only "comp" and "cust" remain in the chain.
    EXPECT_EQ(dict->next->next, nullptr);
}

TEST_F(DictNodes, RenumberingMovesTablesElementsAndTokens)
{
    add_table_node(dict, "orders", "ORD", "CUSTNO", 5);
    add_elem_node(dict, "QTY", 0, '9', 'N', 1, 5, 0);
    elemnode *total = add_elem_node(dict, "TOTAL", 0, 'N', 'N', 1, lst_no::computes, 0);
    auto *tok = static_cast<tokennode *>(xalloc(sizeof(tokennode)));
    tok->list_no = 5;
    auto *other = static_cast<tokennode *>(xalloc(sizeof(tokennode)));
    // A token of another list is the control: only tokens that carry the old number 5 may change.
    other->list_no = 0;
    tok->next = other;
    total->tokens = tok;
    // The old number comes first, then the new one. It must reach the table, its elements and the
    // tokens inside computes, or a compute would go on pointing at a list number that no table
    // has.
    renumber_dict(5, 3);
    ASSERT_NE(table(3), nullptr);
    EXPECT_EQ(table(5), nullptr);
    EXPECT_EQ(table(3)->elems->list_no, 3);
    EXPECT_EQ(tok->list_no, 3);
    EXPECT_EQ(other->list_no, 0);
    // TOTAL stays a compute although one of its tokens has moved to list 3.
    EXPECT_EQ(total->list_no, lst_no::computes);
}

}
