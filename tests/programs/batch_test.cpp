// The batch designer as a user meets it: a new batch over the sample
// workspace's customers through its seven-field header, processes set on the
// driving table's elements through F4 and F3, links of each kind to the
// orders, then the bytes of the saved .upd read back and the batch opened again.
#include "tests/programs/sample_workspace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using sample::i16;
using sample::repeat;
using sample::shown;
using sample::text;
using sample::u32;

// Header and element record offsets.
constexpr std::size_t full_screen_at = 308;
constexpr std::size_t area_at = 179, pflags_at = 180, line_items_at = 184, xref_table_at = 187;
constexpr std::size_t value_at = 355, order_at = 478;
constexpr std::uint32_t copy = 1u << 4, set = 1u << 5, increment = 1u << 6, function = 1u << 7, used = 1u << 15;
constexpr std::uint32_t input = 1u << 9, update = 1u << 10, join = 1u << 11, output = 1u << 22, append = 1u << 23;

std::size_t link_kind_at(int list) { return 124 + 2 * static_cast<std::size_t>(list); }
std::size_t line_count_at(int list) { return 84 + 2 * static_cast<std::size_t>(list); }

// File New of "bat" over the customers, the header's fields left as they are
// but Full Screen ("y" or "n", which also leave the switch); ends in the
// driving table's list on CUSTNO.
std::string new_batch(const char *full_screen)
{
    return "nbat<Enter>y<Enter><Enter><Enter>" + std::string(full_screen) + "<Enter><Enter>";
}
// File Header from the list: the password and designer fields passed, the
// switch set, the next program passed; then Save from the File pull-down.
std::string header_switch(const char *full_screen)
{
    return "<Esc>fh<Enter><Enter>" + std::string(full_screen) + "<Enter>s";
}
// File Open of "bat": the bar then stands on Maintenance.
const std::string open_batch = "o<Enter>m";
const std::string save = "<Esc>fs";

std::string down(int n) { return repeat("<Down>", n); }
// The list's rows, from CUSTNO.
constexpr int custno = 0, name = 1, address1 = 2, address2 = 3, balance = 4;

// field Set with `value` on the element `rows` below the current one.
std::string set_value(int rows, const std::string &value) { return down(rows) + "<F4>s" + value + "<Enter><Esc>"; }

class BatchDesigner : public ::testing::Test {
protected:
    testing_support::program_run run(const std::string &keys) const
    {
        auto r = ws_->run_batch(keys);
        EXPECT_EQ(r.status, 99) << r.stderr_text;
        return r;
    }
    std::string saved() const { return ws_->batch_bytes("bat.upd"); }
    // The saved record of the driving table's element, by name and occurrence.
    std::string element(const std::string &name_text, int occ = 0) const
    {
        const std::string f = saved();
        const std::size_t at = sample::element_at(f, 0, name_text, occ);
        EXPECT_NE(at, std::string::npos) << name_text;
        return at == std::string::npos ? std::string(sample::rec, '\0') : f.substr(at, sample::rec);
    }
    // The process order numbers of NAME, ADDRESS<01>, ADDRESS<02>, BALANCE.
    std::vector<int> orders() const
    {
        return {i16(element("NAME"), order_at), i16(element("ADDRESS", 1), order_at),
                i16(element("ADDRESS", 2), order_at), i16(element("BALANCE"), order_at)};
    }
    // A workspace of its own for the next case of a table.
    void fresh() { ws_ = std::make_unique<sample::workspace>(); }
    std::unique_ptr<sample::workspace> ws_ = std::make_unique<sample::workspace>();
};

TEST_F(BatchDesigner, HeaderShowsSevenFieldsAndStoresFullScreen)
{
    const auto r = run(new_batch("y") + save);
    for (const char *label : {"Batch Name ... : bat", "Driving Table  : cust", "Text File Name : bat",
                              "Password File  : ", "Designed By .. : ", "Full Screen .. : YES", "Next Prog .... : "})
        EXPECT_TRUE(shown(r, label)) << label;
    EXPECT_FALSE(shown(r, "Report Length"));
    EXPECT_TRUE(shown(r, "Table <cust>   <Order>       <Processes>"));
    EXPECT_TRUE(shown(r, "F3 Order"));
    EXPECT_FALSE(shown(r, "bad dsp_lst"));
    const std::string f = saved();
    ASSERT_GE(f.size(), sample::rec);
    EXPECT_EQ(i16(f, full_screen_at), 1);
    for (int n = 0; n < 20; ++n) EXPECT_EQ(i16(f, link_kind_at(n)), 'I') << n;

    // Opened again, File Header shows the switch as saved.
    const auto again = run(open_batch + "<Esc>fh");
    EXPECT_TRUE(again.last().rows[0].find("bat") != std::string::npos);
    EXPECT_TRUE(shown(again, "Full Screen .. : YES"));
}

