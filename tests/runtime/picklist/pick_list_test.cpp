// The pick list as a user sees and drives it: rows and markers, moving,
// marking, searching by letter, the mouse, and what comes back.
#include "field.h"
#include "tests/runtime/picklist/screens_at_waits.h"

#include <cstring>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// The attributes the tests look for: revvid on the current row, bold on scroll markers and on
// marked rows that aren't current, normal on the rest.
constexpr std::uint8_t normal = 0x17, revvid = 0x30, bold = 0x1F;

struct item {
    char text[24];
    bool hidden;
};

const char *show_item(const void *e)
{
    // A null text is how an entry is hidden from the pick list; it stays in the list but takes no
    // row.
    const auto *i = static_cast<const item *>(e);
    return i->hidden ? nullptr : i->text;
}

// The same answer for any pair, so there is no sorting and the entries stay in the order make adds
// them.
int no_order(const void *, const void *) { return 1; }

// A pick window at screen row 3, column 10; its entry row r is screen row
// r + 2, and an entry's text starts at screen column 12 (after the mark column).
class PickList : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // ichar holds the key that ended a pick; cleared here, a value seen later comes from the
        // test itself.
        ichar = 0;
        ncreate_w(3, 10, 8, 14, &handle);
    }
    void TearDown() override
    {
        // Releases what the pick list keeps for this window, such as the current entry and the
        // marks. list is -1 when a test made none.
        free_pick(&handle);
        if (list >= 0) delete_ll(list);
        ScreenTest::TearDown();
    }

    void make(const std::vector<std::string> &texts, const std::vector<bool> &hidden = {})
    {
        list = create_ll(no_order, sizeof(item));
        for (std::size_t k = 0; k < texts.size(); ++k) {
            item i{};
            // The item starts zeroed and one byte is held back, so the text is always terminated.
            // A longer text is cut to 23 characters, which is still more than the 11 columns a row
            // has for it.
            std::strncpy(i.text, texts[k].c_str(), sizeof i.text - 1);
            // hidden may be shorter than texts; the entries beyond its end are visible.
            i.hidden = k < hidden.size() && hidden[k];
            add_ll(list, &i, 1);
        }
    }
    void numbered(int n)
    {
        std::vector<std::string> t;
        for (int k = 1; k <= n; ++k) t.push_back("Entry " + std::to_string(k));
        make(t);
    }

    // Entries start at window row 1, column 2, and are 12 columns wide, the mark column and 11 of
    // text. There is no echo, and the last 0 ends an empty list of extra keys.
    int pick(int rows, int multi = 0) { return pick_list(1, 2, rows, 12, &handle, list, show_item, multi, -1, 0, 0, 0); }

    // The texts of a result list, in its order; the list is deleted.
    static std::vector<std::string> chosen(int result)
    {
        std::vector<std::string> out;
        // An element of the result is a pointer to an element of the picked list, not a copy of
        // it, hence the second dereference.
        for (void *p = seek_ll(result, 0, 0); p != nullptr; p = next_ll(result))
            out.push_back(static_cast<item *>(*static_cast<void **>(p))->text);
        delete_ll(result);
        return out;
    }

    static std::string row_text(const seen_screen &s, int r) { return s.text(r + 2, 12, 11); }

    int handle = 0;
    int list = -1;
};

TEST_F(PickList, AShortListTakesOneRowPerEntryAndPagesBetweenItsEnds)
{
    make({"one", "two", "three"});
    // One screen is kept at each wait between two key strings, so four strings give three screens.
    // The empty first string shows the list before any key, and the last string ends the pick, so
    // it leaves no screen.
    screens_at_waits run({"", "<PgDn>", "<PgUp>", "<Enter>"});
    const int r = pick(6);
    ASSERT_EQ(run.screens.size(), 3u);
    const seen_screen &first = run.screens[0];
    EXPECT_EQ(row_text(first, 1), "one        ");
    EXPECT_EQ(row_text(first, 3), "three      ");
    EXPECT_EQ(row_text(first, 4), "           ");   // nothing drawn below the list
    EXPECT_EQ(first.attr(3, 11), revvid);
    EXPECT_EQ(run.screens[1].attr(5, 11), revvid);   // PgDn: the last entry
    EXPECT_EQ(run.screens[2].attr(3, 11), revvid);   // PgUp: the first again
    EXPECT_EQ(chosen(r), std::vector<std::string>{"one"});
    EXPECT_EQ(ichar, K_CR);
}

