// The name chooser and the key-match question on the headless screen: the
// popup's size and columns, names cut in the caller's table, and what each way
// out returns.
#include "runtime/platform/headless.h"
#include "tests/support/screen_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

constexpr std::uint8_t normal = 0x17, revvid = 0x30, bold = 0x1F;

// Names the chooser may cut, as the caller's own strings.
class name_table {
public:
    explicit name_table(std::vector<std::string> names) : text_(std::move(names))
    {
        for (auto &t : text_) ptrs_.push_back(t.data());
    }
    static name_table numbered(int count, const char *format = "n%02d")
    {
        std::vector<std::string> v;
        char buf[32];
        for (int i = 1; i <= count; ++i) {
            std::snprintf(buf, sizeof buf, format, i);
            v.emplace_back(buf);
        }
        return name_table(std::move(v));
    }
    char **get() { return ptrs_.data(); }
    int count() const { return static_cast<int>(ptrs_.size()); }
    std::string operator[](int i) const { return ptrs_[static_cast<std::size_t>(i)]; }

private:
    std::vector<std::string> text_;
    std::vector<char *> ptrs_;
};

// Each case starts with the key-match question on Partial, as at start-up.
class NameTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        int m = 0;
        type("<Esc>");
        key_match_type(10, 30, &m);
    }
};

class ChooseName : public NameTest {
protected:
    // The chooser as far as the keys go; the screen then shows its popup.
    void shown(name_table &names, const char *title, int current = 0)
    {
        int match = -1;
        EXPECT_THROW(choose_name(names.get(), names.count(), title, current, &match), script_used_up);
    }
    // The rows of the popup's frame: the first and last screen row whose
    // column col holds a frame corner.
    static int frame_bottom(int top, int col)
    {
        int r = top + 1;
        while (r < 24 && screen_text(r, col, 1) != "└") ++r;
        return r;
    }
};

TEST_F(ChooseName, AFewNamesGiveOneColumnAsWideAsTheTitleNeeds)
{
    name_table names({"Epson", "LaserJet", "Dot"});
    shown(names, "Printer Selection", 1);
    // Width 19 (the title + 2) at column 40 - 19 / 2; 3 names + 2 rows from row 8.
    EXPECT_EQ(screen_text(8, 31, 19), "┌Printer Selection┐");
    EXPECT_EQ(screen_text(9, 31, 19), "│Epson            │");
    EXPECT_EQ(screen_text(10, 32, 8), "LaserJet");
    EXPECT_EQ(screen_text(11, 32, 3), "Dot");
    EXPECT_EQ(screen_text(12, 31, 19), "└─────────────────┘");
    EXPECT_EQ(screen_text(13, 31, 19), std::string(19, ' '));
    EXPECT_EQ(screen_attr(8, 32), bold);
    EXPECT_EQ(screen_attr(10, 33), revvid);   // the name offered first
    EXPECT_EQ(screen_attr(9, 32), bold);      // hot letter
    EXPECT_EQ(screen_attr(9, 33), normal);
}

TEST_F(ChooseName, ALongNameSetsTheWidth)
{
    name_table names({"Epson FX-80 Dot Matrix", "Dot"});
    shown(names, "Printer Selection");
    EXPECT_EQ(screen_text(8, 28, 24), "┌──Printer Selection───┐");   // 22 + 2 wide
    EXPECT_EQ(screen_text(9, 29, 22), "Epson FX-80 Dot Matrix");
}

TEST_F(ChooseName, ElevenAndMoreNamesGoTenToAColumn)
{
    auto names = name_table::numbered(12, "name%02d");
    shown(names, "Devices");
    // w = 6: columns 7 apart, width 2 * 7 + 1 = 15, height 12.
    EXPECT_EQ(screen_text(9, 33, 15), "│name01 name11│");
    EXPECT_EQ(screen_text(10, 34, 13), "name02 name12");
    EXPECT_EQ(screen_text(18, 34, 13), "name10       ");
    EXPECT_EQ(frame_bottom(8, 33), 19);
}

TEST_F(ChooseName, MoreThanTwentyNamesAreCutToTenInTheCallersTable)
{
    auto names = name_table::numbered(25);
    std::string long_name = "LongPrinterXYZ";   // 14
    names.get()[3] = long_name.data();
    shown(names, "Printers");
    EXPECT_EQ(long_name.c_str(), std::string("LongPrinte"));
    EXPECT_EQ(names[0], "n01");
    // Columns 11 apart; width 3 * 11 + 1 = 34 at column 40 - 17.
    EXPECT_EQ(screen_text(9, 24, 3), "n01");
    EXPECT_EQ(screen_text(9, 35, 3), "n11");
    EXPECT_EQ(screen_text(9, 46, 3), "n21");
    EXPECT_EQ(screen_text(12, 24, 10), "LongPrinte");
    EXPECT_EQ(screen_text(8, 23, 1), "┌");
    EXPECT_EQ(screen_text(8, 56, 1), "┐");
}