TEST_F(BatchDesigner, FullScreenNoClearsTheDisplayFlagsAndYesDoesNotBringThemBack)
{
    run(new_batch("y") + down(name) + " " + save);
    EXPECT_EQ(element("NAME")[area_at], 1);
    EXPECT_NE(u32(element("NAME"), pflags_at) & used, 0u);

    run(open_batch + header_switch("n"));
    EXPECT_EQ(i16(saved(), full_screen_at), 0);
    EXPECT_EQ(element("NAME")[area_at], 0);
    EXPECT_EQ(element("CUSTNO")[area_at], 0);

    run(open_batch + header_switch("y"));
    EXPECT_EQ(i16(saved(), full_screen_at), 1);
    EXPECT_EQ(element("NAME")[area_at], 0);
}

TEST_F(BatchDesigner, BackgroundBatchRefusesDesignExtrasAndDisplayOnScreen)
{
    struct refusal { const char *what; std::string keys; };
    const refusal cases[] = {
        {"Design", "<Esc>d"},
        {"eXtras", "<Esc>x"},
        {"display on scReen", "<F4>r"},
    };
    for (const auto &c : cases) {
        fresh();
        const auto r = run(new_batch("n") + c.keys);
        EXPECT_TRUE(shown(r, "This Program runs in the Background")) << c.what;
        EXPECT_FALSE(shown(r, " <Extra Options> ")) << c.what;
    }
    // With a display screen the switch flips the element's flag.
    fresh();
    run(new_batch("y") + down(name) + "<F4>r<Esc>" + save);
    EXPECT_EQ(element("NAME")[area_at], 0);
    fresh();
    const auto r = run(new_batch("y") + "<Esc>x");
    EXPECT_TRUE(shown(r, " <Extra Options> "));
}

TEST_F(BatchDesigner, OrderNumbersFollowTheSetProcessesAndEscGivesNone)
{
    const auto r = run(new_batch("y") + set_value(name, "Alpha") + set_value(1, "Beta") + set_value(1, "Gamma") +
                       down(1) + "<F4>s<Esc><Esc>" + save);
    EXPECT_EQ(orders(), (std::vector<int>{1, 2, 3, 0}));
    const std::string n = element("NAME");
    EXPECT_EQ(text(n, value_at, 31), "Alpha");
    EXPECT_NE(u32(n, pflags_at) & set, 0u);
    // Esc in the value dialog sets nothing and numbers nothing.
    EXPECT_EQ(u32(element("BALANCE"), pflags_at) & set, 0u);
    EXPECT_TRUE(shown(r, " Set Default "));
    EXPECT_TRUE(shown(r, "Set to (Gamma)"));
}

TEST_F(BatchDesigner, F3MovesAnElementInTheOrderAndKeepsItDense)
{
    run(new_batch("y") + set_value(name, "Alpha") + set_value(1, "Beta") + set_value(1, "Gamma") + save);
    struct step { const char *what; std::string keys; std::vector<int> after; const char *message; };
    const step steps[] = {
        // ADDRESS<02> from 3 to 1: the others move up.
        {"to 1", down(address2) + "<F3>" + repeat("<Del>", 3) + "1<Enter>", {2, 3, 1, 0}, ""},
        // ADDRESS<01> from 3 to 7: nobody holds 7, so it stays last.
        {"to 7", down(address1) + "<F3>" + repeat("<Del>", 3) + "7<Enter>", {2, 3, 1, 0}, ""},
        {"to 0", down(name) + "<F3>" + repeat("<Del>", 3) + "0<Enter><Enter><Esc>", {2, 3, 1, 0},
         "You Must Have a Process Number"},
        // Deleting NAME's only process takes its number; the rest close up.
        {"delete", down(name) + "<F4>sd<Esc>", {0, 2, 1, 0}, ""},
        {"no process", down(balance) + "<F4><Esc><F3>", {0, 2, 1, 0}, "There are no processes for this field"},
    };
    for (const auto &s : steps) {
        const auto r = run(open_batch + s.keys + save);
        EXPECT_EQ(orders(), s.after) << s.what;
        if (s.message[0] != '\0') {
            EXPECT_TRUE(shown(r, s.message)) << s.what;
        }
    }
    EXPECT_EQ(u32(element("NAME"), pflags_at) & set, 0u);
}

