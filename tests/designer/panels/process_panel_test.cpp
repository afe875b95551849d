// The process panel beside the element lists and its connector lines.
#include "designer/panels/process_panel.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "tests/support/screen_fixture.h"

#include <string>
#include <vector>

namespace {

using testing_support::screen_attr;
using testing_support::screen_text;

// Checks the process panel at two levels: process_lines turns a record into text lines, and
// disp_processes paints those lines beside the list and joins them to the element's row. Records
// are built here with a fixed prompt and mask, so the flags and a few added fields decide what
// differs between cases. The line tests are a table of records with their expected text and need
// no screen. The panel tests paint at a given row, call refresh_w and then read the screen, with
// the list taken from the global cur_lst.
elemrec element(const char *name, std::uint32_t flags)
{
    elemrec e{};
    set_text(e.name, name);
    set_text(e.prompt, "Customer No");
    set_text(e.mask, "ZZZZ9");
    e.pflags = flags;
    return e;
}

// The record is held by value, so a builder can go on changing its element after adding a case.
// Empty lines mean that the panel shows nothing.
struct LinesCase {
    const char *what;
    elemrec e;
    int list;
    std::vector<std::string> lines;
};

std::vector<LinesCase> line_cases()
{
    std::vector<LinesCase> cases;
    // Break is set, but without Used it brings up neither its own line nor the prompt and mask.
    cases.push_back({"an unused plain element shows nothing", element("CUSTNO", PF_BREAK), 0, {}});
    // Grand Total is named before Protected here but shown after it: the bits set the order, not
    // the way they were combined.
    cases.push_back({"a used element shows prompt, mask and its bits in bit order",
                     element("CUSTNO", PF_USED | PF_GRAND_TOTAL | PF_PROTECTED | PF_GROUP_FOOTER), 0,
                     {"Prompt> Customer No", "Mask>   ZZZZ9", "Protected", "Grand Total", "Group Footer ( on Break )"}});
    {
        // Join is the one process shown without Used, and it brings no prompt or mask with it.
        elemrec e = element("CUSTNO", PF_JOIN);
        cases.push_back({"a joined unused element shows Join alone", e, 1, {"Join"}});
    }
    {
        // On a used element Join comes above the prompt, and the other processes follow below the
        // mask.
        elemrec e = element("KEY", PF_USED | PF_JOIN | PF_XREF_UPDATE | PF_FUNCTION | PF_FORM_FEEDS);
        set_text(e.xref_table, "orders");
        set_text(e.function, "chk_key");
        e.form_feeds = 3;
        cases.push_back({"values fill the labels", e, 0,
                         {"Join", "Prompt> Customer No", "Mask>   ZZZZ9", "Function (chk_key)", "X-ref Update (orders)",
                          "Form Feed(s) (3) ( on Break )"}});
    }
    {
        elemrec e = element("NAME", PF_USED | PF_COPY);
        set_text(e.copy_elem, "CNAME");
        set_text(e.copy_table, "cust");
        e.copy_index = 2;
        e.copy_occurrence = 4;
        cases.push_back({"a copy names its source with index and occurrence", e, 0,
                         {"Prompt> Customer No", "Mask>   ZZZZ9", "Copy (CNAME)<2>[4] from (cust)"}});
        // Zero means that no index or occurrence was given, so the <2> and [4] parts vanish
        // together with their brackets.
        e.copy_index = 0;
        e.copy_occurrence = 0;
        cases.push_back({"a copy without index or occurrence", e, 0,
                         {"Prompt> Customer No", "Mask>   ZZZZ9", "Copy (CNAME) from (cust)"}});
    }
    {
        elemrec e = element("NAME", PF_USED | PF_FUNCTION);
        set_text(e.function, "%s%n%d");   // user text is shown, never formatted
        cases.push_back({"user text is not a format", e, 0, {"Prompt> Customer No", "Mask>   ZZZZ9", "Function (%s%n%d)"}});
    }
    {
        // A segmented key has a prompt and mask from the builder too, but they stay hidden until a
        // flag is set.
        elemrec e = element("SegKey1", 0);
        e.segmented = 1;
        e.type = 'S';
        cases.push_back({"an unselected segmented key shows its panel", e, 0, {}});
        e.pflags = PF_JOIN;
        cases.push_back({"a joined segmented key", e, 1, {"Join"}});
    }
    {
        // The list number picks this layout. No flag is set, yet all three lines appear, and the
        // key code is shown by its name.
        elemrec e = element("Add", 0);
        set_text(e.prompt, "Add a record");
        set_text(e.function, "add_rec()");
        e.key_code = K_F2;
        cases.push_back({"a menu item shows prompt, key and action", e, lst_no::menu_items,
                         {"Prompt> Add a record", "Key>    F2", "Action> add_rec()"}});
        // The prompt text is still in the record; the name Help alone keeps it off the panel.
        set_text(e.name, "Help");
        cases.push_back({"the Help item shows no prompt", e, lst_no::menu_items, {"Key>    F2", "Action> add_rec()"}});
    }
    return cases;
}

TEST(ProcessLines, EachElementShowsItsProcesses)
{
    for (const LinesCase &c : line_cases())
        EXPECT_EQ(designer::process_lines(c.e, c.list, 38), c.lines) << c.what;
}

TEST(ProcessLines, ALongMaskIsCutAndMarked)
{
    elemrec e = element("NOTE", PF_USED);
    set_text(e.mask, std::string(60, 'X'));
    const auto lines = designer::process_lines(e, 0, 38);
    ASSERT_EQ(lines.size(), 2u);
    // The label is not counted in the width: 38 characters of the mask are kept and the mark comes
    // after them. A mask of exactly 38 is shown whole, without the mark.
    EXPECT_EQ(lines[1], "Mask>   " + std::string(38, 'X') + "...>");
    set_text(e.mask, std::string(38, 'X'));
    EXPECT_EQ(designer::process_lines(e, 0, 38)[1], "Mask>   " + std::string(38, 'X'));
}

// Puts the list's first row at 6 and its mark in column 4, which fixes where the panel and its
// lines are expected. cur_lst is put back to -1, as it outlives the test.
class ProcessPanel : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        mark_col = 4;
        first_row = 6;
        cur_lst = 0;
    }
    void TearDown() override
    {
        cur_lst = -1;
        ScreenTest::TearDown();
    }
};