TEST_F(PickList, ALongListShowsMarkersWhereEntriesLieBeyondTheWindow)
{
    numbered(20);
    // Six rows show entries 1 to 5 and a marker at first. The fifth Down moves on from entry 5,
    // and now both ends need a marker: rows 2 to 5 hold entries 3 to 6. At the end the lower
    // marker goes away, and rows 2 to 6 hold entries 16 to 20.
    screens_at_waits run({"", "<Down><Down><Down><Down>", "<Down>", "<End>", "<Home>", "<Esc>"});
    EXPECT_EQ(pick(6), -1);
    ASSERT_EQ(run.screens.size(), 5u);

    const seen_screen &start = run.screens[0];
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(row_text(start, r), "Entry " + std::to_string(r) + "    ") << r;
    EXPECT_EQ(row_text(start, 6), "...        ");
    EXPECT_EQ(start.attr(8, 12), bold);

    const seen_screen &scrolled = run.screens[2];   // Down on entry 5
    EXPECT_EQ(row_text(scrolled, 1), "...        ");
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(row_text(scrolled, r), "Entry " + std::to_string(r + 1) + "    ") << r;
    EXPECT_EQ(row_text(scrolled, 6), "...        ");
    EXPECT_EQ(scrolled.attr(7, 12), revvid);   // entry 6, current

    const seen_screen &end = run.screens[3];
    EXPECT_EQ(row_text(end, 1), "...        ");
    for (int r = 2; r <= 6; ++r) EXPECT_EQ(row_text(end, r), "Entry " + std::to_string(r + 14) + "   ") << r;
    EXPECT_EQ(end.attr(8, 12), revvid);

    EXPECT_EQ(row_text(run.screens[4], 1), "Entry 1    ");
    EXPECT_EQ(run.screens[4].attr(3, 12), revvid);
}

TEST_F(PickList, UpAtTheTopBringsTheFirstEntryBackInPlaceOfTheMarker)
{
    numbered(20);
    // Five Downs leave entries 3 to 6 between two markers. The fourth Up goes from entry 3 to
    // entry 2, where a top marker would stand for entry 1 alone, so entry 1 takes that row itself.
    screens_at_waits run({"<Down><Down><Down><Down><Down>", "<Up><Up><Up><Up>", "<Enter>"});
    const int r = pick(6);
    ASSERT_EQ(run.screens.size(), 2u);
    EXPECT_EQ(row_text(run.screens[0], 2), "Entry 3    ");   // entry 3 is the top
    const seen_screen &s = run.screens[1];   // Up on the top entry 3
    EXPECT_EQ(row_text(s, 1), "Entry 1    ");
    EXPECT_EQ(row_text(s, 6), "...        ");
    EXPECT_EQ(s.attr(4, 12), revvid);
    EXPECT_EQ(chosen(r), std::vector<std::string>{"Entry 2"});
}

TEST_F(PickList, PagesStepThroughALongList)
{
    numbered(20);
    struct row { const char *keys; const char *chosen; };
    // With both markers shown, 6 rows leave 4 entries, so a full page moves by 4: from 5 to 9. At
    // the end entries 16 to 20 are shown; the first PgUp goes to 16 and the second to 12.
    const row cases[] = {
        {"<PgDn>", "Entry 5"},              // to the last entry shown
        {"<PgDn><PgDn>", "Entry 9"},        // then a page less the marker rows
        {"<PgDn><PgDn><PgUp>", "Entry 6"},  // to the first entry shown
        {"<End><PgUp><PgUp>", "Entry 12"},
    };
    for (const row &c : cases) {
        // Drops the place remembered for the window, so the case starts on the first entry and not
        // where the last one ended.
        free_pick(&handle);
        type(std::string(c.keys) + "<Enter>");
        EXPECT_EQ(chosen(pick(6)), std::vector<std::string>{c.chosen}) << c.keys;
    }
}

