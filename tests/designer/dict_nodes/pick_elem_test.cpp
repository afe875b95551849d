// The element picker, driven by keys: which table it opens on, how it pages and
// wraps, and what it hands to its taker.
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/dict_nodes/occ_text.h"
#include "model/records/lst_no.h"
#include "tests/support/screen_fixture.h"

#include <string>

namespace {

using namespace designer;
using testing_support::screen_text;
using testing_support::type;

// What the last pick handed over. The empty defaults mean that nothing was taken.
struct taken {
    tblnode *table = nullptr;
    elemnode *elem = nullptr;
    void *node = nullptr;
    char type_class = 0;
};
taken last;

// Replaces all four fields at once, so nothing of an earlier pick remains.
void take(tblnode *t, elemnode *e, void *node, char type_class) { last = {t, e, node, type_class}; }

// SetUp clears the record of the last pick and makes "comp" and "cust" without elements, so each
// test decides which tables have something to offer. The run helper queues the keys first and then
// opens the picker, which reports a choice through take into last. When the keys run out the
// picker throws script_used_up with its window still drawn, and that is how the tests look at the
// screen in the middle of a pick.
class PickElem : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        last = {};
        add_table_node(dict, "comp", "", "", lst_no::computes);
        add_table_node(dict, "cust", "", "", lst_no::main_table);
    }
    void TearDown() override
    {
        free_dict();
        ScreenTest::TearDown();
    }
    // The picker's window starts at screen row 16, column 20.
    static std::string heading(int n) { return screen_text(16, 21, n); }
    // Row 1 is the line under the heading, screen row 17. Names come back padded to ten
    // characters, so the expected texts carry their trailing blanks.
    static std::string row_name(int r) { return screen_text(16 + r, 21, 10); }
    int run(const char *script, char type_class)
    {
        type(script);
        // The fixture's own address serves as the node, so that a test can check that the same
        // pointer reaches take.
        return pick_elem(dict, type_class, 33, take, this);
    }
};

TEST_F(PickElem, OpensOnTheOnlyTableWithTheClassAndF2WrapsBackToIt)
{
    add_elem_node(dict, "NAME", 0, 'A', 'A', 1, lst_no::main_table, 0);
    add_table_node(dict, "orders", "ORD", "CUSTNO", 3);
    // The only numeric element, so the picker has to pass over both "comp" and "cust", whose NAME
    // is alphanumeric.
    add_elem_node(dict, "QTY", 2, '9', 'N', 9, 3, 1);
    type("<F2>");
    EXPECT_THROW(pick_elem(dict, 'N', 33, take, this), testing_support::script_used_up);
    // The heading joins the xref name, the link name and the table name, 18 characters in all.
    EXPECT_EQ(heading(18), "CUSTNO.ORD->orders");
    EXPECT_EQ(screen_text(16, 52, 7), "Occ Idx");
    EXPECT_EQ(row_name(1), "QTY       ");
    // The index is shown first and the occurrence second: QTY was added with occurrence 2 and
    // index 1.
    EXPECT_EQ(screen_text(17, 51, 8), "<01>[02]");

    ASSERT_EQ(run("<F2><Enter>", 'N'), 1);
    EXPECT_EQ(last.table, dict->next->next);
    EXPECT_STREQ(last.elem->name, "QTY");
    EXPECT_EQ(last.node, this);
    EXPECT_EQ(last.type_class, 'N');
}

TEST_F(PickElem, ComputesHeadTheirOwnPage)
{
    add_elem_node(dict, "TOTAL", 0, 'N', 'N', 1, lst_no::computes, 0);
    EXPECT_THROW(run("", 'N'), testing_support::script_used_up);
    EXPECT_EQ(heading(8), "COMPUTES");
    free_dict();
    // free_dict took "comp" away too, and an element cannot be added without its table.
    add_table_node(dict, "comp", "", "", lst_no::computes);
    add_elem_node(dict, "DUE", 0, 'Y', 'D', 1, lst_no::computes, 0);
    EXPECT_THROW(run("", 'D'), testing_support::script_used_up);
    // With only a date compute in it, the same table is headed by its plain name.
    EXPECT_EQ(heading(4), "comp");
}