TEST_F(ProcessPanel, PaintsTheLinesAndJoinsThemToTheRow)
{
    elemrec e = element("CUSTNO", PF_USED | PF_BREAK);
    // Painted for row 9, three below the panel's top. The line leaves the row at column 32, climbs
    // column 33 through rows 8 and 7 and turns into the arrow at row 6, just left of the text at
    // column 35.
    designer::disp_processes(9, &e);
    refresh_w();
    EXPECT_EQ(screen_text(6, 35, 19), "Prompt> Customer No");
    EXPECT_EQ(screen_text(7, 35, 13), "Mask>   ZZZZ9");
    EXPECT_EQ(screen_text(8, 35, 24), "Break on Change of Value");
    EXPECT_EQ(screen_text(9, 35, 45), std::string(45, ' '));
    // the arrow into the panel, the lines to it from the element's row
    EXPECT_EQ(screen_text(6, 33, 2), "\u250C\u25BA");
    EXPECT_EQ(screen_text(7, 33, 1), "\u2502");
    EXPECT_EQ(screen_text(8, 33, 1), "\u2502");
    EXPECT_EQ(screen_text(9, 32, 2), "\u2500\u2518");
    // The rows just below and above the connector must stay blank, so it is no longer than the
    // climb needs.
    EXPECT_EQ(screen_text(10, 32, 2), "  ");
    EXPECT_EQ(screen_text(5, 33, 1), " ");
}

TEST_F(ProcessPanel, OnTheTopRowOnlyAStubAndTheArrow)
{
    elemrec e = element("CUSTNO", PF_USED);
    // The element is level with the panel's top, so the line runs straight across with no corner
    // or climb.
    designer::disp_processes(6, &e);
    refresh_w();
    EXPECT_EQ(screen_text(6, 32, 3), "\u2500\u2500\u25BA");
    EXPECT_EQ(screen_text(7, 33, 1), " ");
}

TEST_F(ProcessPanel, ANewElementClearsWhatTheLastOneShowed)
{
    elemrec used = element("CUSTNO", PF_USED | PF_BREAK | PF_SUB_TOTALS);
    designer::disp_processes(9, &used);
    elemrec plain = element("NAME", 0);
    // The second element has nothing to show and stands on another row, so the old text and the
    // old connector must both go, and no new arrow may appear.
    designer::disp_processes(7, &plain);
    refresh_w();
    // Covers columns 32 to 79, which take in the connector as well as the text, down to the
    // panel's last row.
    for (int r = 6; r <= w_nrows - 2; ++r) EXPECT_EQ(screen_text(r, 32, 48), std::string(48, ' ')) << "row " << r;
}

TEST_F(ProcessPanel, TheConditionsListHasNoPanel)
{
    // The same flags on list 0 would show a prompt and mask; here the current list alone keeps the
    // panel blank.
    cur_lst = lst_no::conditions;
    elemrec e = element("OVERDUE", PF_USED);
    designer::disp_processes(6, &e);
    refresh_w();
    EXPECT_EQ(screen_text(6, 35, 20), std::string(20, ' '));
}

}

namespace {

// A long mask keeps its "...>" on the screen, inside the panel.
TEST_F(ProcessPanel, ALongMaskEndsInItsMarkOnTheScreen)
{
    elemrec e = element("NOTE", PF_USED);
    set_text(e.mask, std::string(60, 'X'));
    designer::disp_processes(6, &e);
    refresh_w();
    // The panel has 45 columns, 35 to 79: 8 for the label, 33 of the mask and 4 for the mark.
    // Keeping 38 characters, as in the line test, would need 50 and run off the screen.
    EXPECT_EQ(screen_text(7, 35, 45), "Mask>   " + std::string(33, 'X') + "...>");
}

}
