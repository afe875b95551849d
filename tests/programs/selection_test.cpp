// Selecting elements for the report in the element lists: Space toggles, F4
// selects before its menu opens, every toggle puts the element back at its
// default place, and the rules that refuse a toggle.
#include "tests/programs/sample_workspace.h"

#include <gtest/gtest.h>

namespace {

using sample::i16;
using sample::new_sales;
using sample::shown;

const std::string save = "fs<Esc>";
// File New, the header dialog left at once, Maintenance opened.
const std::string maintenance = new_sales + "<Esc><Enter>";

constexpr std::size_t place_at = 168, pflags_at = 180, order_at = 270;
constexpr std::uint32_t used = 1u << 15, xref_input = 1u << 9, xref_update = 1u << 10;

struct place {
    int page, prompt_row, prompt_col, prompt_attr, field_row, field_col, field_attr, area;
};

place place_of(const std::string &f, std::size_t e)
{
    auto b = [&](std::size_t k) { return static_cast<int>(static_cast<signed char>(f.at(e + place_at + k))); };
    return {b(0), b(1), b(2), b(3), b(4), b(5), b(6), b(11)};
}

void expect_default_place(const std::string &f, std::size_t e, int prompt_len, const char *what)
{
    const place p = place_of(f, e);
    EXPECT_EQ(p.page, 1) << what;
    EXPECT_EQ(p.prompt_row, 1) << what;
    EXPECT_EQ(p.prompt_col, 1) << what;
    EXPECT_EQ(p.prompt_attr, 1) << what;
    EXPECT_EQ(p.field_row, 1) << what;
    EXPECT_EQ(p.field_col, prompt_len + 2) << what;
    EXPECT_EQ(p.field_attr, 1) << what;
    EXPECT_EQ(p.area, 1) << what;
    EXPECT_EQ(i16(f, e + order_at), 19999) << what;
}

TEST(Selection, SpaceTogglesAndF4SelectsFirst)
{
    const sample::workspace ws;
    // CUSTNO selected; NAME selected and de-selected; ADDRESS<01> through F4.
    const auto r = ws.run(maintenance + " <Down>  <Down><F4><Esc><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string f = ws.bytes("sales.rpt");
    const std::size_t custno = sample::element_at(f, 0, "CUSTNO"), name = sample::element_at(f, 0, "NAME");
    const std::size_t address = sample::element_at(f, 0, "ADDRESS", 1);
    ASSERT_NE(custno, std::string::npos);
    ASSERT_NE(name, std::string::npos);
    ASSERT_NE(address, std::string::npos);
    EXPECT_EQ(sample::u32(f, custno + pflags_at) & used, used);
    EXPECT_EQ(sample::u32(f, name + pflags_at) & used, 0u);
    EXPECT_EQ(sample::u32(f, address + pflags_at) & used, used);
    expect_default_place(f, custno, 15, "CUSTNO");    // "Customer number"
    expect_default_place(f, name, 13, "NAME");        // "Customer name", de-selected too
    expect_default_place(f, address, 12, "ADDRESS");  // "Address line"
}

TEST(Selection, ASelectedElementShowsReversedAndReachesTheDesigner)
{
    const sample::workspace ws;
    const char *none_selected = "The are no elements selected.";
    const auto none = ws.run(new_sales + "<Esc>" + save + "dr<Esc><Esc>");
    ASSERT_TRUE(shown(none, none_selected));

    const auto r = ws.run("o<Enter><Enter> <Down><Esc>dr<Esc><Esc>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_FALSE(shown(r, none_selected));
    // The screen before the Down: CUSTNO just selected, NAME not.
    bool compared = false;
    for (const auto &s : r.screens)
        if (s.text(6, 6, 6) == "CUSTNO" && s.text(7, 6, 4) == "NAME" && s.text(4, 6, 12) == "Table <cust>") {
            if (s.attr(6, 6) != s.attr(7, 6)) compared = true;
        }
    EXPECT_TRUE(compared);
}

// A saved definition whose CUSTNO holds an update link and NAME an input link.
TEST(Selection, DeSelectionWaitsForTheLinksToGo)
{
    const sample::workspace ws;
    ASSERT_EQ(ws.run(new_sales + "<Esc>" + save).status, 99);
    std::string f = ws.bytes("sales.rpt");
    const std::size_t custno = sample::element_at(f, 0, "CUSTNO"), name = sample::element_at(f, 0, "NAME");
    ASSERT_NE(custno, std::string::npos);
    ASSERT_NE(name, std::string::npos);
    sample::put_u32(f, custno + pflags_at, used | xref_update);
    sample::put_u32(f, name + pflags_at, used | xref_input);
    ws.write("sales.rpt", f);

    const auto r = ws.run("o<Enter><Enter> <Enter><Down> <Enter><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Remove all X-Ref Processes before de-selecting"));
    const std::string g = ws.bytes("sales.rpt");
    EXPECT_EQ(sample::u32(g, sample::element_at(g, 0, "CUSTNO") + pflags_at), used | xref_update);
    EXPECT_EQ(sample::u32(g, sample::element_at(g, 0, "NAME") + pflags_at), used | xref_input);
}

// The report's menu items (list 17: Align, Print, Ranges, Keys, Devices,
// Printers, eXit): the sample table has one key and no range.
TEST(Selection, MenuItemsFollowTheReportsRules)
{
    const sample::workspace ws;
    const auto r = ws.run(new_sales + "<Esc>n<Down> <Enter><Down> <Enter><Down> <Enter><Down> <Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    for (const char *message : {"Must Select Print Option", "There are no ranges to select.", "There is only one key."})
        EXPECT_TRUE(shown(r, message)) << message;
    const std::string f = ws.bytes("sales.rpt");
    const struct {
        const char *name;
        bool used;
    } items[] = {{"Align", true}, {"Print", true}, {"Ranges", false}, {"Keys", false}, {"Devices", true}};
    for (const auto &item : items) {
        const std::size_t e = sample::element_at(f, 17, item.name);
        ASSERT_NE(e, std::string::npos) << item.name;
        EXPECT_EQ((sample::u32(f, e + pflags_at) & used) != 0, item.used) << item.name;
    }
    // A menu item selected goes to its own default place.
    const place p = place_of(f, sample::element_at(f, 17, "Devices"));
    EXPECT_EQ(p.page, 1);
    EXPECT_EQ(p.prompt_row, 1);
    EXPECT_EQ(p.prompt_col, 1);
    EXPECT_EQ(p.prompt_attr, 2);
    EXPECT_EQ(p.field_row, 1);
    EXPECT_EQ(p.field_col, 1);
    EXPECT_EQ(p.area, 7);
}

}
