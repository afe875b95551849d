// Links made from the screen's elements: the parameters of an update link
// (exit on the last field, menus, line items), the line items of an input
// link and of a link from inside a linked table, and the popup screen that
// an input link allows; checked on the screen and in the saved header and
// element records.
#include "tests/programs/screen_shell_workspace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sample::element_at;
using sample::i16;
using sample::repeat;
using sample::shown;
using sample::text;
using sample::u32;
using namespace screen_ws;

constexpr std::uint32_t popup = 1u << 1, xref_input = 1u << 9, xref_update = 1u << 10, join = 1u << 11;
const std::string del2 = "<Del><Del>";
// CUSTNO's Process menu; X-ref link, then Input or Update, then the orders.
const std::string custno_menu = "m<F4>";
const std::string update_orders = "x<Down><Enter><Down><Enter>";
const std::string input_orders = "x<Enter><Down><Enter>";
const std::string leave = "<Esc><Esc><Esc>fs<Esc>";   // the orders, CUSTNO's menu, the customers

std::size_t word(std::size_t at, int list) { return at + 2 * static_cast<std::size_t>(list); }

class ScreenLinks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ws_.run(new_sales + save).status, 99); }
    testing_support::program_run run(const std::string &keys) const { return ws_.run(open_sales + keys); }
    workspace ws_;
};

// Back from the orders' list, CUSTNO's Process menu is still open: its row
// keeps the "*" of an entry whose process runs, then the marker once the
// menu is left.
TEST_F(ScreenLinks, BackFromTheLinkedListTheRowKeepsItsMark)
{
    const auto r = run(custno_menu + input_orders + "<Enter><Esc><Esc><Esc>fs<Esc>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    std::vector<std::string> marks;   // CUSTNO's mark column, once the orders were shown
    bool linked = false;
    for (const auto &s : r.screens) {
        if (s.row(5).find("Table <orders>") != std::string::npos) linked = true;
        else if (linked && s.row(5).find("Table <cust>") != std::string::npos) marks.push_back(s.text(6, 4, 8));
    }
    ASSERT_GE(marks.size(), 2u);
    EXPECT_EQ(marks.front(), "* CUSTNO");
    EXPECT_EQ(marks.back(), "► CUSTNO");
}

TEST_F(ScreenLinks, AnUpdateLinkTakesItsParametersAndAtLeastOneLineItem)
{
    // 0 and 21 refused, each message read; 3 typed, then Down wraps to Exit
    // on last field, set to Yes, and Enter runs down and out.
    const std::string params = del2 + "0<Enter><Enter>" + del2 + "21<Enter>" + del2 + "3<Down>y<Enter><Enter><Enter>";
    const auto r = run(custno_menu + update_orders + params + leave);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, " Write Link Parameters "));
    EXPECT_TRUE(shown(r, " Exit on last field. NO "));
    EXPECT_TRUE(shown(r, " Menus.............. YES"));
    EXPECT_TRUE(shown(r, " No. of Line Items.. 1 "));
    EXPECT_TRUE(shown(r, "Min : 1"));
    EXPECT_TRUE(shown(r, "Too Many Line Items - Limit is 20"));
    EXPECT_TRUE(shown(r, " Table <orders> "));

    const std::string f = ws_.bytes("sales.scr");
    EXPECT_EQ(i16(f, word(124, 1)), 'U');
    EXPECT_EQ(i16(f, word(84, 1)), 3);
    EXPECT_EQ(i16(f, word(320, 1)), 1);
    EXPECT_EQ(i16(f, word(360, 1)), 1);
    EXPECT_EQ(i16(f, word(164, 1)), 0);
    const std::size_t at = element_at(f, 0, "CUSTNO");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(u32(f, at + pflags_at) & xref_update, xref_update);
    EXPECT_EQ(text(f, at + line_items_at, 3), "3");
    EXPECT_EQ(text(f, at + 187, 11), "orders");

    // Opened and saved again, the link keeps its parameters.
    ASSERT_EQ(run("fs<Esc>").status, 99);
    const std::string g = ws_.bytes("sales.scr");
    EXPECT_EQ(g.substr(0, sample::rec), f.substr(0, sample::rec));
}

