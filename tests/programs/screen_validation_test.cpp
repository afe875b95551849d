// The screen designer's validation processes as a user sets them from the
// main table's Process menu (F4): each dialog, what the process panel then
// shows, and the element tail (bytes 274 to 479) of the saved definition.
#include "tests/programs/screen_shell_workspace.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ctime>

namespace {

using sample::element_at;
using sample::repeat;
using sample::shown;
using sample::text;
using sample::u32;
using namespace screen_ws;

constexpr std::uint32_t popup = 1u << 1, range = 1u << 2, set_to = 1u << 5, increment = 1u << 6, pick = 1u << 8,
                        space = 1u << 14, used = 1u << 15;

// The customers' elements by list row: CUSTNO a unique numeric key, NAME
// text, BALANCE a number that is no key.
std::string row(int n) { return "m" + repeat("<Down>", n) + "<F4>"; }
constexpr int custno = 0, name = 1, balance = 4;
// An update link from CUSTNO to the orders, one line item, and the orders'
// list row n: the orders' ODATE (row 2) is a date.
std::string order_row(int n) { return row(custno) + "x<Down><Enter><Down><Enter><Enter>" + repeat("<Down>", n) + "<F4>"; }
constexpr int odate = 2;

const std::string leave = "<Esc><Esc>fs<Esc>";
// Out of the order's menu and list, then of CUSTNO's.
const std::string leave_order = "<Esc><Esc>" + leave;

class ScreenValidation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(ws_.run(new_sales + save).status, 99);
    }
    testing_support::program_run run(const std::string &keys) const { return ws_.run(open_sales + keys); }
    // The saved record of the main table's element `elem`.
    std::string element(const std::string &elem) const
    {
        const std::string f = ws_.bytes("sales.scr");
        const std::size_t at = element_at(f, elem == "ODATE" ? 1 : 0, elem);
        return at == std::string::npos ? std::string() : f.substr(at, sample::rec);
    }
    workspace ws_;
};

TEST_F(ScreenValidation, ARangeIsStoredLowThenHighAndShownInThePanel)
{
    const auto r = run(row(custno) + "ay123<Enter>99999<Enter>" + leave);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, " Range Check ? "));
    EXPECT_TRUE(shown(r, "Low : "));
    EXPECT_TRUE(shown(r, "Range (123) - (99999)"));
    const std::string e = element("CUSTNO");
    ASSERT_EQ(e.size(), sample::rec);
    EXPECT_EQ(u32(e, pflags_at) & (range | used), range | used);
    EXPECT_EQ(text(e, low_at, 30), "123");
    EXPECT_EQ(text(e, high_at, 30), "99999");

    // Set again: Change or Delete; Delete takes the range away.
    const auto d = run(row(custno) + "a<Right><Enter>" + leave);
    ASSERT_EQ(d.status, 99) << d.stderr_text;
    EXPECT_EQ(u32(element("CUSTNO"), pflags_at) & range, 0u);
}

// A range value keeps its terminator in its 30 bytes: the 35 characters typed
// fill Low with 29 and go on into High; nothing reaches the box bytes.
TEST_F(ScreenValidation, ARangeValueHoldsTwentyNineCharacters)
{
    const auto r = run(row(name) + "ay" + std::string(35, 'a') + "<Enter>" + leave);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string e = element("NAME");
    ASSERT_EQ(e.size(), sample::rec);
    EXPECT_EQ(text(e, low_at, 30), std::string(29, 'a'));
    EXPECT_EQ(e[low_at + 29], '\0');
    EXPECT_EQ(text(e, high_at, 30), std::string(6, 'a'));
    EXPECT_EQ(e.substr(box_at), std::string(sample::rec - box_at, '\0'));
}

TEST_F(ScreenValidation, AFreshDateRangeStartsAtTheCurrentDateAndTime)
{
    const auto r = run(order_row(odate) + "ay<Enter><Enter>" + leave_order);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string e = element("ODATE");
    ASSERT_EQ(e.size(), sample::rec);
    const std::time_t now = std::time(nullptr);
    const std::string year = std::to_string(std::localtime(&now)->tm_year + 1900);
    for (std::size_t at : {low_at, high_at}) {
        const std::string v = text(e, at, 30);
        ASSERT_EQ(v.size(), 14u) << at;
        for (char c : v) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << v;
        EXPECT_EQ(v.substr(0, 4), year);
    }
}

TEST_F(ScreenValidation, ADateDefaultIsPaddedToFourteenDigits)
{
    const auto r = run(order_row(odate) + "iy" + repeat("<Del>", 14) + "20240131<Enter>" + leave_order);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, " Set Default "));
    const std::string e = element("ODATE");
    EXPECT_EQ(u32(e, pflags_at) & set_to, set_to);
    EXPECT_EQ(text(e, default_at, 31), "20240131000000");
}