TEST_F(PickList, EntriesLongerThanTheRowAreCut)
{
    make({"abcdefghijklmnopqrstuvwxyz", "b"});
    screens_at_waits run({"", "<Esc>"});
    pick(6);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_EQ(run.screens[0].text(3, 11, 14), " abcdefghijk  ");   // 12 wide, then the window's own cells
    // The row covers screen columns 11 to 22, so the highlight must reach 22 and stop before 23.
    EXPECT_EQ(run.screens[0].attr(3, 22), revvid);
    EXPECT_EQ(run.screens[0].attr(3, 23), normal);
}

TEST_F(PickList, ListsOfOneOrTwoRowsAlwaysShowTheCurrentEntry)
{
    numbered(6);
    // With so few rows a marker could take the place of the current entry, so none is drawn here.
    for (int rows : {1, 2}) {
        free_pick(&handle);
        screens_at_waits run({"", "<Down>", "<Down>", "<Down>", "<End>", "<Up>", "<Enter>"});
        const int r = pick(rows);
        ASSERT_EQ(run.screens.size(), 6u);
        // The current entry at each screen: 1 at the start, then three Downs to 4, End to 6 and Up
        // to 5.
        const int expected[] = {1, 2, 3, 4, 6, 5};
        for (std::size_t k = 0; k < 6; ++k) {
            const seen_screen &s = run.screens[k];
            bool found = false;
            for (int row = 1; row <= rows; ++row) {
                // Looks for the highlighted row instead of fixing its place, as it may be either
                // of two rows. The found flag below fails a screen that has no highlight.
                if (s.attr(row + 2, 12) != revvid) continue;
                found = true;
                EXPECT_EQ(row_text(s, row), "Entry " + std::to_string(expected[k]) + "    ") << rows << " rows, step " << k;
            }
            EXPECT_TRUE(found) << rows << " rows, step " << k;
            for (int row = 1; row <= rows; ++row)
                EXPECT_EQ(s.row(row + 2).find("..."), std::string::npos) << rows << " rows, step " << k;
        }
        EXPECT_EQ(chosen(r), std::vector<std::string>{"Entry 5"});
    }
}

TEST_F(PickList, MultipleChoiceReturnsTheMarkedEntriesInTheOrderMarked)
{
    make({"one", "two", "three", "four"});
    // Marks the third entry first and the first one second, so the order of marking differs from
    // the order in the list.
    screens_at_waits run({"<Down><Down><Space><Up><Up><Space>", "<Enter>"});
    const int r = pick(6, 1);
    ASSERT_EQ(run.screens.size(), 1u);
    const seen_screen &s = run.screens[0];
    EXPECT_EQ(s.text(5, 11, 6), "►three");   // marked, not current
    EXPECT_EQ(s.attr(5, 11), bold);
    EXPECT_EQ(s.text(3, 11, 4), "►one");     // marked and current
    EXPECT_EQ(s.attr(3, 11), revvid);
    EXPECT_EQ(s.text(4, 11, 4), " two");
    EXPECT_EQ(s.attr(4, 11), normal);
    EXPECT_EQ(chosen(r), (std::vector<std::string>{"three", "one"}));
    refresh_w();   // after Enter: no highlight, marks kept
    EXPECT_EQ(screen_attr(3, 11), bold);
    EXPECT_EQ(screen_text(3, 11, 4), "►one");
}

TEST_F(PickList, EnterWithNothingMarkedTakesTheCurrentEntry)
{
    make({"one", "two", "three"});
    // The second Space takes the mark off again. With no marks left, Enter falls back on the
    // current entry, as in a single choice.
    type("<Down><Space><Space><Enter>");   // marked and unmarked again
    EXPECT_EQ(chosen(pick(6, 1)), std::vector<std::string>{"two"});
}