// From inside the orders an input link back to the customers takes the
// orders' line items without asking.
TEST_F(ScreenLinks, ALinkFromALinkedTableTakesItsLineItems)
{
    const std::string nested = "<Down><F4>x<Enter><Esc><Esc>";
    const auto r = run(custno_menu + update_orders + del2 + "3<Enter>" + nested + leave);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string f = ws_.bytes("sales.scr");
    EXPECT_EQ(i16(f, word(124, 2)), 'I');
    EXPECT_EQ(i16(f, word(164, 2)), 1);
    EXPECT_EQ(i16(f, word(84, 2)), 3);
    const std::size_t at = element_at(f, 1, "CUSTNO");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(u32(f, at + pflags_at) & xref_input, xref_input);
    EXPECT_EQ(text(f, at + line_items_at, 3), "3");
}

TEST_F(ScreenLinks, AnInputLinkAsksOnlyItsLineItems)
{
    const auto r = run(custno_menu + input_orders + del2 + "20" + leave);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, " No. of Line Items"));
    EXPECT_FALSE(shown(r, " Write Link Parameters "));
    const std::string f = ws_.bytes("sales.scr");
    EXPECT_EQ(i16(f, word(124, 1)), 'I');
    EXPECT_EQ(i16(f, word(84, 1)), 20);
}

// The orders' CUSTNO joins the link by itself and stands at the screen's
// default place: page, prompt row, column and attribute 1, field row 1, the
// field two columns past its prompt, field attribute 2.
TEST_F(ScreenLinks, TheJoinedKeyStandsAtTheScreensDefaultPlace)
{
    const auto r = run(custno_menu + input_orders + "<Enter>" + leave);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string f = ws_.bytes("sales.scr");
    const std::size_t at = element_at(f, 1, "CUSTNO");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(u32(f, at + pflags_at) & join, 0u);
    const std::string prompt = text(f, at + 56, 30);
    const std::string place = f.substr(at + 168, 7);
    EXPECT_EQ(place, std::string({1, 1, 1, 1, 1, static_cast<char>(prompt.size() + 2), 2}));
}

// A popup screen is another screen definition over the linked table.
TEST_F(ScreenLinks, APopupScreenMustUseTheLinkedTable)
{
    // "tord" over the orders and "tother" over the customers after "sales",
    // which File Open and the popup's picker list first.
    ASSERT_EQ(ws_.run("ntord<Enter>y<Down><Enter>" + save).status, 99);
    ASSERT_EQ(ws_.run("ntother<Enter>y<Enter>" + save).status, 99);
    struct popup_case {
        const char *what;
        std::string pick;
        const char *message;
        bool set;
    };
    const popup_case cases[] = {
        {"the same screen", "<Enter><Enter><Esc>", "Cannot Popup to the Same Screen", false},
        {"another table", "<Down><Down><Enter><Enter>", "Popup Screen Must use Xref table", false},
        {"the linked table", "<Down><Enter>", "", true},
    };
    // The input link to the orders comes first.
    ASSERT_EQ(run(custno_menu + input_orders + "<Enter><Esc><Esc><Esc>fs<Esc>").status, 99);
    for (const auto &c : cases) {
        const auto r = run(custno_menu + "oy" + c.pick + "<Esc><Esc>fs<Esc>");
        ASSERT_EQ(r.status, 99) << c.what << r.stderr_text;
        EXPECT_TRUE(shown(r, " Popup Screen ? ")) << c.what;
        if (*c.message != '\0') {
            EXPECT_TRUE(shown(r, c.message)) << c.what;
        }
        const std::string f = ws_.bytes("sales.scr");
        const std::size_t at = element_at(f, 0, "CUSTNO");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ((u32(f, at + pflags_at) & popup) != 0, c.set) << c.what;
        if (c.set) {
            EXPECT_EQ(text(f, at + popup_at, 11), "tord");
            EXPECT_TRUE(shown(r, "Popup screen (tord)"));
        }
    }
}

}