TEST_F(ScreenValidation, AutoIncrementIsForOneNumericKeyOfTheList)
{
    const auto r = run(row(custno) + "ey100<Enter><Esc>" + "<Down><F4>ey<Esc>" + leave);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, " Auto Start Value "));
    EXPECT_TRUE(shown(r, "Increment from (100)"));
    EXPECT_TRUE(shown(r, "Auto Increment Field already set"));
    EXPECT_EQ(u32(element("CUSTNO"), pflags_at) & increment, increment);
    EXPECT_EQ(text(element("CUSTNO"), default_at, 31), "100");
    EXPECT_EQ(u32(element("NAME"), pflags_at) & increment, 0u);
}

// A number that is no key is refused after the question.
TEST_F(ScreenValidation, AutoIncrementNeedsANumericKey)
{
    const auto b = run(row(balance) + "ey<Enter>" + leave);
    ASSERT_EQ(b.status, 99) << b.stderr_text;
    EXPECT_TRUE(shown(b, "This is Not Numeric Key Field"));
    EXPECT_EQ(u32(element("BALANCE"), pflags_at) & increment, 0u);
}

struct values_case {
    const char *what;
    int row;
    std::string keys;   // on the element's Process menu
    std::uint32_t bit;
    const char *values;
    const char *panel;
};

TEST_F(ScreenValidation, PickAndSpaceListsKeepTheirValuesAlsoAfterEsc)
{
    const values_case cases[] = {
        {"pick list left with Esc", name, "pyred,green,blue<Esc>", pick, "red,green,blue",
         "Pick list (red,green,blue)"},
        {"space list", 2, "syyes,no<Enter>", space, "yes,no", "Space list (yes,no)"},
    };
    for (const auto &c : cases) {
        const auto r = run(row(c.row) + c.keys + leave);
        ASSERT_EQ(r.status, 99) << c.what << r.stderr_text;
        EXPECT_TRUE(shown(r, " Values ( comma separated )")) << c.what;
        EXPECT_TRUE(shown(r, c.panel)) << c.what;
    }
    const std::string f = ws_.bytes("sales.scr");
    const std::size_t at[] = {element_at(f, 0, "NAME"), element_at(f, 0, "ADDRESS", 1)};
    for (std::size_t k = 0; k < 2; ++k) {
        ASSERT_NE(at[k], std::string::npos);
        EXPECT_EQ(u32(f, at[k] + pflags_at) & cases[k].bit, cases[k].bit) << cases[k].what;
        EXPECT_EQ(text(f, at[k] + values_at, 81), cases[k].values) << cases[k].what;
    }
}

// The panel cuts a values line after 46 characters; the record keeps them all.
TEST_F(ScreenValidation, ALongPickListIsCutInThePanelOnly)
{
    const std::string values(60, 'v');
    const auto r = run(row(name) + "py" + values + "<Enter>" + leave);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Pick list (" + std::string(35, 'v') + "...>"));
    EXPECT_FALSE(shown(r, "Pick list (" + std::string(36, 'v')));
    EXPECT_EQ(text(element("NAME"), values_at, 81), values);
}

// The values field stays between the sides of its 32-column window: typed on
// past its 30 cells it scrolls, Home brings the start back; all is stored.
TEST_F(ScreenValidation, TheValuesFieldScrollsInsideItsFrame)
{
    const std::string values = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    const struct {
        const char *what;
        int row;
        const char *keys;
    } cases[] = {{"pick list", name, "py"}, {"space list", 2, "sy"}};
    for (const auto &c : cases) {
        const auto r = run(row(c.row) + c.keys + values + "<Home><Enter>" + leave);
        ASSERT_EQ(r.status, 99) << c.what << r.stderr_text;
        bool at_end = false, at_start = false;
        for (const auto &s : r.screens) {
            if (s.text(12, 24, 32).find("Values ( comma separated )") == std::string::npos) continue;
            EXPECT_EQ(s.text(13, 24, 1), "│") << c.what;
            EXPECT_EQ(s.text(13, 55, 1), "│") << c.what;
            at_end = at_end || s.text(13, 25, 30) == values.substr(17) + " ";
            at_start = at_start || s.text(13, 25, 30) == values.substr(0, 30);
        }
        EXPECT_TRUE(at_end) << c.what;
        EXPECT_TRUE(at_start) << c.what;
    }
    const std::string f = ws_.bytes("sales.scr");
    for (const std::size_t at : {element_at(f, 0, "NAME"), element_at(f, 0, "ADDRESS", 1)}) {
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(text(f, at + values_at, 81), values);
    }
}

TEST_F(ScreenValidation, APopupNeedsAnInputLinkFirst)
{
    const auto r = run(row(custno) + "o<Enter>" + leave);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "You need to define a X-Ref Read Link First"));
    EXPECT_EQ(u32(element("CUSTNO"), pflags_at) & popup, 0u);
}

}
