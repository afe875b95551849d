// The process menus of the report designer as a user meets them: a definition
// over the sample workspace's customers (linked to their orders) opened, its
// elements' processes set through F4 and the dialogs, saved, and the bytes of
// the definition file read back.
#include "tests/runtime/chain/standin.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::built_program;
using testing_support::program_run;
using testing_support::run_program;

constexpr std::size_t rec = 480;

void put16(std::string &b, std::size_t at, int v)
{
    b[at] = static_cast<char>(v & 0xff);
    b[at + 1] = static_cast<char>((v >> 8) & 0xff);
}

int get16(const std::string &b, std::size_t at)
{
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::uint32_t get32(const std::string &b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(k)]);
    return v;
}

std::string cstr(const std::string &b, std::size_t at, std::size_t n)
{
    std::string s = b.substr(at, n);
    return s.substr(0, s.find('\0'));
}

// A report "rep" over the customers: a page header of 4 lines and, unless
// told otherwise, a group footer of 2; its lists are built from the table.
std::string definition_header(int group_footer)
{
    std::string b(rec, '\0');
    put16(b, 0, 20);
    put16(b, 2, 1);
    for (std::size_t n = 0; n < 20; ++n) {
        put16(b, 84 + 2 * n, 1);
        put16(b, 124 + 2 * n, 'U');
    }
    b.replace(215, 4, "cust");
    b.replace(226, 3, "rep");
    b.replace(237, 3, "rep");
    put16(b, 294, 4);
    put16(b, 300, group_footer);
    put16(b, 302, 66);
    put16(b, 304, 80);
    put16(b, 316, 24);
    put16(b, 318, 80);
    return b;
}

bool shown(const program_run &r, const std::string &text)
{
    for (const auto &s : r.screens)
        for (const auto &row : s.rows)
            if (row.find(text) != std::string::npos) return true;
    return false;
}

// pflags bits
constexpr std::uint32_t xref_update = 1u << 10, join = 1u << 11, dyn_range = 1u << 16, sub_totals = 1u << 17,
                        grand_total = 1u << 18, brk = 1u << 19, group_footer = 1u << 20, form_feeds = 1u << 21,
                        function = 1u << 7;

class ProcessDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(fs::path(WEXLO_SOURCE_DIR) / "sample" / "workspace", dir_.path, fs::copy_options::recursive);
        standin::write_program(dir_.path, "tavik");
        write_definition(2);
    }
    void write_definition(int group_footer)
    {
        std::ofstream(dir_.path / "reports" / "rep.rpt", std::ios::binary) << definition_header(group_footer);
    }
    // Opens "rep" and shows the customers' list; `keys` follow.
    program_run run(const std::string &keys)
    {
        return run_program(built_program("report-designer"), dir_.path, "o<Enter>m" + keys);
    }
    std::string saved() const
    {
        std::ifstream in(dir_.path / "reports" / "rep.rpt", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // Element record `index` of list `list` in the saved file.
    static std::string element(const std::string &f, int list, int index)
    {
        const int first = get16(f, 44 + 2 * static_cast<std::size_t>(list));
        return f.substr(static_cast<std::size_t>(first + index) * rec, rec);
    }
    // CUSTNO's User function after `name_keys` in its name field: the edit
    // question answered No, the function stored with its process bit.
    void expect_function(const std::string &name_keys, const char *name)
    {
        const program_run r = run("<F4>u" + name_keys + "n<Esc><Esc>fs");
        ASSERT_EQ(r.status, 99) << r.stderr_text;
        EXPECT_TRUE(shown(r, "Edit this file ?")) << name;
        const std::string e = element(saved(), 0, 0);
        EXPECT_NE(get32(e, 180) & function, 0u) << name;
        EXPECT_EQ(cstr(e, 238, 32), name);
    }
    standin::temp_dir dir_;
};

// Down moves from CUSTNO (row 0) to the customer's element at `row`.
std::string at_row(int row)
{
    std::string s;
    for (int i = 0; i < row; ++i) s += "<Down>";
    return s;
}

constexpr int custno = 0, name = 1, balance = 4;
const std::string save = "<Esc>fs";   // leaves the list, then File Save

// Empties a data-entry field from its first position.
std::string cleared(int n = 30)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += "<Del>";
    return s;
}

