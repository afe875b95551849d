// The screen designer's shell as a user meets it: the twelve-field header of
// File New and File Header, the element lists with the screen's meanings, and
// meNu's rules, checked on the screen and in the bytes of the saved files.
#include "tests/programs/screen_shell_workspace.h"

#include <gtest/gtest.h>

namespace {

using sample::i16;
using sample::repeat;
using sample::shown;
using sample::text;
using sample::u32;
using namespace screen_ws;

constexpr std::uint32_t used = 1u << 15;
const std::string del = "<Del>";

// Header offsets.
constexpr std::size_t pages_at = 2, table_at = 215, text_file_at = 226, help_at = 237, next_at = 248,
                      password_at = 259, records_at = 270, designed_at = 273, page_header_at = 294,
                      length_at = 302, width_at = 304, labels_at = 306, type_at = 312, flags_at = 313,
                      created_at = 316;

TEST(ScreenHeader, ANewScreenHasTheScreenDefaults)
{
    const workspace ws;
    const auto r = ws.run(new_sales + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const char *labels[] = {"Screen Name .. :  sales", "Table Name ... :  cust", "Text File Name :  sales",
                            "Help File Name :  sales", "Designed By .. :  TAVIK", "Records ...... :  1",
                            "Auto Update .. :  YES", "Query Boxes .. :  YES", "I/O Messages . :  YES",
                            "Screen Type .. :  Menu Bar", "Next Prog .... :"};
    for (const char *l : labels) EXPECT_TRUE(shown(r, l)) << l;
    EXPECT_FALSE(shown(r, "Report Length"));
    EXPECT_FALSE(shown(r, "Labels ......."));

    const std::string f = ws.bytes("sales.scr");
    ASSERT_GE(f.size(), sample::rec);
    EXPECT_EQ(i16(f, 0), 20);
    EXPECT_EQ(i16(f, pages_at), 1);
    EXPECT_EQ(text(f, table_at, 11), "cust");
    EXPECT_EQ(text(f, text_file_at, 11), "sales");
    EXPECT_EQ(text(f, help_at, 11), "sales");
    EXPECT_EQ(text(f, records_at, 3), "1");
    EXPECT_EQ(text(f, designed_at, 17), "TAVIK");
    EXPECT_EQ(i16(f, page_header_at), 4);
    EXPECT_EQ(i16(f, length_at), 23);
    EXPECT_EQ(i16(f, width_at), 80);
    EXPECT_EQ(i16(f, labels_at), 0);
    EXPECT_EQ(f.at(type_at), 0);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(f.at(flags_at + k), 1) << k;
    EXPECT_EQ(i16(f, created_at), 24);
    EXPECT_EQ(i16(f, created_at + 2), 80);
    for (std::size_t n = 0; n < 20; ++n) {
        EXPECT_EQ(i16(f, 84 + 2 * n), 1) << n;     // line items
        EXPECT_EQ(i16(f, 124 + 2 * n), 'U') << n;  // link kind
        EXPECT_EQ(i16(f, 320 + 2 * n), 0) << n;    // exit on last field
        EXPECT_EQ(i16(f, 360 + 2 * n), 1) << n;    // menus
    }
}

TEST(ScreenHeader, EveryFieldIsStoredAsTypedAndComesBackOnOpen)
{
    const workspace ws;
    // Records ends when both digits are typed; the flags take N, Y, N.
    const std::string fields = repeat(del, 5) + "HelpMe<Enter>" + "pw1<Enter>" + repeat(del, 5) + "Jane<Enter>" +
                               repeat(del, 2) + "12" + "nyn" + "<Down><Down><Enter>" + "nextone<Enter>";
    const auto r = ws.run(new_sales + fields + "fs<Esc>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string f = ws.bytes("sales.scr");
    EXPECT_EQ(text(f, help_at, 11), "helpme");
    EXPECT_EQ(text(f, password_at, 11), "pw1");
    EXPECT_EQ(text(f, designed_at, 17), "Jane");
    EXPECT_EQ(text(f, records_at, 3), "12");
    EXPECT_EQ(f.at(flags_at), 0);
    EXPECT_EQ(f.at(flags_at + 1), 1);
    EXPECT_EQ(f.at(flags_at + 2), 0);
    EXPECT_EQ(f.at(type_at), 2);
    EXPECT_EQ(text(f, next_at, 11), "nextone");

    // File Header on the opened screen starts at the help file and shows every value.
    const auto h = ws.run(open_sales + "fh<Esc>fs<Esc>");
    ASSERT_EQ(h.status, 99) << h.stderr_text;
    for (const char *l : {"Help File Name :  helpme", "Records ...... :  12", "Auto Update .. :  NO",
                          "Query Boxes .. :  YES", "I/O Messages . :  NO", "Screen Type .. :  Both",
                          "Next Prog .... :  nextone"})
        EXPECT_TRUE(shown(h, l)) << l;
    EXPECT_EQ(ws.bytes("sales.scr").substr(0, sample::rec), f.substr(0, sample::rec));
}

TEST(ScreenHeader, AFlagByteOtherThanNoOrYesIsPassedOverAndKept)
{
    const workspace ws;
    ASSERT_EQ(ws.run(new_sales + save).status, 99);
    std::string f = ws.bytes("sales.scr");
    f.at(flags_at) = 2;
    f.at(flags_at + 2) = 3;
    ws.write("sales.scr", f);

    // Help, password and designed by left as they are; Records reached.
    const std::string to_records = open_sales + "fh<Enter><Enter><Enter>";
    // Records, then Auto Update (2) is passed over to Query Boxes, where Up
    // comes back over it to Records; typing there goes forward again and n
    // answers Query Boxes; I/O Messages (3) is passed over to the screen type.
    const auto r = ws.run(to_records + "<Enter>" + "<Up>" + repeat(del, 2) + "7<Enter>" + "n" + "<Enter><Enter>" +
                          "fs<Esc>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string g = ws.bytes("sales.scr");
    EXPECT_EQ(text(g, records_at, 3), "7");
    EXPECT_EQ(g.at(flags_at), 2);
    EXPECT_EQ(g.at(flags_at + 1), 0);
    EXPECT_EQ(g.at(flags_at + 2), 3);
    EXPECT_EQ(g.at(type_at), f.at(type_at));
}

TEST(ScreenHeader, RecordsOutsideOneToTheColumnsLessFourAreRefused)
{
    struct records_case {
        const char *typed;   // both digits, which end the field
        bool refused;
    };
    const records_case cases[] = {{"77", true}, {"00", true}, {"76", false}};
    for (const auto &c : cases) {
        const workspace ws;
        // After a refusal the message is read and 5 typed instead.
        const std::string again = c.refused ? "<Enter>" + repeat(del, 2) + "5<Enter>" : "";
        const auto r = ws.run(new_sales + "<Enter><Enter><Enter>" + repeat(del, 2) + c.typed + again + save);
        ASSERT_EQ(r.status, 99) << c.typed << r.stderr_text;
        EXPECT_EQ(shown(r, "Min : 1 - Max : 76"), c.refused) << c.typed;
        EXPECT_EQ(text(ws.bytes("sales.scr"), records_at, 3), c.refused ? "5" : c.typed) << c.typed;
    }
}

TEST(ScreenLists, MenuOptionsAndExtrasAreTheScreenProgramsOwn)
{
    const workspace ws;
    ASSERT_EQ(ws.run(new_sales + save).status, 99);
    const std::string f = ws.bytes("sales.scr");
    struct option {
        const char *name;
        const char *label;
        int key;
        bool used;
    };
    const option options[] = {
        {"Add", "Add", 273, true},     {"Change", "Chg", 274, true}, {"Delete", "Del", 275, true},
        {"Inquire", "Inq", 276, true}, {"Top", "Top", 268, false},   {"End", "End", 269, false},
        {"Next", "Nxt", 265, false},   {"Prev", "Prv", 264, false},  {"Keys", "Key", 281, false},
        {"PgUp", "PgUp", 270, false},  {"PgDn", "PgDn", 271, false}, {"eXit", "eXit", 259, false},
        {"Popup", "Popup", 277, false},
    };
    ASSERT_EQ(i16(f, 4 + 2 * 17), 13);
    const std::size_t first = static_cast<std::size_t>(i16(f, 44 + 2 * 17));
    for (std::size_t k = 0; k < 13; ++k) {
        const std::size_t at = (first + k) * sample::rec;
        const option &o = options[k];
        EXPECT_EQ(text(f, at, 11), "menu");
        EXPECT_EQ(text(f, at + name_at, 11), o.name);
        EXPECT_EQ(text(f, at + function_at, 32), o.label) << o.name;
        EXPECT_EQ(i16(f, at + key_code_at), o.key) << o.name;
        EXPECT_EQ((u32(f, at + pflags_at) & used) != 0, o.used) << o.name;
        EXPECT_EQ(i16(f, at + order_at), 20000 + static_cast<int>(k)) << o.name;
    }
    // Date and Time, no page number.
    ASSERT_EQ(i16(f, 4 + 2 * 15), 2);
    const std::size_t extras = static_cast<std::size_t>(i16(f, 44 + 2 * 15)) * sample::rec;
    EXPECT_EQ(text(f, extras + name_at, 11), "Date");
    EXPECT_EQ(text(f, extras + sample::rec + name_at, 11), "Time");
    EXPECT_EQ(text(f, extras + sample::rec + 87, 81), "HH:NN");
}

// Some screen shows the heading at the start of row 5 with the list area's
// top row above it blank, and the list's first entry on row 6.
bool heading_on_row_5(const testing_support::program_run &r, const std::string &heading, const std::string &first)
{
    for (const auto &s : r.screens)
        if (s.row(5).rfind(heading, 0) == 0 && s.row(4).find_first_not_of(' ') == std::string::npos &&
            s.row(6).find(first) != std::string::npos)
            return true;
    return false;
}

// The screen designer's list headings stand on row 5, the lists from row 6.
TEST(ScreenLists, TheListsShowTheScreensHeadingsAndKeys)
{
    const workspace ws;
    ASSERT_EQ(ws.run(new_sales + save).status, 99);
    const auto m = ws.run(open_sales + "m <Down><Esc>");
    ASSERT_EQ(m.status, 99) << m.stderr_text;
    EXPECT_TRUE(heading_on_row_5(m, "     Table <cust>       <Processes>", "CUSTNO"));
    EXPECT_FALSE(shown(m, "<Region>"));
    EXPECT_TRUE(shown(m, " F1 Help Space Toggle F4 Process Esc eXit"));
    EXPECT_FALSE(shown(m, "F3 Region"));
    // The selected CUSTNO's panel stands at column 25 beside its row.
    EXPECT_TRUE(shown(m, "   ► CUSTNO          ──►Prompt> Customer number"));

    const auto n = ws.run(open_sales + "n<Down><Esc>");
    ASSERT_EQ(n.status, 99) << n.stderr_text;
    EXPECT_TRUE(heading_on_row_5(n, "     <Menu Options> ", "Add"));
    EXPECT_TRUE(shown(n, " F1 Help Space Toggle F4 Process Esc eXit"));
    EXPECT_FALSE(shown(n, "Processes"));

    const auto c = ws.run(open_sales + "c<Down><Esc>");
    ASSERT_EQ(c.status, 99) << c.stderr_text;
    EXPECT_TRUE(heading_on_row_5(c, "     <Computes>", ""));
    EXPECT_FALSE(shown(c, "<Region>"));

    // CUSTNO's update link to the orders: their list under its heading, and
    // back in the customers their heading again, nothing of the orders' left.
    const auto x = ws.run(open_sales + "m<F4>x<Down><Enter><Down><Enter><Enter><Enter><Enter><Down><Esc><Down>");
    ASSERT_EQ(x.status, 99) << x.stderr_text;
    EXPECT_TRUE(heading_on_row_5(x, "     Table <orders>     <Processes>", "ORDERNO"));
    const auto &back = x.last();
    EXPECT_EQ(back.row(5).substr(0, 35), "     Table <cust>       <Processes>");
    EXPECT_EQ(back.row(4).find_first_not_of(' '), std::string::npos);
}

// meNu is left only with an option selected and no key on two options; the
// user mends the list in the loop and always gets out to the bar.
TEST(ScreenLists, MenuLeavesOnlyWithOneOptionSelectedAndNoKeyTwice)
{
    const workspace ws;
    ASSERT_EQ(ws.run(new_sales + save).status, 99);
    // Add, Change, Delete and Inquire de-selected: refused; then Top, where
    // the list was left, selected.
    const std::string none = "n" + repeat(" <Down>", 4) + "<Esc>";
    const auto r = ws.run(open_sales + none + "<Enter> <Esc>fs<Esc>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "You must select at least 1 menu item"));
    std::string f = ws.bytes("sales.scr");
    std::size_t first = static_cast<std::size_t>(i16(f, 44 + 2 * 17));
    for (std::size_t k = 0; k < 13; ++k)
        EXPECT_EQ((u32(f, (first + k) * sample::rec + pflags_at) & used) != 0, k == 4) << k;

    // Top given F2, Add's key: refused; then Top given Home again.
    const std::string fkey = "<F4>f";
    const auto d = ws.run(open_sales + "n" + repeat("<Down>", 4) + fkey + "<F2><Enter><Esc><Esc>" + "<Enter>" + fkey +
                          "<Home><Enter><Esc><Esc>fs<Esc>");
    ASSERT_EQ(d.status, 99) << d.stderr_text;
    EXPECT_TRUE(shown(d, "Duplicate Key Assignment"));
    EXPECT_EQ(d.last().row(2).substr(0, 14), " File   Mainte");
    f = ws.bytes("sales.scr");
    first = static_cast<std::size_t>(i16(f, 44 + 2 * 17));
    EXPECT_EQ(i16(f, (first + 4) * sample::rec + key_code_at), 268);
}

}