TEST_F(PickList, SpaceInASingleChoiceListDoesNothing)
{
    make({"one", "two"});
    // Space neither marks nor moves, so the single Down alone decides the result.
    type("<Space><Down><Space><Enter>");
    EXPECT_EQ(chosen(pick(6)), std::vector<std::string>{"two"});
}

TEST_F(PickList, TheResultHoldsPointersToTheListsOwnElements)
{
    make({"one", "two", "three"});
    std::vector<void *> elements;
    // Notes where the list keeps its elements, to compare with the pointers that come back.
    for (void *p = seek_ll(list, 0, 0); p != nullptr; p = next_ll(list)) elements.push_back(p);
    type("<Space><End><Space><Enter>");
    const int r = pick(6, 1);
    ASSERT_GE(r, 0);
    void *first = *static_cast<void **>(seek_ll(r, 0, 0));
    void *second = *static_cast<void **>(next_ll(r));
    EXPECT_EQ(first, elements[0]);
    EXPECT_EQ(second, elements[2]);
    // The result's elements are themselves pointers, so the key for find_ll is the address of a
    // pointer. The second entry was not marked and isn't found.
    EXPECT_EQ(find_ll(r, &elements[2]), current_ll(r));   // found by the pointer itself
    EXPECT_EQ(find_ll(r, &elements[1]), nullptr);
    delete_ll(r);
}

TEST_F(PickList, EscForgetsTheMarksButTheNextCallGoesOnWhereTheUserWas)
{
    make({"one", "two", "three", "four"});
    // Marks the first and third entries and leaves. There is no free_pick before the next call, so
    // the place is kept; had the marks been kept too, the result would be two entries.
    type("<Space><Down><Down><Space><Esc>");
    EXPECT_EQ(pick(6, 1), -1);
    type("<Enter>");
    EXPECT_EQ(chosen(pick(6, 1)), std::vector<std::string>{"three"});
}

TEST_F(PickList, ALetterFindsTheNextEntryThatBeginsWithIt)
{
    make({"apple", "Banana", "cherry", "berry"});
    struct row { const char *keys; const char *chosen; };
    // Two Downs stand on cherry. The first b goes on to berry and the second wraps round to
    // Banana, so case doesn't matter. A letter with no other match leaves the current entry where
    // it was.
    const row cases[] = {
        {"<Down><Down>b", "berry"},   // after the current one first
        {"<Down><Down>bb", "Banana"}, // then from the top
        {"<Down><Down>C", "cherry"},  // the current one alone: nothing
        {"z", "apple"},
    };
    for (const row &c : cases) {
        free_pick(&handle);
        type(std::string(c.keys) + "<Enter>");
        EXPECT_EQ(chosen(pick(6)), std::vector<std::string>{c.chosen}) << c.keys;
    }
}

TEST_F(PickList, HiddenEntriesTakeNoRowAndAreNeverCurrent)
{
    make({"one", "secret", "two", "three"}, {false, true, false, false});
    // One Down goes from "one" straight to "two", and the three visible entries fill rows 1 to 3
    // without a gap.
    screens_at_waits run({"", "<Down>", "<Enter>"});
    const int r = pick(6);
    ASSERT_EQ(run.screens.size(), 2u);
    EXPECT_EQ(row_text(run.screens[0], 2), "two        ");
    EXPECT_EQ(row_text(run.screens[0], 4), "           ");
    EXPECT_EQ(run.screens[1].attr(4, 12), revvid);
    EXPECT_EQ(chosen(r), std::vector<std::string>{"two"});
}

TEST_F(PickList, AListOfNothingVisibleDrawsNothing)
{
    make({"a", "b"}, {true, true});
    // Writes out what SetUp left pending before the count is reset, so cells counted afterwards
    // could come only from pick_list.
    refresh_w();
    reset_cells_written();
    // -2 tells a list with nothing to show apart from -1, which is Esc or a refused window.
    EXPECT_EQ(pick(6), -2);
    refresh_w();
    EXPECT_EQ(cells_written(), 0u);
    EXPECT_EQ(mouse_level, 0);
}