TEST_F(ProcessDialogs, EveryItemOfTheMainTableMenuOpensItsDialog)
{
    struct item_case { const char *keys; const char *title; };
    const item_case cases[] = {
        {"d", " Description "},  {"m", " Display Mask "}, {"a", " Display Ranges Menu "}, {"b", " Form Feeds "},
        {"t", " Totals Menu "},  {"u", " Function Name "}, {"x", "ORDERS"},
    };
    for (const auto &c : cases) {
        const program_run r = run("<F4>" + std::string(c.keys));
        ASSERT_EQ(r.status, 99) << r.stderr_text;
        EXPECT_TRUE(shown(r, " Process Menu ")) << c.keys;
        EXPECT_TRUE(shown(r, c.title)) << c.keys;
    }
}

TEST_F(ProcessDialogs, RefusalsOfTheMainTableMenu)
{
    struct refusal { std::string keys; const char *message; int group_footer; };
    const refusal cases[] = {
        {at_row(name) + "<F4>t", "Element must be numeric for totalling", 2},
        {at_row(balance) + "<F4>b", "You must have a Group Footer for Conditional Breaks", 0},
    };
    for (const auto &c : cases) {
        write_definition(c.group_footer);
        const program_run r = run(c.keys);
        EXPECT_TRUE(shown(r, c.message)) << c.message;
    }
}

TEST_F(ProcessDialogs, DescriptionAndMaskAreStoredAndEscKeepsTheOld)
{
    ASSERT_EQ(run("<F4>d" + cleared() + "Client<Enter>m" + cleared() + "99999999<Enter><Esc>" + save).status, 99);
    const std::string e = element(saved(), 0, custno);
    EXPECT_EQ(cstr(e, 56, 31), "Client");
    EXPECT_EQ(cstr(e, 87, 81), "99999999");

    ASSERT_EQ(run("<F4>d" + cleared() + "XYZ<Esc><Esc>" + save).status, 99);
    EXPECT_EQ(cstr(element(saved(), 0, custno), 56, 31), "Client");
}

