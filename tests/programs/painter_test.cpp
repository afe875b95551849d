// The report designer's painter reached as a user reaches it: Design Report
// over the areas of a new report, TEXT mode through F2 and the mouse, F7 to
// another area, and Design Screen over the menu screen; what is typed and
// moved is in the files after Save.
#include "tests/programs/sample_workspace.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using sample::i16;
using sample::shown;

constexpr std::size_t place_at = 168, ph_at = 294, length_at = 302, width_at = 304;

// File New, the header dialog left, CUSTNO selected in Maintenance, then the
// bar again.
const std::string custno_selected = sample::new_sales + "<Esc><Enter> <Esc>";
// Leaving design mode leaves the Design pull-down open: Esc closes it first.
const std::string save = "<Esc>fs<Esc>";

class Painter : public testing::Test {
protected:
    sample::workspace ws;

    // Row r (from 1) of page 0's characters in the saved layout.
    std::string page_row(int r)
    {
        const std::string def = ws.bytes("sales.rpt");
        const std::string layout = sample::unpacked(ws.bytes("sales.rxt"));
        const int width = i16(def, width_at);
        const std::size_t at = static_cast<std::size_t>((r - 1) * width);
        return at + static_cast<std::size_t>(width) <= layout.size() ? layout.substr(at, static_cast<std::size_t>(width))
                                                                    : std::string();
    }
    int page_header() { return i16(ws.bytes("sales.rpt"), ph_at); }
};

