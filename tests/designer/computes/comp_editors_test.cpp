// The condition and compute editors driven by keys, over a small dictionary.
#include "designer/computes/co_file.h"
#include "designer/computes/comp_editors.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "model/records/lst_no.h"
#include "tests/support/screen_fixture.h"

#include <string>

namespace {

using namespace designer;
using testing_support::screen_text;
using testing_support::type;

// Each test queues keys, calls an editor or a name check directly, and then looks at the result,
// the dictionary and the screen. To see what a screen shows while it waits, a test lets the keys
// run out: the script_used_up exception leaves the call with the picture still in place. The
// "cust" table offers one character field and one numeric field and no date, which decides what
// the pickers can give.
class CompEditors : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A new node takes its ident from this counter, hence the 7 expected in the tests below.
        co_next_free = 7;
        add_table_node(dict, "comp", "", "", lst_no::computes);
        add_table_node(dict, "cust", "", "", lst_no::main_table);
        add_elem_node(dict, "NAME", 0, 'A', 'A', 1, lst_no::main_table, 0);
        add_elem_node(dict, "QTY", 0, '9', 'N', 2, lst_no::main_table, 0);
    }
    void TearDown() override
    {
        free_dict();
        ScreenTest::TearDown();
    }
    static std::string screen()
    {
        std::string all;
        // The line break after each row keeps a search from matching text that runs from one row
        // into the next.
        for (int r = 1; r <= 25; ++r) all += testing_support::screen_row(r) + "\n";
        return all;
    }
};

TEST_F(CompEditors, ComputeNamesAreLowerCaseNonEmptyAndUnique)
{
    add_elem_node(dict, "total", 0, 'N', 'N', 1, lst_no::computes, 0);
    add_elem_node(dict, "due", 0, 'c', 'c', 1, lst_no::main_table, 0);   // a condition's name is free
    struct row {
        const char *typed;
        bool ok;
        const char *kept;
        const char *message;
    };
    // The name is changed in place even when it is refused: "TOTAL" becomes "total" first and then
    // collides with the existing compute.
    for (const row &r : {row{"Grand", true, "grand", nullptr},
                         row{"TOTAL", false, "total", "Compute Names Must be Unique"},
                         row{"due", true, "due", nullptr},
                         row{"", false, "", "Please Enter a Name for This Computed Field"}}) {
        SCOPED_TRACE(r.typed);
        std::string name = r.typed;
        // A refusal shows a message and waits, so one key must be ready or the call would throw.
        if (r.message) type("<Enter>");
        EXPECT_EQ(check_comp_name(comp_node(), name), r.ok);
        EXPECT_EQ(name, r.kept);
        if (r.message) {
            // The same refusal again with no key left: the wait throws, and the message can be
            // read from the screen.
            EXPECT_THROW(check_comp_name(comp_node(), name), testing_support::script_used_up);
            EXPECT_NE(screen().find(r.message), std::string::npos);
        }
    }
}

TEST_F(CompEditors, ANewComputeAbandonedWithoutTokensIsRemoved)
{
    // Gives the name, accepts the first type and leaves at once, so the compute has no tokens.
    type("Total<Enter><Enter>X");
    EXPECT_EQ(edit_compute(40, false, ""), nullptr);
    EXPECT_EQ(comp_node()->elems, nullptr);
    // The numeric count must fall back together with the removed node.
    EXPECT_EQ(comp_node()->n_numeric, 0);
}

TEST_F(CompEditors, ANewNumericComputeIsBuiltAndNamed)
{
    // The picker opens on the computes, the new one among them: F2 to the table.
    type("Total<Enter><Enter>N<F2><Enter>X");
    elemnode *e = edit_compute(40, false, "");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "total");
    EXPECT_EQ(e->type_class, 'N');
    EXPECT_EQ(e->subtype, 'N');
    EXPECT_EQ(e->ident, 7);
    EXPECT_EQ(e->list_no, lst_no::computes);
    ASSERT_NE(e->tokens, nullptr);
    EXPECT_STREQ(e->tokens->text, "cust.QTY");
    EXPECT_EQ(comp_node()->n_numeric, 1);
    // Changed again: shown under its name.
    type("");
    // With an empty script the editor draws itself and throws at its first wait, leaving its title
    // to be checked.
    EXPECT_THROW(edit_compute(40, true, "total"), testing_support::script_used_up);
    EXPECT_NE(screen().find(" Compute : comp.total "), std::string::npos);
}

TEST_F(CompEditors, ADateComputeWithoutDateFieldsIsRefused)
{
    // Down moves from the first type to the date type. With no date field to build on, the editor
    // gives up and the node made for the name is taken out again.
    type("Due<Enter><Down><Enter><Enter>");
    EXPECT_EQ(edit_compute(40, false, ""), nullptr);
    EXPECT_EQ(comp_node()->elems, nullptr);
}

TEST_F(CompEditors, AConditionDeletedToNothingIsNotKept)
{
    // These keys build three tokens, shown further down as cust.NAME = "x".
    type("A<Enter><Enter>Lx<Enter>X");
    // The result is 1 when the condition ends up with tokens and 0 when it has none.
    EXPECT_EQ(edit_cond("cust", "NAME", 40, "Accept Input", 1, 0), 1);
    const elemnode *c = comp_node()->elems;
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->name, "custNAME");
    EXPECT_EQ(c->index, 1);
    EXPECT_EQ(c->ident, 7);
    type("");
    EXPECT_THROW(edit_cond("cust", "NAME", 40, "Accept Input", 1, 0), testing_support::script_used_up);
    const std::string shown = screen();
    EXPECT_NE(shown.find(" Condition for : NAME : IF"), std::string::npos);
    EXPECT_NE(shown.find("Accept Input"), std::string::npos);
    EXPECT_NE(shown.find("cust.NAME = \"x\""), std::string::npos);
    // One B for each of the three tokens, then X to leave.
    type("BBBX");
    EXPECT_EQ(edit_cond("cust", "NAME", 40, "Accept Input", 1, 0), 0);
    EXPECT_EQ(comp_node()->elems, c);   // the same node, left without tokens
    EXPECT_EQ(c->next, nullptr);
}

TEST_F(CompEditors, GoToConditionsAreCountedByTheirFieldNumbers)
{
    add_elem_node(dict, "cust 001002", 0, 'c', 'c', 1, 0, 0);
    add_elem_node(dict, "cust 001003", 0, 'c', 'c', 1, 0, 0);
    add_elem_node(dict, "cust 002001", 0, 'c', 'c', 1, 0, 0);
    // The table name and the second argument together form a prefix: "cust 001" matches the names
    // ending in 001002 and 001003 but not the one ending in 002001.
    EXPECT_EQ(count_conds("cust", " 001", 0, 0), 2);
    EXPECT_EQ(count_conds("cust", " 002", 0, 0), 1);
    // The nodes were added with zeros, so asking for 1 finds none of them.
    EXPECT_EQ(count_conds("cust", " 001", 1, 0), 0);
}

}