// A text element's mask of up to 80 characters scrolls between the sides of
// its 42-column window.
TEST_F(ProcessDialogs, ALongMaskScrollsInsideItsFrame)
{
    const std::string more(20, 'y');
    const program_run r = run(at_row(name) + "<F4>m<End>" + more + "<Enter><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string mask = cstr(element(saved(), 0, name), 87, 81);
    ASSERT_EQ(mask.size(), 50u);
    EXPECT_EQ(mask.substr(30), more);
    bool at_end = false;
    for (const auto &s : r.screens) {
        if (s.text(12, 19, 42).find(" Display Mask ") == std::string::npos) continue;
        EXPECT_EQ(s.text(13, 19, 1), "│");
        EXPECT_EQ(s.text(13, 60, 1), "│");
        at_end = at_end || s.text(13, 20, 40) == mask.substr(11) + " ";
    }
    EXPECT_TRUE(at_end);
}

// X-ref link from the element at `row` to the orders, with `items` line items;
// leaves the orders' list again.
std::string link_orders(int row, const std::string &items)
{
    return at_row(row) + "<F4>x<Down><Enter>" + cleared(2) + items + "<Enter><Esc><Esc>" + "<Home>";
}

TEST_F(ProcessDialogs, AnXrefLinkToTheOrdersJoinsOnTheCustomerNumber)
{
    const program_run r = run(link_orders(custno, "3") + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Table <orders>"));
    const std::string f = saved();
    EXPECT_EQ(get16(f, 84 + 2), 3);          // list 1: three line items
    EXPECT_EQ(get16(f, 124 + 2), 'U');
    EXPECT_EQ(get16(f, 164 + 2), 0);         // linked from the main table
    EXPECT_EQ(get16(f, 4 + 2), 8);           // the orders' eight elements
    const std::string link = element(f, 0, custno);
    EXPECT_NE(get32(link, 180) & xref_update, 0u);
    EXPECT_EQ(cstr(link, 187, 11), "orders");
    EXPECT_EQ(get16(link, 48), 1);
    EXPECT_EQ(cstr(link, 184, 3), "3");
    // The orders' CUSTNO, their second element, is the join key.
    const std::string key = element(f, 1, 1);
    EXPECT_EQ(cstr(key, 11, 11), "CUSTNO");
    EXPECT_NE(get32(key, 180) & join, 0u);
    EXPECT_EQ(get32(element(f, 1, 0), 180) & join, 0u);
    // At the report's default place: field attribute 1.
    const std::size_t prompt = cstr(key, 56, 30).size();
    EXPECT_EQ(key.substr(168, 7), std::string({1, 1, 1, 1, 1, static_cast<char>(prompt + 2), 1}));
}

TEST_F(ProcessDialogs, DeletingTheFirstLinkMovesTheSecondIntoItsSlot)
{
    const std::string del = at_row(custno) + "<F4>xdy<Esc>";
    const program_run r = run(link_orders(custno, "3") + link_orders(balance, "2") + del + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Removing Link to Table orders - are you sure ?"));
    const std::string f = saved();
    EXPECT_EQ(get16(f, 84 + 2), 2);          // slot 1 now holds BALANCE's link
    EXPECT_EQ(get16(f, 4 + 2), 8);
    EXPECT_EQ(get16(f, 4 + 4), 0);           // slot 2 is free again
    EXPECT_EQ(get16(f, 84 + 4), 1);
    EXPECT_EQ(get16(f, 124 + 4), 'I');
    const std::string gone = element(f, 0, custno);
    EXPECT_EQ(get32(gone, 180) & xref_update, 0u);
    EXPECT_EQ(cstr(gone, 187, 11), "");
    EXPECT_EQ(get16(gone, 48), 0);
    const std::string moved = element(f, 0, balance);
    EXPECT_EQ(get16(moved, 48), 1);
    EXPECT_EQ(cstr(moved, 187, 11), "orders");
    EXPECT_EQ(get16(element(f, 1, 0), 52), 1);   // its elements name their new list
}

TEST_F(ProcessDialogs, TheOrdersMenuAndItsRefusals)
{
    // In the orders' list: NOTES (a memo, row 6), SegKey1 (row 7), ITEM (not keyed, row 3), ORDERNO (row 0).
    struct refusal { std::string keys; const char *message; };
    const refusal cases[] = {
        {at_row(6) + "<F4>t", "No Processes Allowed on A Memo Field"},
        {at_row(7) + "<F4>m", "You Cannot Input a Segmented Key Directly"},
        {at_row(7) + "<F4>t", "No Processes Allowed on a Segmented Key"},
        {at_row(3) + "<F4>j", "Element ITEM is Not Keyed N"},
        {at_row(0) + "<F4>j", "Cannot Join to element of different Type"},
    };
    const std::string into_orders = "<F4>x<Down><Enter><Enter>";
    for (const auto &c : cases) {
        const program_run r = run(into_orders + c.keys);
        EXPECT_TRUE(shown(r, "set Join          ")) << c.message;
        EXPECT_TRUE(shown(r, c.message)) << c.message;
    }
}

TEST_F(ProcessDialogs, AnInputLinkFromTheOrdersOffersTheShortMenu)
{
    // From the orders' CUSTNO an input link back to the customers: its list
    // takes the orders' line items without asking and offers three items.
    const program_run r = run("<F4>x<Down><Enter>" + cleared(2) + "4<Enter><Down><F4>x<Enter><F4>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Table <cust>"));
    const auto &s = r.last();
    EXPECT_EQ(s.text(6, 56, 18), "Description       ");
    EXPECT_EQ(s.text(7, 56, 18), "display Mask      ");
    EXPECT_EQ(s.text(8, 56, 18), "set Join          ");
    EXPECT_EQ(s.text(9, 55, 1), "\u2514");
}

TEST_F(ProcessDialogs, TotalsBreaksAndRangesAreStored)
{
    // BALANCE: a sub total not shown, a grand total moved to the page header
    // and hidden there, a break with 5 form feeds and a dynamic range.
    const std::string totals = "<F4>ts" "pn<Esc>" "gr<Up><Enter>pn<Esc><Esc>";
    const std::string feeds = "b5<Enter>";
    const std::string range = "as" "d" + cleared() + "From<Enter><Esc><Esc>";
    const program_run r = run(at_row(balance) + totals + feeds + range + "<Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, " Sub-Total Menu "));
    EXPECT_TRUE(shown(r, "Display on Screen ?"));
    const std::string e = element(saved(), 0, balance);
    const std::uint32_t flags = get32(e, 180);
    for (const std::uint32_t bit : {sub_totals, grand_total, brk, group_footer, form_feeds, dyn_range})
        EXPECT_NE(flags & bit, 0u) << bit;
    EXPECT_EQ(get16(e, 452), 5);
    EXPECT_EQ(static_cast<std::uint8_t>(e[404]), 0xff);   // sub total: data area, hidden
    EXPECT_EQ(static_cast<std::uint8_t>(e[448]), 0x80);   // grand total: page header, hidden
    EXPECT_EQ(cstr(e, 274, 31), "From");
}

TEST_F(ProcessDialogs, AHiddenPageHeaderTotalShowsAgainInThePageHeader)
{
    const std::string hide = "<F4>tgr<Up><Enter>pn<Esc><Esc><Esc>";
    const std::string show = "<F4>tgcpy<Esc><Esc><Esc>";
    ASSERT_EQ(run(at_row(balance) + hide + show + save).status, 99);
    EXPECT_EQ(static_cast<std::uint8_t>(element(saved(), 0, balance)[448]), 0x00);
}

TEST_F(ProcessDialogs, FormFeedsTakeTwoDigitsAndDeletingTheBreakClearsItsBits)
{
    ASSERT_EQ(run(at_row(balance) + "<F4>b123<Esc>" + save).status, 99);
    EXPECT_EQ(get16(element(saved(), 0, balance), 452), 12);
    ASSERT_EQ(run(at_row(balance) + "<F4>b" "d<Esc>" + save).status, 99);
    EXPECT_EQ(get32(element(saved(), 0, balance), 180) & (brk | group_footer | form_feeds), 0u);
}

TEST_F(ProcessDialogs, AUserFunctionNameMustBeACIdentifier)
{
    std::ofstream(dir_.path / "src" / "my-fn.c") << "";
    const program_run r = run("<F4>u<F2><Enter><Enter>");
    EXPECT_TRUE(shown(r, "Invalid Function Name my-fn"));
    expect_function("fmt_bal<Enter>", "fmt_bal");
}

// A source picked with F2 is the function at once: the next key answers
// "Edit this file ?" instead of going into the name.
TEST_F(ProcessDialogs, AUserFunctionPickedWithF2NeedsNoFurtherEnter)
{
    std::ofstream(dir_.path / "src" / "abc.c") << "";
    expect_function("<F2><Enter>", "abc");
}

// CUSTNO stored as a selected element of the data area, as Space leaves it.
std::string selected_custno()
{
    std::string e(rec, '\0');
    e.replace(0, 4, "cust");
    e.replace(11, 6, "CUSTNO");
    e[22] = 'N';
    e[23] = 'U';
    e[24] = 1;
    e.replace(56, 15, "Customer number");
    e.replace(87, 10, "9999999999");
    const char place[] = {1, 1, 1, 1, 1, 17, 1, 0, 0, 0, 0, 1};
    e.replace(168, 12, place, 12);
    put16(e, 180, 0);
    put16(e, 182, 0);
    e[181] = static_cast<char>(0x80);   // Used
    e[184] = '1';
    put16(e, 270, 19999);
    return e;
}

TEST_F(ProcessDialogs, RegionMovesASelectedElementAndLeavesAnUnselectedOne)
{
    std::string def = definition_header(2);
    put16(def, 4, 1);    // list 0: one stored record
    put16(def, 44, 1);   // from record 1
    std::ofstream(dir_.path / "reports" / "rep.rpt", std::ios::binary) << def + selected_custno();
    const program_run r = run("<F3><Up><Enter>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "\u2500 Region \u2500"));
    // The panel's connector runs over the row's last columns.
    EXPECT_EQ(r.last().text(6, 23, 9), "Page Head");
    ASSERT_EQ(run("<F3><Up><Enter>" + save).status, 99);
    EXPECT_EQ(element(saved(), 0, custno)[179], 0);

    const program_run unselected = run(at_row(name) + "<F3>");
    EXPECT_FALSE(shown(unselected, "\u2500 Region \u2500"));
}

TEST_F(ProcessDialogs, MenuItemsTakeAFunctionKeyAndAnAbbreviation)
{
    // meNu: the first item, Align, is selected from the start.
    const program_run r = run("<Esc>n<F4>f<F9><Enter>k" + cleared(5) + "Alg<Enter><Esc><Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, " Function Key "));
    EXPECT_TRUE(shown(r, " Key Abbreviation "));
    const std::string item = element(saved(), 17, 0);
    EXPECT_EQ(cstr(item, 11, 11), "Align");
    EXPECT_EQ(get16(item, 272), 280);   // F9
    EXPECT_EQ(cstr(item, 238, 32), "Alg");
}

TEST_F(ProcessDialogs, MenuPromptsAreRefusedForAFunctionKeyScreen)
{
    std::string def = definition_header(2);
    def[312] = 1;   // screen type: Fn Keys
    std::ofstream(dir_.path / "reports" / "rep.rpt", std::ios::binary) << def;
    const program_run r = run("<Esc>n<F4>d");
    EXPECT_TRUE(shown(r, "No Menu Prompts for this Program"));
}

TEST_F(ProcessDialogs, ChangingALinkAsksItsLineItemsAgain)
{
    const std::string change = "<F4>xc" + cleared(2) + "5<Enter><Esc><Esc>";
    const program_run r = run(link_orders(custno, "3") + change + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, " Xref Link ? "));
    const std::string f = saved();
    EXPECT_EQ(get16(f, 84 + 2), 5);
    EXPECT_EQ(cstr(element(f, 0, custno), 184, 3), "5");
    EXPECT_EQ(get16(f, 4 + 4), 0);   // still one link
}

TEST_F(ProcessDialogs, LeavingANestedListGivesTheParentItsOwnMenuBack)
{
    // Into the orders, from their CUSTNO an input link to the customers, out
    // again: F4 in the orders opens the orders' menu.
    const program_run r = run("<F4>x<Down><Enter>" + cleared(2) + "4<Enter><Down><F4>x<Enter><Esc><Esc><F4>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const auto &s = r.last();
    EXPECT_EQ(s.text(4, 5, 16), " Table <orders> ");
    EXPECT_EQ(s.text(12, 56, 18), "X-ref link        ");
    EXPECT_EQ(s.text(13, 56, 18), "set Join          ");
}

TEST_F(ProcessDialogs, ALinkComesBackWhenTheDefinitionOpensAgain)
{
    ASSERT_EQ(run(link_orders(custno, "3") + save).status, 99);
    const program_run r = run("<F4>xc<Enter>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const auto &s = r.last();
    EXPECT_EQ(s.text(4, 5, 16), " Table <orders> ");
    EXPECT_EQ(s.text(6, 6, 10), "ORDERNO   ");
    EXPECT_EQ(s.text(13, 6, 10), "SegKey1   ");
    const std::string f = saved();
    EXPECT_EQ(get16(f, 84 + 2), 3);
}

TEST_F(ProcessDialogs, ATableOfAnotherDictionaryIsRefusedEvenWhenItsNameBeginsTheSame)
{
    // "short" names the dictionary "cust", which only begins like "custdict".
    std::string t(78 * 2, '\0');
    t.replace(0, 4, "cust");
    put16(t, 60, 1);
    t[78] = 6;
    std::ofstream(dir_.path / "records" / "short.tbl", std::ios::binary) << t;
    const program_run r = run("<F4>x<Down><Down><Enter><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Table short Must use Element File custdict"));
    const std::string e = element(saved(), 0, custno);
    EXPECT_EQ(get32(e, 180) & xref_update, 0u);
    EXPECT_EQ(cstr(e, 187, 11), "");
    EXPECT_EQ(get16(saved(), 4 + 2), 0);
}

TEST_F(ProcessDialogs, TheExtrasMenuEditsTheirDescriptions)
{
    const program_run r = run("<Esc>x<F4>d" + cleared() + "Run date<Enter>m<Esc><Esc><Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, " Display Mask "));
    EXPECT_EQ(cstr(element(saved(), 15, 0), 56, 31), "Run date");
}

TEST_F(ProcessDialogs, TheProcessPanelOfASelectedElementListsItsProcesses)
{
    std::string def = definition_header(2);
    put16(def, 4, 1);
    put16(def, 44, 1);
    std::ofstream(dir_.path / "reports" / "rep.rpt", std::ios::binary) << def + selected_custno();
    const program_run r = run(link_orders(custno, "2") + "<F4>b3<Enter><Esc>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const auto &s = r.last();
    EXPECT_EQ(s.text(6, 35, 23), "Prompt> Customer number");
    EXPECT_EQ(s.text(7, 35, 18), "Mask>   9999999999");
    EXPECT_EQ(s.text(8, 35, 21), "X-ref Update (orders)");
    EXPECT_EQ(s.text(9, 35, 24), "Break on Change of Value");
    EXPECT_EQ(s.text(10, 35, 25), "Group Footer ( on Break )");
    EXPECT_EQ(s.text(11, 35, 29), "Form Feed(s) (3) ( on Break )");
}

}
