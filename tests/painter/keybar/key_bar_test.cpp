// The key bars as drawn on screen row 1, and what their items do.
#include "painter/keybar/bars.h"
#include "painter/keybar/pulldowns.h"
#include "tests/painter/paint_fixture.h"
#include "tests/runtime/picklist/screens_at_waits.h"

using namespace paint_test;

namespace {

class KeyBar : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        // Full width, because the bars are checked up to column 80; the painter window starts at
        // row 2 and leaves row 1 to the bar.
        paint_canvas(10, 80, 5, 80);
    }
};

// One bar of one paint kind, with the text expected from column 1 on; the blanks after it are
// added by screen_wide.
struct bar_case {
    const paint_kind *kind;
    int which;
    const char *row;
};

}

TEST_F(KeyBar, TheReportBarsShowTheirItemsBetweenSeparators)
{
    const bar_case cases[] = {
        {&report_paint, text_bar,
         " Help │ Element │ Switch │ Box │ Color │ blocK │ Delete │ Misc │ cuRsor │ Undo "},
        {&report_paint, elements_bar,
         "  Help │ Text │ Switch │ Color │ Input │ moVe "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        use_paint_kind(*c.kind);
        show_key_bar(c.which);
        refresh();
        // The separators take several bytes but one cell each, so the expected text is padded by
        // cells and not by its byte length.
        EXPECT_EQ(screen_row(1), screen_wide(c.row));
    }
}

// The columns follow from the bar's text: Help fills 2-5, the first separator is at 7, and the
// last item ends at 79, which leaves column 80 as plain background.
TEST_F(KeyBar, AtRestNoItemIsHighlightedAndHotLettersStandOut)
{
    show_key_bar(text_bar);
    refresh();
    EXPECT_EQ(screen_attr(1, 1), colour[NORMAL]);      // " Help ": not the current item's look
    EXPECT_EQ(screen_attr(1, 2), colour[BOLD]);        // H
    EXPECT_EQ(screen_attr(1, 3), colour[NORMAL]);
    EXPECT_EQ(screen_attr(1, 7), colour[REVVID]);      // separator
    EXPECT_EQ(screen_attr(1, 46), colour[BOLD]);       // the K of blocK
    EXPECT_EQ(screen_attr(1, 80), colour[REVVID]);     // the bar's background
    // Running, the current item is highlighted.
    menu_popup = 1;
    // The empty first step makes the bar wait with no key read, so the screen is taken while Help
    // is still current; Esc then ends the run with 0.
    testing_support::screens_at_waits run({"", "<Esc>"});
    EXPECT_EQ(run_key_bar(text_bar), 0);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_EQ(run.screens[0].attr(1, 4), colour[REVVID]);
    refresh();
    // The highlight belongs to the running bar only: once it returns, Help has to look as it did
    // at rest.
    EXPECT_EQ(screen_attr(1, 4), colour[NORMAL]);
}

TEST_F(KeyBar, ElementsItemsStandForTheKeysOfElementsMode)
{
    // The input typed while the bar is open and the key it must hand back, 0 meaning that nothing
    // was chosen.
    struct key_case {
        const char *keys;
        int key;
    };
    // Hot letters work in either case, as "s" shows. Right and Enter give the key of Text, so the
    // bar opens on Help again even though the run before it chose moVe.
    const key_case cases[] = {
        {"T", K_F3}, {"s", K_F2}, {"I", K_F5}, {"v", K_F7}, {"<Right><Enter>", K_F3}, {"<Esc>", 0},
    };
    menu_popup = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        type(c.keys);
        EXPECT_EQ(run_key_bar(elements_bar), c.key);
    }
    // A press on an item chooses it; its release is left for whoever reads next.
    type("<Press 1 11><Release 1 11>");
    // Column 11 lies inside Text, which fills columns 10-13 of this bar.
    EXPECT_EQ(run_key_bar(elements_bar), K_F3);
    EXPECT_EQ(inchar(), M_RELEASE);
    // Help is carried out inside the bar, which then returns 0, so the caller has no key to act
    // on.
    type("H");
    EXPECT_EQ(run_key_bar(elements_bar), 0);
    type("<F1><Esc>");
    run_key_bar(elements_bar);
    // The list covers all the runs above, so it also shows that choosing the other items called no
    // help.
    EXPECT_EQ(calls(), (std::vector<std::string>{"help 39", "menu help 37"}));
}