TEST_F(BatchDesigner, DeletingOneProcessKeepsTheNumberWhileAnotherIsLeft)
{
    run(new_batch("y") + set_value(name, "Alpha") + set_value(1, "Beta") + "<Up><F4>ufn<Enter>n<Esc>" + save);
    EXPECT_EQ(orders(), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(text(element("NAME"), 238, 32), "fn");

    run(open_batch + down(name) + "<F4>sd<Esc>" + save);
    EXPECT_EQ(orders(), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(u32(element("NAME"), pflags_at) & (set | function), function);

    run(open_batch + down(name) + "<F4>ud<Esc>" + save);
    EXPECT_EQ(orders(), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(BatchDesigner, CopyNumbersItsElementAndItsDeleteKeepsTheNumberOnlyForAnotherProcess)
{
    // NAME copies ADDRESS<01>, picked in the customers' elements.
    const std::string copy_address = "<F4>f<Down><Enter><Esc>";
    const auto r = run(new_batch("y") + down(name) + copy_address + set_value(1, "Beta") + save);
    EXPECT_TRUE(shown(r, "Copy (ADDRESS)[1] from (cust)"));
    EXPECT_EQ(orders(), (std::vector<int>{1, 2, 0, 0}));
    const std::string n = element("NAME");
    EXPECT_NE(u32(n, pflags_at) & copy, 0u);
    EXPECT_EQ(text(n, 220, 12), "ADDRESS");

    // With a user function beside it, deleting the copy keeps the number ...
    run(open_batch + down(name) + "<F4>ufn<Enter>n" + "fd<Esc>" + save);
    EXPECT_EQ(orders(), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(u32(element("NAME"), pflags_at) & (copy | function), function);
    // ... and the last process going takes it.
    run(open_batch + down(name) + "<F4>ud<Esc>" + save);
    EXPECT_EQ(orders(), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(BatchDesigner, ExtrasAreDateAndTimeAndComeBackOffTheScreen)
{
    const auto r = run(new_batch("y") + "<Esc>x <Esc>" + "fs");
    EXPECT_TRUE(shown(r, " <Extra Options> "));
    EXPECT_TRUE(shown(r, "Date"));
    EXPECT_FALSE(shown(r, "Page"));
    std::string f = saved();
    ASSERT_EQ(i16(f, 4 + 2 * 15), 2);
    std::size_t date = sample::element_at(f, 15, "Date");
    ASSERT_NE(date, std::string::npos);
    EXPECT_EQ(f[date + area_at], 1);   // selected: shown
    EXPECT_EQ(i16(f, date + 270), 30000);

    // Opened again, the extra is off the display until shown again.
    run(open_batch + save);
    f = saved();
    date = sample::element_at(f, 15, "Date");
    ASSERT_NE(date, std::string::npos);
    EXPECT_EQ(f[date + area_at], 0);
    EXPECT_NE(u32(f, date + pflags_at) & used, 0u);
}

TEST_F(BatchDesigner, MenuItemsComeFromTheBatchTable)
{
    run(new_batch("y") + save);
    const std::string f = saved();
    ASSERT_EQ(i16(f, 4 + 2 * 17), 13);
    struct item { const char *name; const char *prompt; const char *action; int key; bool selected; };
    const item items[] = {
        {"Add", "Add", "Add", 273, true},      {"Inquire", "Inquire", "Inq", 276, true},
        {"PgDn", "PageDown", "PgDn", 271, false}, {"Popup", "", "Popup", 277, false},
    };
    for (const auto &it : items) {
        const std::size_t at = sample::element_at(f, 17, it.name);
        ASSERT_NE(at, std::string::npos) << it.name;
        EXPECT_EQ(text(f, at + 56, 31), it.prompt) << it.name;
        EXPECT_EQ(text(f, at + 238, 32), it.action) << it.name;
        EXPECT_EQ(i16(f, at + 272), it.key) << it.name;
        EXPECT_EQ((u32(f, at + pflags_at) & used) != 0, it.selected) << it.name;
        EXPECT_EQ(f[at + area_at], 0) << it.name;
        EXPECT_EQ(text(f, at, 11), "menu") << it.name;
    }
}

TEST_F(BatchDesigner, IncrementTakesANumberAndIsRefusedASecondTimeOrOffAKey)
{
    const auto r = run(new_batch("y") + "<F4>i100<Enter><Esc>" + down(balance) + "<F4>i<Enter><Esc>" + save);
    EXPECT_TRUE(shown(r, " Auto Start Value "));
    EXPECT_TRUE(shown(r, "Auto Increment Field already set"));
    const std::string c = element("CUSTNO");
    EXPECT_NE(u32(c, pflags_at) & increment, 0u);
    EXPECT_EQ(text(c, value_at, 31), "100");
    EXPECT_EQ(i16(c, order_at), 1);
    EXPECT_EQ(orders(), (std::vector<int>{0, 0, 0, 0}));

    // Without the key's increment, BALANCE (no key) is refused and numbered nowhere.
    const auto off = run(open_batch + "<F4>id<Esc>" + down(balance) + "<F4>i<Enter><Esc>" + save);
    EXPECT_TRUE(shown(off, "This is Not Numeric Key Field"));
    EXPECT_EQ(i16(element("CUSTNO"), order_at), 0);
    EXPECT_EQ(u32(element("BALANCE"), pflags_at) & increment, 0u);
    EXPECT_EQ(orders(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(BatchDesigner, AnIncrementDroppedOnOpenGivesItsNumberBack)
{
    run(new_batch("y") + set_value(name, "Alpha") + set_value(1, "Beta") + save);
    // NAME, a text of no key, holds an increment in place of its Set, as no
    // dialog would give it; opening drops the increment.
    std::string f = saved();
    const std::size_t at = sample::element_at(f, 0, "NAME");
    ASSERT_NE(at, std::string::npos);
    sample::put_u32(f, at + pflags_at, (u32(f, at + pflags_at) & ~set) | increment);
    ws_->write_batch("bat.upd", f);

    run(open_batch + save);
    EXPECT_EQ(u32(element("NAME"), pflags_at) & increment, 0u);
    EXPECT_EQ(orders(), (std::vector<int>{0, 1, 0, 0}));

    // The refusal itself: "This is Not Numeric Key Field", and no number.
    const auto r = run(open_batch + down(name) + "<F4>i<Enter><Esc>" + save);
    EXPECT_TRUE(shown(r, "This is Not Numeric Key Field"));
    EXPECT_EQ(orders(), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(BatchDesigner, DeselectingRenumbersTheRest)
{
    run(new_batch("y") + set_value(name, "Alpha") + set_value(1, "Beta") + set_value(1, "Gamma") + "<Up> " + save);
    EXPECT_EQ(orders(), (std::vector<int>{1, 0, 2, 0}));
    EXPECT_EQ(u32(element("ADDRESS", 1), pflags_at) & used, 0u);
    // Selected again, it comes last.
    run(open_batch + down(address1) + " " + save);
    EXPECT_EQ(orders(), (std::vector<int>{1, 3, 2, 0}));
}

TEST_F(BatchDesigner, ListRowShowsTheOrderNumberAndThePanelTheDisplayFlag)
{
    const auto r = run(new_batch("y") + set_value(name, "Alpha") + set_value(1, "Beta") + "<Up>");
    const auto &s = r.last();
    EXPECT_EQ(s.text(7, 6, 10), "NAME      ");
    EXPECT_EQ(s.text(7, 22, 3), "1  ");
    EXPECT_EQ(s.text(8, 22, 3), "2  ");
    EXPECT_EQ(s.text(6, 22, 3), "   ");
    EXPECT_TRUE(shown(r, "Set to (Alpha)"));
    EXPECT_TRUE(shown(r, "Display on Screen"));
}

struct link_case {
    const char *what;
    const char *key;        // in the Link Types menu
    std::string line_items; // typed into the line items dialog; empty: none asked
    std::uint32_t bit;
    char kind;
    int items;
    const char *label;
};

TEST_F(BatchDesigner, EachLinkTypeStoresItsKindAndLineItems)
{
    const link_case cases[] = {
        {"input", "i", repeat("<Del>", 2) + "3<Enter>", input, 'I', 3, "X-ref Input (orders)"},
        {"update", "u", "", update, 'U', 1, "X-ref Update (orders)"},
        {"append", "a", "", append, 'A', 1, "X-ref Append (orders)"},
        {"output", "o", "", output, 'O', 1, "X-ref Output (orders)"},
    };
    for (const auto &c : cases) {
        fresh();
        // The link from CUSTNO to the orders, out of their list and the menu;
        // then Space tries to de-select the linked element.
        const auto r = run(new_batch("y") + "<F4>x" + c.key + "<Down><Enter>" + c.line_items + "<Esc><Esc> <Enter>" +
                           save);
        EXPECT_TRUE(shown(r, "Link Types ")) << c.what;
        EXPECT_TRUE(shown(r, "Table <orders>")) << c.what;
        EXPECT_EQ(shown(r, " No. of Line Items"), !c.line_items.empty()) << c.what;
        EXPECT_TRUE(shown(r, c.label)) << c.what;
        EXPECT_TRUE(shown(r, "Remove all X-Ref Processes before de-selecting")) << c.what;
        const std::string f = saved();
        const std::string e = element("CUSTNO");
        EXPECT_NE(u32(e, pflags_at) & used, 0u) << c.what;
        EXPECT_EQ(u32(e, pflags_at) & (input | update | append | output), c.bit) << c.what;
        EXPECT_EQ(text(e, xref_table_at, 11), "orders") << c.what;
        EXPECT_EQ(text(e, line_items_at, 3), std::to_string(c.items)) << c.what;
        EXPECT_EQ(i16(f, link_kind_at(1)), c.kind) << c.what;
        EXPECT_EQ(i16(f, line_count_at(1)), c.items) << c.what;
        EXPECT_EQ(i16(f, 4 + 2), 8) << c.what;   // the orders' eight elements

        // Opened again, the held link goes straight to its question.
        const auto again = run(open_batch + "<F4>x");
        EXPECT_TRUE(shown(again, " Xref Link ? ")) << c.what;
        EXPECT_FALSE(shown(again, "Link Types ")) << c.what;
    }
}

// The orders' CUSTNO joins the link by itself and stands at the batch's
// default place, field attribute 2.
TEST_F(BatchDesigner, TheJoinedKeyStandsAtTheBatchsDefaultPlace)
{
    run(new_batch("y") + "<F4>xu<Down><Enter><Esc><Esc>" + save);
    const std::string f = saved();
    const std::size_t at = sample::element_at(f, 1, "CUSTNO");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(u32(f, at + pflags_at) & join, 0u);
    const std::string prompt = text(f, at + 56, 30);
    EXPECT_EQ(f.substr(at + 168, 7), std::string({1, 1, 1, 1, 1, static_cast<char>(prompt.size() + 2), 2}));
}

// Over the orders' list "<Order>" stands at column 22, over the driving
// table's at column 21, also when the link dialog brings the driving table back.
TEST_F(BatchDesigner, TheOrderHeadingOfALinkedListStandsOneColumnRight)
{
    const auto r = run(new_batch("y") + "<F4>xu<Down><Enter><Esc>");
    const testing_support::screen_shot *orders = nullptr;
    for (const auto &s : r.screens)
        if (s.text(4, 6, 14) == "Table <orders>") orders = &s;
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->text(4, 21, 30), " <Order>      <Processes>     ");
    const auto &back = r.last();
    EXPECT_EQ(back.text(4, 6, 12), "Table <cust>");
    EXPECT_EQ(back.text(4, 21, 30), "<Order>       <Processes>     ");
}

// Whether the last screen shows text on some row.
bool on_last(const testing_support::program_run &r, const std::string &what)
{
    for (const auto &row : r.last().rows)
        if (row.find(what) != std::string::npos) return true;
    return false;
}

TEST_F(BatchDesigner, AnInputListOffersOnlyItsShortMenu)
{
    const auto r = run(new_batch("y") + "<F4>xi<Down><Enter>" + repeat("<Del>", 2) + "2<Enter><F4>");
    EXPECT_TRUE(on_last(r, "display on scReen "));
    EXPECT_TRUE(on_last(r, "set Join          "));
    EXPECT_FALSE(on_last(r, "field Increment   "));
    EXPECT_FALSE(on_last(r, "Conditional       "));
}

TEST_F(BatchDesigner, AnOutputListRefusesAnInputLinkAndOffersItsOwnMenu)
{
    const auto r = run(new_batch("y") + "<F4>xo<Down><Enter>" + "<F4>x");
    EXPECT_TRUE(shown(r, "field Increment   "));
    EXPECT_TRUE(shown(r, "set Join          "));
    EXPECT_TRUE(shown(r, "X-Ref's from Output/Append files are disallowed"));
}

}

// The display screen: NAME marked for the screen and laid out with Design,
// moved with the arrows; BALANCE selected but not marked stays off it. Save
// writes the positions and the screen's layout text; the next Design starts
// at the saved place.
TEST_F(BatchDesigner, DisplayScreenIsLaidOutInThePainterSavedAndReadBack)
{
    constexpr std::size_t place_at = 168;
    const auto shots_with = [](const testing_support::program_run &r, const std::string &what) {
        std::vector<std::string> out;
        for (const auto &sh : r.screens)
            for (const auto &row : sh.rows)
                if (row.find(" ELEMENTS ") != std::string::npos && row.find(what) != std::string::npos) out.push_back(row);
        return out;
    };
    const auto r = run(new_batch("y") + down(name) + " " + down(balance - name) + " <F4>r<Esc>" + "<Esc>d" +
                       "<Down><Down><Right><Esc>" + save);
    EXPECT_FALSE(shots_with(r, "cust.NAME").empty());
    EXPECT_TRUE(shots_with(r, "cust.BALANCE").empty());
    EXPECT_TRUE(shown(r, "Customer name XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"));
    const std::string n = element("NAME");
    const auto b = [&](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(n[place_at + k])); };
    // Screen 1; prompt at row 3, column 2; the field one cell past the prompt.
    EXPECT_EQ((std::vector<int>{b(0), b(1), b(2), b(4), b(5)}), (std::vector<int>{1, 3, 2, 3, 16}));
    EXPECT_EQ(element("BALANCE")[area_at], 0);
    const std::string bxt = ws_->batch_bytes("bat.bxt");
    // The one screen's character and attribute planes, run-length packed.
    ASSERT_EQ(bxt.compare(0, 4, std::string("RLE\0", 4)), 0);
    std::size_t cells = 0;
    for (std::size_t i = 5; i < bxt.size(); i += 2) cells += static_cast<unsigned char>(bxt[i]);
    EXPECT_EQ(cells, 2u * 23u * 80u);

    // Opened again, Design starts on NAME where it was left.
    const auto again = run(open_batch + "<Esc>d<Esc>");
    bool at_saved_place = false;
    for (const auto &sh : again.screens) {
        bool elements = false;
        for (const auto &row : sh.rows) elements = elements || row.find(" ELEMENTS ") != std::string::npos;
        if (elements && sh.rows.size() > 3) at_saved_place = at_saved_place || sh.rows[3].rfind(" Customer name XXX", 0) == 0;
    }
    EXPECT_TRUE(at_saved_place);
}

// With no element marked for the screen the painter opens and closes at once;
// with two, Enter steps between them and PgDn has no other screen to show.
// F3 from the second element: back from TEXT mode on the first, whose place
// the status line shows, not where the text cursor was left.
TEST_F(BatchDesigner, BackFromTextModeTheStatusShowsTheFirstElement)
{
    const auto r = run(new_batch("y") + down(name) + " " + down(address1 - name) + " <Esc>d<Enter><F3>Hi<Esc><Esc>" + save);
    const std::vector<std::string> at = sample::elements_positions(r);
    ASSERT_GE(at.size(), 3u);
    EXPECT_EQ(at.back(), "R 1  C 1  ");
}

TEST_F(BatchDesigner, DisplayScreenDesignWithNoneAndWithTwoElements)
{
    const auto none = run(new_batch("y") + "<Esc>d" + save);
    EXPECT_FALSE(shown(none, " ELEMENTS "));
    EXPECT_FALSE(shown(none, "Customer name XXX"));

    fresh();
    const auto two = run(new_batch("y") + down(name) + " " + down(balance - name) + " <Esc>d<Enter><PgDn><Esc>" + save);
    std::vector<std::string> status;
    for (const auto &sh : two.screens)
        for (const auto &row : sh.rows)
            if (row.find(" ELEMENTS ") != std::string::npos) status.push_back(row);
    ASSERT_GE(status.size(), 3u);
    EXPECT_NE(status[0].find("cust.NAME"), std::string::npos) << status[0];
    EXPECT_NE(status[1].find("cust.BALANCE"), std::string::npos) << status[1];
    EXPECT_NE(status[2].find("cust.BALANCE"), std::string::npos) << status[2];
    EXPECT_EQ(element("BALANCE")[168], 1);
}

namespace {

// The painter's rows 2-24 (design rows 1-23) of the last screen of a run.
std::vector<std::string> painted(const testing_support::program_run &r)
{
    const auto &rows = r.last().rows;
    return {rows.begin() + 1, rows.begin() + std::min<std::ptrdiff_t>(24, static_cast<std::ptrdiff_t>(rows.size()))};
}

}

// An extra takes part once selected, with no display switch of its own; an
// element of a list with three line items shows its mask on three rows.
TEST_F(BatchDesigner, DisplayScreenDrawsSelectedExtrasAndEveryLineItem)
{
    const auto extra = run(new_batch("y") + "<Esc>x <Esc>d");
    ASSERT_TRUE(on_last(extra, " ELEMENTS "));
    EXPECT_TRUE(on_last(extra, "extra.Date"));
    EXPECT_EQ(painted(extra)[0].substr(0, 13), "Date MM-DD-YY");

    fresh();
    // The input link from CUSTNO to the orders with 3 line items; ODATE selected there.
    const auto items = run(new_batch("y") + "<F4>xi<Down><Enter>" + repeat("<Del>", 2) + "3<Enter>" + down(2) +
                           " <Esc><Esc><Esc>d");
    ASSERT_TRUE(on_last(items, " ELEMENTS "));
    const auto rows = painted(items);
    EXPECT_EQ(rows[0].substr(0, 22), "Customer number 999999");   // CUSTNO: the driving table's one record
    EXPECT_EQ(rows[1].substr(0, 19), "Order date MM-DD-YY");
    EXPECT_EQ(rows[2].substr(0, 19), "           MM-DD-YY");
    EXPECT_EQ(rows[3].substr(0, 19), "           MM-DD-YY");
    EXPECT_EQ(rows[4].find_first_not_of(' '), std::string::npos);
}

// The display screen's key bar through the mouse as through '/': a click on
// " Color " in the bar's row opens its pull-down, a click on "/ Menu" runs
// the bar from its first item; the arrows work there and NAME stays put.
TEST_F(BatchDesigner, TheMouseOpensTheDisplayScreensKeyBar)
{
    constexpr std::size_t place_at = 168;
    const struct {
        const char *what, *keys;
    } cases[] = {
        {"the bar's row", "<Press 1 26><Release 1 26>"},
        {"/ Menu", "<Press 24 3><Release 24 3><Down><Down><Down><Enter>"},
    };
    for (const auto &c : cases) {
        fresh();
        const auto r = run(new_batch("y") + down(name) + " " + down(balance - name) + " <F4>r<Esc>" + "<Esc>d" +
                           c.keys + "<Down><Down><Esc><Esc>" + save);
        EXPECT_TRUE(shown(r, "│  Font  │")) << c.what;
        EXPECT_TRUE(shown(r, "│ Prompt │")) << c.what;
        const std::string n = element("NAME");
        const auto b = [&](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(n[place_at + k])); };
        EXPECT_EQ((std::vector<int>{b(0), b(1), b(2), b(4), b(5)}), (std::vector<int>{1, 1, 1, 1, 15})) << c.what;
    }
}

// The first arrangement leaves a display element that runs past the right
// edge where it was put: the batch's screen has no pull-back.
TEST_F(BatchDesigner, DisplayScreenKeepsAnElementThatRunsPastTheRightEdge)
{
    constexpr std::size_t place_at = 168;
    run(new_batch("y") + down(name) + " " + save);
    std::string f = saved();
    const std::size_t at = sample::element_at(f, 0, "NAME");
    ASSERT_NE(at, std::string::npos);
    // "Customer name" at row 5, column 60; its 30-cell mask from column 74.
    f[at + place_at + 1] = 5;
    f[at + place_at + 2] = 60;
    f[at + place_at + 4] = 5;
    f[at + place_at + 5] = 74;
    ws_->write_batch("bat.upd", f);

    const auto r = run(open_batch + "<Esc>d<Esc>" + save);
    EXPECT_TRUE(shown(r, "cust.NAME"));   // in the painter
    const std::string n = element("NAME");
    const auto b = [&](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(n[place_at + k])); };
    EXPECT_EQ((std::vector<int>{b(1), b(2), b(4), b(5)}), (std::vector<int>{5, 60, 5, 74}));
}