TEST_F(ChooseName, MoreThanTwentyShortNamesKeepTheirColumnsInAWidePopup)
{
    auto names = name_table::numbered(25);
    shown(names, "Printers");
    // Columns stay w + 1 = 4 apart; the popup is as wide as for names of 10.
    EXPECT_EQ(screen_text(9, 24, 12), "n01 n11 n21 ");
    EXPECT_EQ(screen_text(8, 23, 1), "┌");
    EXPECT_EQ(screen_text(8, 56, 1), "┐");
    EXPECT_EQ(names[0], "n01");
}

TEST_F(ChooseName, TheTableHoldsSixtyFourNames)
{
    auto names = name_table::numbered(70);
    shown(names, "Printers");
    // 7 columns: width 7 * 11 + 1 = 78 at column 1; the names 4 apart.
    EXPECT_EQ(screen_text(8, 1, 1), "┌");
    EXPECT_EQ(screen_text(8, 78, 1), "┐");
    EXPECT_EQ(screen_text(12, 2, 4), "n04 ");
    EXPECT_EQ(screen_text(12, 26, 3), "n64");
    EXPECT_EQ(screen_text(13, 26, 3), "   ");
}

TEST_F(ChooseName, WaysOutAndWhatTheyReturn)
{
    struct row {
        const char *keys;
        int current;
        int match_before;
        int returned;
        int match_after;
    };
    const row cases[] = {
        {"<Enter>", 1, -1, 2, -1},
        {"<Down><Enter>", 0, -1, 2, -1},
        {"d", 0, -1, 3, -1},                     // the hot letter takes it
        {"<Esc>", 2, 0, 3, 0},                   // no key-match question follows
        {"<Tab>", 1, 1, 2, 1},
        {"<Enter><Down><Enter>", 0, 0, 1, 1},    // then Exact Key Match
        {"<Enter><Esc>", 0, 1, 1, 1},            // the question left alone
    };
    for (const row &r : cases) {
        name_table names({"Epson", "LaserJet", "Dot"});
        int match = r.match_before;
        type(r.keys);
        EXPECT_EQ(choose_name(names.get(), 3, "Printer Selection", r.current, &match), r.returned) << r.keys;
        EXPECT_EQ(match, r.match_after) << r.keys;
        EXPECT_EQ(platform::headless_events_left(), 0u) << r.keys;
        EXPECT_EQ(mouse_level, 0) << r.keys;
    }
}

TEST_F(ChooseName, AClickTakesAName)
{
    name_table names({"Epson", "LaserJet", "Dot"});
    int match = -1;
    type("<Click 11 33>");
    EXPECT_EQ(choose_name(names.get(), 3, "Printer Selection", 0, &match), 3);
}

TEST_F(ChooseName, OneNameIsTakenWithoutAPopup)
{
    name_table names({"File"});
    int match = -1;
    EXPECT_EQ(choose_name(names.get(), 1, "Devices", 4, &match), 5);   // no key was read
    match = 0;
    type("<Down><Enter>");
    EXPECT_EQ(choose_name(names.get(), 1, "Devices", 0, &match), 1);
    EXPECT_EQ(match, 1);
}

class KeyMatch : public NameTest {};

TEST_F(KeyMatch, ThePopupOffersPartialAndExact)
{
    int match = 0;
    EXPECT_THROW(key_match_type(10, 30, &match), script_used_up);
    EXPECT_EQ(screen_text(10, 30, 21), "┌ Type of Key Match ┐");
    EXPECT_EQ(screen_text(11, 30, 21), "│Partial Key Match  │");
    EXPECT_EQ(screen_text(12, 30, 21), "│Exact Key Match    │");
    EXPECT_EQ(screen_text(13, 30, 21), "└───────────────────┘");
    EXPECT_EQ(screen_attr(11, 32), revvid);
}

TEST_F(KeyMatch, TheNextQuestionStartsOnTheLastAnswerAndEscForgetsIt)
{
    int match = 7;
    type("<Down><Enter>");
    EXPECT_EQ(key_match_type(10, 30, &match), 1);
    EXPECT_EQ(match, 1);

    type("<Enter>");   // starts on Exact
    match = 0;
    EXPECT_EQ(key_match_type(10, 30, &match), 1);
    EXPECT_EQ(match, 1);

    type("<Esc>");
    match = 5;
    EXPECT_EQ(key_match_type(10, 30, &match), 0);
    EXPECT_EQ(match, 5);

    type("<Enter>");   // back on Partial
    EXPECT_EQ(key_match_type(10, 30, &match), 1);
    EXPECT_EQ(match, 0);
}

}