TEST_F(KeyBar, TextItemsEndTextModeSwitchAreasAndOpenThePullDowns)
{
    menu_popup = 1;
    // The items of the text bar report in different ways: Element leaves a key in the input,
    // Switch sets text_pending_key, and Box opens a pull-down that calls a hook.
    type("E");
    run_key_bar(text_bar);
    EXPECT_EQ(inchar(), K_ESC);   // " Element ": TEXT mode reads Esc next

    type("S");
    run_key_bar(text_bar);
    EXPECT_EQ(text_pending_key, K_F2);

    // The hook only records its call. It has to be set after SetUp, which clears paint_calls, and
    // TearDown clears it again.
    paint_calls.elastic_box = [] { calls().push_back("elastic"); };
    // B opens the Box pull-down, the screen is taken as it waits, and E then picks its first item.
    testing_support::screens_at_waits run({"B", "E"});
    run_key_bar(text_bar);
    ASSERT_EQ(run.screens.size(), 1u);
    const auto &pull = run.screens[0];
    EXPECT_EQ(pull.text(2, 26, 27), "┌─────────────────────────┐");
    EXPECT_EQ(pull.text(3, 27, 25), "draw box ( Elastic mode )");
    EXPECT_EQ(pull.text(5, 27, 25), "Select boxset            ");
    EXPECT_EQ(calls(), std::vector<std::string>{"elastic"});
    // Both steps must have been read; a step left over would mean that the pull-down closed early.
    EXPECT_EQ(run.steps_left(), 0u);
}

// A label may hold further capitals: in "full Screen mode ON" the hot letter is the S, not a
// letter of ON.
TEST_F(KeyBar, HotLettersAreTheLabelsCapitals)
{
    struct hot_case {
        const menu_item *menu;
        int index;
        int hot;
    };
    const hot_case cases[] = {
        {bars::report_text, 5, 'K'},        {bars::report_text, 8, 'R'},       {bars::report_elements, 5, 'V'},
        {pulldown::del, 2, 'T'},            {pulldown::del, 3, 'N'},           {pulldown::misc_report, 6, 'W'},
        {pulldown::misc_report, 7, 'P'},    {pulldown::misc_report, 8, 'S'},   {pulldown::cursor, 3, 'N'},
        {pulldown::block, 4, 'T'},          {pulldown::block, 7, 'P'},         {pulldown::center_sub, 1, 'V'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.menu[c.index].label);
        EXPECT_EQ(hot_key(c.menu[c.index].label, nullptr), c.hot);
    }
}

TEST_F(KeyBar, PullDownsOpenAtTheColumnsOfTheReportBar)
{
    menu_popup = 1;
    struct pull_case {
        const paint_kind *kind;
        void (*open)();
        int row, col;
        const char *text;
    };
    // A pull-down's first item is on row 3, so index 8 of Misc is on row 11. Misc and cuRsor start
    // their text just right of the separators at 57 and 64. Undo cannot do so: its 24 characters
    // would run from 74 past the screen edge, so they start at 56 and end at 79.
    const pull_case cases[] = {
        {&report_paint, misc_menu, 11, 58, "full Screen mode ON   "},
        {&report_paint, undo_menu, 5, 56, "Restore text from buffer"},
        {&report_paint, cursor_menu, 12, 65, "page Right   "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        use_paint_kind(*c.kind);
        testing_support::screens_at_waits run({"", "<Esc>"});
        c.open();
        ASSERT_EQ(run.screens.size(), 1u);
        EXPECT_EQ(run.screens[0].text(c.row, c.col, static_cast<int>(std::string(c.text).size())), c.text);
    }
}

TEST_F(KeyBar, TheFontPullDownHasItsTitle)
{
    menu_popup = 1;
    paint_calls.font_field = [] { calls().push_back("field"); };
    testing_support::screens_at_waits run({"", "F"});
    font_menu();
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_TRUE(run.screens[0].text(3, 25, 8).find("Font") != std::string::npos);
    EXPECT_EQ(calls(), std::vector<std::string>{"field"});
    // menu_title is global, so font_menu has to clear it or the title would still be set for the
    // next menu.
    EXPECT_EQ(menu_title, nullptr);
}

TEST_F(KeyBar, MiscTogglesRewriteTheirItems)
{
    menu_popup = 1;
    type("W");
    misc_menu();
    EXPECT_EQ(cnv.wrap, 0);
    testing_support::screens_at_waits run({"", "<Esc>"});
    misc_menu();
    // The label names the state the item would switch to: with wrap now 0 it offers ON. Its row is
    // 3 plus index 6.
    EXPECT_EQ(run.screens[0].text(9, 58, 22), "toggle Wrap ON        ");
}

TEST_F(KeyBar, HideTakesTheBarAway)
{
    // The bar is put on screen first, so that the blank row at the end proves it was erased and
    // not just never drawn.
    show_key_bar(text_bar);
    refresh();
    hide_key_bar();
    refresh();
    EXPECT_FALSE(key_bar_shown());
    EXPECT_EQ(screen_row(1), std::string(80, ' '));
}