// Seven date elements are one more than the picker's six rows, which leaves D7 alone on a second
// page.
class PickSeven : public PickElem {
protected:
    void SetUp() override
    {
        PickElem::SetUp();
        for (const char *n : {"D1", "D2", "D3", "D4", "D5", "D6", "D7"})
            add_elem_node(dict, n, 0, 'D', 'D', 1, lst_no::main_table, 0);
    }
    std::string picked(const char *script)
    {
        // Cleared for each script, so that a pick from the step before cannot pass for this one.
        last = {};
        if (run(script, 'D') != 1 || !last.elem) return "(none)";
        return last.elem->name;
    }
};

TEST_F(PickSeven, DownFromTheSixthRowShowsTheSeventhAlone)
{
    // Five keys reach D6 on the sixth row; the sixth key turns the page.
    EXPECT_THROW(run("<Down><Down><Down><Down><Down><Down>", 'D'), testing_support::script_used_up);
    EXPECT_EQ(row_name(1), "D7        ");
    EXPECT_EQ(row_name(2), "          ");
    EXPECT_EQ(testing_support::screen_attr(17, 21), colour[REVVID]);
}

TEST_F(PickSeven, KeysMoveAndWrap)
{
    struct step {
        const char *keys;
        const char *elem;
    };
    // Seven times Down passes D7 and wraps to D1. PgDn goes first to the last row of the page, D6,
    // and then to D7. PgUp goes to the top of the page from D3, but wraps to D7 from D1. F2 finds
    // no other table with dates and opens the same one at its first row.
    for (const step &s : {step{"<Enter>", "D1"},
                          step{"<Down><Down><Down><Down><Down><Down><Down><Enter>", "D1"},
                          step{"<Up><Enter>", "D7"},
                          step{"<Up><Up><Enter>", "D6"},
                          step{"<End><Enter>", "D7"},
                          step{"<End><Home><Enter>", "D1"},
                          step{"<PgDn><Enter>", "D6"},
                          step{"<PgDn><PgDn><Enter>", "D7"},
                          step{"<Down><Down><PgUp><Enter>", "D1"},
                          step{"<PgUp><Enter>", "D7"},
                          step{"<Down><F2><Enter>", "D1"}}) {
        SCOPED_TRACE(s.keys);
        EXPECT_EQ(picked(s.keys), s.elem);
    }
    last = {};
    // Esc returns 0 and leaves last empty, even though the bar had moved.
    EXPECT_EQ(run("<Down><Esc>", 'D'), 0);
    EXPECT_EQ(last.elem, nullptr);
}

TEST_F(PickSeven, AClickOnARowTakesIt)
{
    // Row 1 is on screen row 17, so a click on row 19 takes the third element.
    EXPECT_EQ(picked("<Click 19 30>"), "D3");
}

TEST_F(PickElem, NoElementsOfTheClassSaySo)
{
    add_elem_node(dict, "NAME", 0, 'A', 'A', 1, lst_no::main_table, 0);
    type("<Enter>");
    EXPECT_EQ(pick_elem(dict, 'N', 33, take, this), 0);
    // The first message used up the Enter key, so this call throws and leaves its message on the
    // screen to be read.
    EXPECT_THROW(pick_elem(dict, 'D', 33, take, this), testing_support::script_used_up);
    std::string shown;
    for (int r = 1; r <= 25; ++r) shown += testing_support::screen_row(r);
    EXPECT_NE(shown.find("There are no elements of that type in this table."), std::string::npos);
}

TEST(OccText, SuffixesOfIndexAndOccurrence)
{
    struct row {
        int index, occurrence;
        bool trim;
        const char *text;
    };
    // Untrimmed, a missing index still takes four blanks, so that the occurrences line up below
    // each other. When both are zero the text is empty, not eight blanks.
    for (const row &r : {row{2, 3, false, "<02>[03]"}, row{0, 3, false, "    [03]"}, row{2, 0, false, "<02>    "},
                         row{0, 0, false, ""}, row{0, 3, true, "[03]"}, row{2, 0, true, "<02>"},
                         row{12, 1, true, "<12>[01]"}})
        EXPECT_EQ(occ_text(r.index, r.occurrence, r.trim), r.text) << r.index << "," << r.occurrence;
}

}