// F3 from ELEMENTS mode; what is typed lands in the data area; F2 goes to the
// page header (two regions: no choice window); the bar's Switch comes back to
// the data area's cursor.
TEST_F(Painter, TextReachesEveryAreaThroughF2AndSwitch)
{
    const auto r = ws.run(custno_selected + "dr<F3>Data<F2>Head/S" + "x<Esc><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const int ph = page_header();
    ASSERT_GT(ph, 0);
    EXPECT_EQ(page_row(1).substr(0, 4), "Head");
    EXPECT_EQ(page_row(ph + 1).substr(0, 5), "Datax");
    EXPECT_EQ(r.stderr_text, "");
}

// A press on the page header's rows while typing in the data area goes there,
// and its release puts the cursor on the cell under the pointer.
TEST_F(Painter, AClickOnAnotherAreaTypesThere)
{
    const auto r = ws.run(custno_selected + "dr<F3>D<Press 3 10><Release 3 10>Click<Esc><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_EQ(page_row(2).substr(9, 5), "Click");
    EXPECT_EQ(page_row(page_header() + 1).substr(0, 1), "D");
}

// F7 in ELEMENTS mode: the region choice at row 2, column 40; the element goes
// to the page header, and with the data area empty ELEMENTS mode goes on there.
TEST_F(Painter, F7MovesTheElementToTheAreaChosen)
{
    const auto r = ws.run(custno_selected + "dr<F7>P<Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    bool choice = false;
    for (const auto &s : r.screens)
        if (s.text(2, 41, 11) == "Page header" && s.text(3, 41, 9) == "Data area") choice = true;
    EXPECT_TRUE(choice);
    EXPECT_TRUE(shown(r, "PAGE HEADER  R"));
    const std::string def = ws.bytes("sales.rpt");
    const std::size_t custno = sample::element_at(def, 0, "CUSTNO");
    ASSERT_NE(custno, std::string::npos);
    EXPECT_EQ(def.at(custno + place_at + 11), 0);   // area byte: page header
}

// Moved down past the data area's last visible row, the element scrolls the
// area; the status line gives the row Save then stores.
TEST_F(Painter, TheStatusRowFollowsAnElementPastTheScroll)
{
    const auto r = ws.run(custno_selected + "dr" + sample::repeat("<Down>", 25) + "<Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const testing_support::screen_shot *last = nullptr;
    for (const auto &s : r.screens)
        if (s.row(24).find(" ELEMENTS") != std::string::npos) last = &s;
    ASSERT_NE(last, nullptr);
    const std::string def = ws.bytes("sales.rpt");
    const std::size_t custno = sample::element_at(def, 0, "CUSTNO");
    ASSERT_NE(custno, std::string::npos);
    const int row = static_cast<unsigned char>(def.at(custno + place_at + 1));
    EXPECT_GT(row, 22);   // past what the area shows at once
    char want[8];
    std::snprintf(want, sizeof want, "R %-3d", row);
    EXPECT_EQ(last->text(24, 59, 5), want);
}

// Back from TEXT mode, the status line gives the element's place again, not
// where the text cursor was left.
TEST_F(Painter, BackFromTextModeTheStatusShowsTheElement)
{
    const auto r = ws.run(custno_selected + "dr<Down><Down><Right><F3>Hi<Esc><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::vector<std::string> at = sample::elements_positions(r);
    ASSERT_GE(at.size(), 2u);
    EXPECT_EQ(at.back(), at[at.size() - 2]);   // as it was before F3
    EXPECT_EQ(at.back().substr(0, 5), "R 3  ");
}

// In ELEMENTS mode the mouse reaches the key bar as '/' does: a click on the
// bar's row runs the item under the pointer (" Color ", its Font pull-down),
// a click on the status line's "/ Menu" runs the bar from its first item, so
// the arrows walk the bar. Esc comes back with CUSTNO where it stood.
TEST_F(Painter, TheMouseOpensTheElementsKeyBar)
{
    const auto placement = [](const sample::workspace &w) {
        const std::string def = w.bytes("sales.rpt");
        const std::size_t custno = sample::element_at(def, 0, "CUSTNO");
        return custno == std::string::npos ? std::string() : def.substr(custno + place_at, 12);
    };
    ASSERT_EQ(ws.run(custno_selected + "dr<Esc>" + save).status, 99);
    const std::string untouched = placement(ws);
    ASSERT_FALSE(untouched.empty());

    const struct {
        const char *what, *keys;
    } cases[] = {
        {"the bar's row", "<Press 1 27><Release 1 27>"},
        {"/ Menu", "<Press 24 3><Release 24 3><Down><Down><Down><Enter>"},
        {"/ Menu clicked", "<Click 24 3><Down><Down><Down><Enter>"},
    };
    for (const auto &c : cases) {
        const sample::workspace w;
        const auto r = w.run(custno_selected + "dr" + c.keys + "<Down><Down><Esc><Esc>" + save);
        ASSERT_EQ(r.status, 99) << c.what << r.stderr_text;
        EXPECT_TRUE(shown(r, "│  Font  │")) << c.what;
        EXPECT_TRUE(shown(r, "│ Prompt │")) << c.what;
        EXPECT_EQ(placement(w), untouched) << c.what;
    }
}

// Design Screen: ELEMENTS mode over the menu screen image with the report's
// menu items; what F3's TEXT mode types there is kept in the input screen
// image after the four pages.
TEST_F(Painter, DesignScreenPaintsTheMenuScreen)
{
    const auto r = ws.run(custno_selected + "ds<F3>Menu<Esc><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Print the report"));
    EXPECT_TRUE(shown(r, "INPUT SCREEN"));
    const std::string def = ws.bytes("sales.rpt");
    const std::string layout = sample::unpacked(ws.bytes("sales.rxt"));
    const std::size_t image = 8u * static_cast<std::size_t>(i16(def, length_at) * i16(def, width_at));
    ASSERT_GE(layout.size(), image + 4);
    EXPECT_EQ(layout.substr(image, 4), "Menu");
    EXPECT_EQ(i16(def, length_at), 66);   // the report page is back after it
}

}

namespace {

// The page work file gone from under the designer (the shell put a directory
// in its place): when the painter must open it again, for the menu screen's
// other record size, the file system's notice and the message are shown and
// File eXit runs; the unsaved new report is dropped and the front end takes
// over.
TEST_F(Painter, AWorkFileThatNoLongerOpensEndsInFileExit)
{
    standin::write_program(ws.dir(), "fakeshell", 0, "for f in reports/*.tmp; do rm -f \"$f\"; mkdir \"$f\"; done");
    const auto r = ws.run(custno_selected + "fl<Esc>ds<Enter><Enter>n", {{"COMSPEC", (ws.dir() / "fakeshell").string()}});
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_TRUE(shown(r, "ERROR - Failure to Create Text File"));
    EXPECT_TRUE(shown(r, "Save Changes ?"));
    EXPECT_EQ(standin::received(ws.dir(), "tavik"), std::vector<std::string>{"$G{DOWN}{DOWN}$"});
    EXPECT_FALSE(std::filesystem::exists(ws.report("sales.rpt")));
}

}