TEST_F(PickList, AClickHighlightsOnThePressAndChoosesOnTheRelease)
{
    make({"one", "two", "three"});
    // The split between the two strings gives a screen taken after the press and before the
    // release: the third entry, at screen row 5, is current but the pick goes on.
    screens_at_waits run({"<Press 5 14>", "<Release 5 14>"});
    const int r = pick(6);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_EQ(run.screens[0].attr(5, 12), revvid);
    EXPECT_EQ(run.screens[0].attr(3, 12), normal);
    EXPECT_EQ(chosen(r), std::vector<std::string>{"three"});
    EXPECT_EQ(mouse_level, 0);
}

TEST_F(PickList, AClickOnAMarkerScrollsAndAClickInMultipleChoiceMarks)
{
    numbered(20);
    // Four Downs reach entry 5, the last one above the marker at screen row 8. The click there
    // scrolls by one, so rows 2 to 5 hold entries 3 to 6, and the click on screen row 4 marks
    // entry 3. Enter returns the marked entry and not the current one.
    screens_at_waits run({"<Down><Down><Down><Down><Press 8 14><Release 8 14>",   // the bottom marker
                          "<Press 4 14><Release 4 14><Enter>"});                  // marks the entry on row 2
    const int r = pick(6, 1);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_EQ(row_text(run.screens[0], 1), "...        ");
    EXPECT_EQ(row_text(run.screens[0], 2), "Entry 3    ");
    EXPECT_EQ(chosen(r), std::vector<std::string>{"Entry 3"});
}

TEST_F(PickList, KeyLineEchoAndExtraKeys)
{
    make({"one", "two"});
    screens_at_waits run({"<Down>", "<F5>"});
    // 7 and 2 are the window row and column of the echo, and the keys after them, ended by 0, are
    // extra keys that choose. F5 works as Enter does, and ichar tells the caller which key it was.
    const int r = pick_list(1, 2, 4, 12, &handle, list, show_item, 0, -1, 7, 2, K_F5, K_F6, 0);
    ASSERT_EQ(run.screens.size(), 1u);
    const seen_screen &s = run.screens[0];
    EXPECT_EQ(s.text(24, 1, 25), " F1 Help Enter Select Esc");
    EXPECT_EQ(s.text(9, 11, 5), " two ");   // echo of the current entry at window row 7
    EXPECT_EQ(s.attr(9, 12), revvid);
    EXPECT_EQ(chosen(r), std::vector<std::string>{"two"});
    EXPECT_EQ(ichar, K_F5);
}

TEST_F(PickList, MultipleChoiceKeyLineNamesSpace)
{
    make({"one"});
    screens_at_waits run({"", "<Esc>"});
    pick(6, 1);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_NE(run.screens[0].row(24).find("Select Enter Accept Esc Exit"), std::string::npos) << run.screens[0].row(24);
}

TEST_F(PickList, ContextsRunOutAfterTenWindowsAndUnknownWindowsAreRefused)
{
    make({"one"});
    int others[10] = {};
    // Nine windows here and the fixture's own make ten. get_pick sets up a context when the window
    // has none, so asking is enough to use up a place.
    for (int k = 0; k < 9; ++k) {
        ncreate_w(1, 1, 3, 10, &others[k]);
        EXPECT_NE(get_pick(&others[k]), nullptr) << k;
    }
    EXPECT_NE(get_pick(&handle), nullptr);   // the tenth
    ncreate_w(1, 1, 3, 10, &others[9]);
    // No context is free for the eleventh window. The call below fails for another reason: 0 is
    // the handle of no window.
    EXPECT_EQ(pick_list(1, 2, 1, 8, &others[9], list, show_item, 0, -1, 0, 0, 0), -1);
    int nowhere = 0;
    EXPECT_EQ(pick_list(1, 2, 1, 8, &nowhere, list, show_item, 0, -1, 0, 0, 0), -1);
    EXPECT_EQ(free_pick(&nowhere), -1);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(free_pick(&others[k]), 0);
    // The freed places can be used again, and a new context starts with a result of -1, which
    // stands for no result list.
    EXPECT_EQ(get_pick(&others[9])->result, -1);
    free_pick(&others[9]);
}

}
