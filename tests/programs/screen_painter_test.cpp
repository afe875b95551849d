// The screen designer's painter as a user meets it: a definition over the
// sample customers, its elements selected in the file, laid out with Design;
// what Save writes and what the next Open and Design show.
#include "tests/programs/sample_workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::program_run;
using testing_support::screen_shot;

constexpr std::size_t rec = sample::rec;
constexpr std::size_t pages_at = 2, place_at = 168, pflags_at = 180, order_at = 270, pick_at = 274,
                      popup_at = 468, popup_name_at = 386, elt_rec = 138, elt_type_at = 42;
constexpr std::uint32_t used = 1u << 15, pick_list = 1u << 8, popup_screen = 1u << 1;
constexpr int plane = 23 * 80;   // one plane of a 23 by 80 screen

std::string slurp(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The names in a directory, the runs' own records left out.
std::set<std::string> names_in(const fs::path &dir)
{
    std::set<std::string> out;
    for (const auto &e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n != "keys.txt" && n != "screens.txt" && n != "stderr.txt" && e.path().extension() != ".args" &&
            e.path().extension() != ".cwd")
            out.insert(n);
    }
    return out;
}

void spill(const fs::path &p, const std::string &b) { std::ofstream(p, std::ios::binary | std::ios::trunc) << b; }

// "RLE\0" and (value, count) pairs, no run crossing a plane.
std::string unpacked(const std::string &b)
{
    if (b.compare(0, 4, std::string("RLE\0", 4)) != 0) return b;
    std::string out;
    for (std::size_t i = 4; i + 1 < b.size(); i += 2) out.append(static_cast<unsigned char>(b[i + 1]), b[i]);
    return out;
}

std::string packed(const std::string &plain)
{
    std::string out("RLE\0", 4);
    for (std::size_t block = 0; block < plain.size(); block += plane) {
        const std::size_t end = std::min(plain.size(), block + plane);
        for (std::size_t i = block; i < end;) {
            std::size_t n = 1;
            while (i + n < end && n < 255 && plain[i + n] == plain[i]) ++n;
            out += plain[i];
            out += static_cast<char>(n);
            i += n;
        }
    }
    return out;
}

// Screens of blank characters in attribute 1; text put at (row, col) of a screen.
std::string blank_screens(int n)
{
    std::string s;
    for (int k = 0; k < n; ++k) s += std::string(plane, ' ') + std::string(plane, '\1');
    return s;
}
void put_text(std::string &layout, int screen, int row, int col, const std::string &t)
{
    layout.replace(static_cast<std::size_t>(2 * screen * plane + (row - 1) * 80 + col - 1), t.size(), t);
}
std::string screen_text(const std::string &layout, int screen, int row, int col, std::size_t n)
{
    return layout.substr(static_cast<std::size_t>(2 * screen * plane + (row - 1) * 80 + col - 1), n);
}

struct place {
    int screen, prompt_row, prompt_col, field_row, field_col;
    bool operator==(const place &) const = default;
};

struct popup {
    int row, col, width, height, attr;
    bool operator==(const popup &) const = default;
};

// A screen definition "sales" over the sample customers, made with File New
// and Save; the tests then select elements in its bytes.
class ScreenPainter : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(fs::path(WEXLO_SOURCE_DIR) / "sample" / "workspace", dir_.path, fs::copy_options::recursive);
        for (const char *p : {"tavik", "trel", "dovrin"}) standin::write_program(dir_.path, p);
        ASSERT_EQ(run("nsales<Enter>y<Enter><Esc>fs").status, 99);
        def_ = slurp(scr());
        ASSERT_GT(def_.size(), rec);
        // File New selects the screen program's menu options; the tests place
        // table elements alone.
        const int options = sample::i16(def_, 4 + 2 * 17), first = sample::i16(def_, 44 + 2 * 17);
        for (int k = 0; k < options; ++k)
            sample::put_u32(def_, (static_cast<std::size_t>(first) + static_cast<std::size_t>(k)) * rec + pflags_at, 0);
        fresh_ = def_;
    }

    program_run run(const std::string &script, const std::map<std::string, std::string> &env = {}) const
    {
        return testing_support::run_program(testing_support::built_program("screen-designer"), dir_.path, script,
                                            {}, env);
    }
    fs::path scr() const { return dir_.path / "screens" / "sales.scr"; }
    fs::path sxt() const { return dir_.path / "screens" / "sales.sxt"; }

    std::size_t at(const std::string &def, const char *name, int occurrence = 0) const
    {
        const std::size_t e = sample::element_at(def, 0, name, occurrence);
        EXPECT_NE(e, std::string::npos) << name;
        return e;
    }
    // The element selected on a screen, prompt at (row, col), the field two
    // columns past the prompt as selection puts it.
    void select(const char *name, int screen, int row, int col, std::uint32_t more = 0, int occurrence = 0)
    {
        const std::size_t e = at(def_, name, occurrence);
        const std::size_t prompt_len = sample::text(def_, e + 56, 31).size();
        const int field_col = col + static_cast<int>(prompt_len) + 1;
        const char bytes[] = {static_cast<char>(screen), static_cast<char>(row), static_cast<char>(col), 1,
                              static_cast<char>(row), static_cast<char>(field_col), 2};
        def_.replace(e + place_at, sizeof bytes, bytes, sizeof bytes);
        sample::put_u32(def_, e + pflags_at, used | more);
        sample::put_i16(def_, e + order_at, 19999);
    }
    void set_pick_text(const char *name, const std::string &values)
    {
        const std::size_t e = at(def_, name);
        def_.replace(e + pick_at, 81, values + std::string(81 - values.size(), '\0'));
    }
    void set_popup_screen(const char *name, const std::string &screen)
    {
        const std::size_t e = at(def_, name);
        def_.replace(e + popup_name_at, 11, screen + std::string(11 - screen.size(), '\0'));
    }
    void set_popup(const char *name, const popup &p)
    {
        const std::size_t e = at(def_, name);
        for (int k = 0; const int v : {p.row, p.col, p.width, p.height, p.attr})
            sample::put_i16(def_, e + popup_at + 2 * static_cast<std::size_t>(k++), v);
    }
    // The dictionary's element `index` of another type (its records are 138 bytes).
    void set_dict_type(int index, char type) const
    {
        const fs::path elt = dir_.path / "records" / "custdict.elt";
        std::string d = slurp(elt);
        d.at(static_cast<std::size_t>(index) * elt_rec + elt_type_at) = type;
        spill(elt, d);
    }
    void store() const { spill(scr(), def_); }

    place place_of(const std::string &def, const char *name, int occurrence = 0) const
    {
        const std::size_t e = at(def, name, occurrence);
        auto b = [&](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(def.at(e + place_at + k))); };
        return {b(0), b(1), b(2), b(4), b(5)};
    }
    popup popup_of(const std::string &def, const char *name) const
    {
        const std::size_t e = at(def, name);
        auto w = [&](std::size_t k) { return sample::i16(def, e + popup_at + 2 * k); };
        return {w(0), w(1), w(2), w(3), w(4)};
    }

    standin::temp_dir dir_;
    std::string def_;
    std::string fresh_;   // as File New saved it
};

// Opens sales (leaving the element list) and starts Design.
const std::string design = "o<Enter>d";

// Cells a UTF-8 text takes: one per character.
int cells(const std::string &text)
{
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++n;
    return n;
}

// The first screen shot showing `text` at (row, col); null when none.
const screen_shot *first_showing(const program_run &r, int row, int col, const std::string &text)
{
    for (const auto &s : r.screens)
        if (s.text(row, col, cells(text)) == text) return &s;
    return nullptr;
}

// Three table elements never placed (all at row 1, column 1) are stacked
// down the first screen; F7 moves the first onto a new second screen; Save
// writes both screens and the positions, and the next Design pages to it.
TEST_F(ScreenPainter, F7MovesAnElementOntoANewScreenThatSaveAndOpenKeep)
{
    for (const char *name : {"CUSTNO", "NAME", "BALANCE"}) select(name, 1, 1, 1);
    store();
    const program_run r = run(design + "<F7><Enter>y<F3><Down><Down>Hello<Esc><Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;

    const screen_shot *arranged = first_showing(r, 24, 11, "cust.CUSTNO");
    ASSERT_NE(arranged, nullptr);
    EXPECT_EQ(arranged->text(2, 1, 22), "Customer number 999999");
    EXPECT_EQ(arranged->text(3, 1, 14), "Customer name ");
    EXPECT_EQ(arranged->text(4, 1, 19), "Balance ZZZ,ZZ9.99-");
    EXPECT_EQ(arranged->text(24, 57, 2), "1 ");
    EXPECT_TRUE(r.shows("Create a new screen ? "));
    // On the new screen the element stands alone.
    const screen_shot *moved = first_showing(r, 24, 57, "2 ");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->text(2, 1, 22), "Customer number 999999");
    EXPECT_EQ(moved->text(3, 1, 14), std::string(14, ' '));
    const screen_shot *text_mode = first_showing(r, 24, 10, " Text: ");
    ASSERT_NE(text_mode, nullptr);
    EXPECT_EQ(text_mode->text(24, 70, 10), " TEXT MODE");

    const std::string def = slurp(scr());
    EXPECT_EQ(sample::i16(def, pages_at), 2);
    EXPECT_EQ(place_of(def, "CUSTNO"), (place{2, 1, 1, 1, 17}));
    EXPECT_EQ(place_of(def, "NAME"), (place{1, 2, 1, 2, 15}));
    EXPECT_EQ(place_of(def, "BALANCE"), (place{1, 3, 1, 3, 9}));
    const std::string layout = unpacked(slurp(sxt()));
    ASSERT_EQ(layout.size(), static_cast<std::size_t>(4 * plane));
    EXPECT_EQ(screen_text(layout, 1, 3, 1, 6), "Hello ");
    EXPECT_EQ(screen_text(layout, 0, 1, 1, 80), std::string(80, ' '));

    // The next run starts on the first screen; PgDn goes to the second;
    // TEXT mode's PgUp back to the first, typed on there.
    const program_run again = run(design + "<PgDn><F3><PgUp><Down><Down><Down>World<Esc><Esc>fs");
    ASSERT_EQ(again.status, 99) << again.stderr_text;
    const screen_shot *second = first_showing(again, 24, 57, "2 ");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(4, 1, 6), "Hello ");
    EXPECT_EQ(second->text(24, 11, 11), "cust.CUSTNO");
    const screen_shot *typed = first_showing(again, 5, 1, "World");
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->text(24, 57, 2), "1 ");
    EXPECT_EQ(typed->text(3, 1, 14), "Customer name ");
    const std::string both = unpacked(slurp(sxt()));
    EXPECT_EQ(screen_text(both, 0, 4, 1, 6), "World ");
    EXPECT_EQ(screen_text(both, 1, 3, 1, 6), "Hello ");
}

// File New's menu options are arranged with the table elements: the first
// Design stacks the four it selects below the six elements, in their order.
TEST_F(ScreenPainter, NewMenuOptionsAreStackedBelowTheTableElements)
{
    def_ = slurp(scr());
    for (const char *name : {"Add", "Change", "Delete", "Inquire", "Top", "eXit", "Popup"}) {
        const std::size_t e = sample::element_at(def_, 17, name);
        ASSERT_NE(e, std::string::npos) << name;
        EXPECT_EQ(def_.at(e + place_at + 11), 1) << name;   // the area byte
    }
    select("CUSTNO", 1, 1, 1);
    select("NAME", 1, 1, 1);
    select("ADDRESS", 1, 1, 1, 0, 1);
    select("ADDRESS", 1, 1, 1, 0, 2);
    select("BALANCE", 1, 1, 1);
    select("SINCE", 1, 1, 1);
    store();
    const program_run r = run(design + "<Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const screen_shot *arranged = first_showing(r, 24, 11, "cust.CUSTNO");
    ASSERT_NE(arranged, nullptr);
    EXPECT_EQ(arranged->text(2, 1, 22), "Customer number 999999");
    const char *const options[] = {"Add", "Change", "Delete", "Inquire"};
    for (int k = 0; k < 4; ++k) {
        const std::string o = options[k];
        EXPECT_EQ(arranged->text(8 + k, 1, cells(o) + 1), o + " ") << o;
    }
    const std::string def = slurp(scr());
    for (int k = 0; k < 4; ++k) {
        const std::size_t e = sample::element_at(def, 17, options[k]);
        ASSERT_NE(e, std::string::npos) << options[k];
        auto b = [&](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(def.at(e + place_at + i))); };
        const int len = static_cast<int>(std::string(options[k]).size());
        EXPECT_EQ((place{b(0), b(1), b(2), b(4), b(5)}), (place{1, 7 + k, 1, 7 + k, len + 2})) << options[k];
    }
}

// The last shot in ELEMENTS mode: the one taken at the wait for the key that
// leaves it.
const screen_shot *last_in_elements(const program_run &r)
{
    const screen_shot *last = nullptr;
    for (const auto &s : r.screens)
        if (s.row(24).find(" ELEMENTS") != std::string::npos) last = &s;
    return last;
}

// Moved down to the screen's last row, the element scrolls the view by one;
// the status line still gives the row it stands on.
TEST_F(ScreenPainter, TheStatusRowFollowsAnElementPastTheScroll)
{
    select("CUSTNO", 1, 1, 1);
    store();
    const program_run r = run(design + sample::repeat("<Down>", 22) + "<Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const screen_shot *moved = last_in_elements(r);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->text(23, 1, 22), "Customer number 999999");
    EXPECT_EQ(moved->text(24, 59, 10), "R 23 C 1  ");
    EXPECT_EQ(place_of(slurp(scr()), "CUSTNO"), (place{1, 23, 1, 23, 17}));
}

// Back from TEXT mode, the status line gives the element's place again, not
// where the text cursor was left.
TEST_F(ScreenPainter, BackFromTextModeTheStatusShowsTheElement)
{
    select("CUSTNO", 1, 3, 2);
    store();
    const program_run r = run(design + "<F3>Hi<Esc><Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::vector<std::string> at = sample::elements_positions(r);
    ASSERT_GE(at.size(), 2u);
    EXPECT_EQ(at.back(), "R 3  C 2  ");
}

// Two occurrences of one element share its short name; each gets its own
// position back when design mode ends.
TEST_F(ScreenPainter, EachOccurrenceKeepsItsOwnPlace)
{
    select("ADDRESS", 1, 1, 1, 0, 1);
    select("ADDRESS", 1, 2, 1, 0, 2);
    store();
    const program_run r = run(design + "<Enter><Down><Down><Down><Right><Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string def = slurp(scr());
    EXPECT_EQ(place_of(def, "ADDRESS", 1), (place{1, 1, 1, 1, 14}));
    EXPECT_EQ(place_of(def, "ADDRESS", 2), (place{1, 5, 2, 5, 15}));
}

// The mouse reaches the ELEMENTS key bar as '/' does: a click on the bar's
// row runs the item under the pointer (" Color ", its pull-down), a click on
// the status line's "/ Menu" runs the bar from its first item, so the arrows
// walk the bar. Esc comes back with the element where it stood.
TEST_F(ScreenPainter, TheMouseOpensTheElementsKeyBar)
{
    select("CUSTNO", 1, 3, 5);
    const struct {
        const char *what, *keys;
    } cases[] = {
        {"the bar's row", "<Press 1 27><Release 1 27>"},
        {"/ Menu", "<Press 24 3><Release 24 3><Down><Down><Down><Enter>"},
    };
    for (const auto &c : cases) {
        store();
        const program_run r = run(design + c.keys + "<Down><Down><Esc><Esc>fs");
        ASSERT_EQ(r.status, 99) << c.what << r.stderr_text;
        EXPECT_TRUE(r.shows("│  Font  │")) << c.what;
        EXPECT_TRUE(r.shows("│ Prompt │")) << c.what;
        EXPECT_EQ(place_of(slurp(scr()), "CUSTNO"), (place{1, 3, 5, 3, 21})) << c.what;
    }
}

// The colour pull-down opened and closed again and again gives the painter
// its mouse zones back each time: the element is still dragged.
TEST_F(ScreenPainter, TheColourPullDownLeavesTheMouseWorking)
{
    select("CUSTNO", 1, 3, 5);
    store();
    const program_run r = run(design + "<F4><Esc><F4><Esc><F4><Esc>" + "<Press 4 6><Drag 6 11><Release 6 11><Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(r.shows("│  Font  │"));
    EXPECT_EQ(place_of(slurp(scr()), "CUSTNO"), (place{1, 5, 10, 5, 26}));
}

// The moves that are refused or taken back leave element and screens alone.
TEST_F(ScreenPainter, ScreenMovesThatAreRefusedChangeNothing)
{
    select("CUSTNO", 1, 1, 1);
    select("NAME", 2, 1, 1);
    select("BALANCE", 2, 3, 1);
    store();
    struct refusal {
        const char *keys;
        const char *message;
    };
    const refusal cases[] = {
        // The only element of the first screen may not leave it while a later one exists.
        {"<F7><Enter>", "You must have at least one element on each screen."},
        // Next from the last screen, the new screen declined.
        {"<PgDn><F7><Enter>n", "Create a new screen ? "},
    };
    for (const auto &c : cases) {
        const program_run r = run(design + c.keys + "<Esc>fs");
        ASSERT_EQ(r.status, 99) << c.keys << r.stderr_text;
        EXPECT_TRUE(r.shows(c.message)) << c.keys;
        const std::string def = slurp(scr());
        EXPECT_EQ(place_of(def, "CUSTNO").screen, 1) << c.keys;
        EXPECT_EQ(place_of(def, "NAME").screen, 2) << c.keys;
        EXPECT_EQ(place_of(def, "BALANCE").screen, 2) << c.keys;
        EXPECT_EQ(sample::i16(def, pages_at), 2) << c.keys;
    }
}

// A layout text file holding more screens than the elements use, the last
// one with old text: the new screen F7 makes is blank, and the header never
// counts more screens than the elements reach.
TEST_F(ScreenPainter, ANewScreenIsMadeWhereTheElementGoesWithoutOldText)
{
    select("CUSTNO", 1, 1, 1);
    select("NAME", 2, 1, 1);
    select("BALANCE", 2, 3, 1);
    sample::put_i16(def_, pages_at, 3);
    store();
    std::string layout = blank_screens(3);
    put_text(layout, 2, 5, 10, "OLD TEXT");
    spill(sxt(), packed(layout));

    const program_run r = run(design + "<PgDn><F7><Enter>y<Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const screen_shot *third = first_showing(r, 24, 57, "3 ");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->text(6, 10, 8), std::string(8, ' '));
    EXPECT_FALSE(r.shows("OLD TEXT"));

    const std::string def = slurp(scr());
    EXPECT_EQ(sample::i16(def, pages_at), 3);
    EXPECT_EQ(place_of(def, "NAME").screen, 3);
    EXPECT_EQ(place_of(def, "BALANCE").screen, 2);
    const std::string saved = unpacked(slurp(sxt()));
    ASSERT_GE(saved.size(), static_cast<std::size_t>(6 * plane));
    EXPECT_EQ(screen_text(saved, 2, 5, 10, 8), std::string(8, ' '));
}

// The memo box of a memo element: Resize by the arrows and by the pointer
// (a size too big for a memo refused), Move by the step keys, Colour; the
// box's words are stored with the element.
TEST_F(ScreenPainter, AMemoBoxIsSizedWithTheStepKeysAndTheMouse)
{
    set_dict_type(1, 'E');   // NAME becomes a memo
    select("CUSTNO", 1, 1, 1);
    select("NAME", 1, 5, 1);
    store();
    const std::string keys = design + "<Enter><F10>" +
                             // Resize: two right, one down, then the pointer to screen row 8, column 12;
                             // a corner at row 23, column 79 would hold too many cells.
                             "<Down><Enter><Right><Right><Down><Move 8 12><Move 23 79><Enter><Enter>" +
                             // Move: two down and three right by the keys; Colour as it was.
                             "<Up><Enter>jj3l<Enter><Down><Down><Enter><Enter><Esc><Esc>fs";
    const program_run r = run(keys);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(r.shows("Setup Memo"));
    EXPECT_TRUE(r.shows("Box Too Big for Memo"));
    // The box as the pointer left it: corner at screen row 2, column 1 to row 8, column 12.
    const screen_shot *sized = first_showing(r, 8, 1, "└──────────┘");
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->text(2, 1, 12), "┌──────────┐");
    EXPECT_EQ(sized->text(2, 13, 10), "ber 999999");
    EXPECT_EQ(sized->text(5, 1, 1), "│");

    const std::string def = slurp(scr());
    const popup p = popup_of(def, "NAME");
    EXPECT_EQ(p.row, 3);
    EXPECT_EQ(p.col, 4);
    EXPECT_EQ(p.width, 12);
    EXPECT_EQ(p.height, 7);
    EXPECT_EQ(p.attr, 5);
    EXPECT_EQ(popup_of(def, "CUSTNO"), (popup{0, 0, 0, 0, 0}));   // not a memo: F10 does nothing there

    // A stored box that the screen cannot hold comes onto it at once.
    set_popup("NAME", {20, 70, 200, 90, 3});
    store();
    const program_run big = run(design + "<Enter><F10><Esc><Esc>fs");
    ASSERT_EQ(big.status, 99) << big.stderr_text;
    EXPECT_EQ(popup_of(slurp(scr()), "NAME"), (popup{1, 1, 80, 22, 3}));
}

// A pick list box takes its size from the values: at most 20 of them, one
// row each, the longest one wide; a box that would pass the screen's bottom
// starts at row 1; it moves by the step keys and follows the pointer.
TEST_F(ScreenPainter, APickListBoxTakesItsSizeFromTheValuesAndFollowsThePointer)
{
    struct pick_case {
        const char *values;
        popup stored;
        const char *keys;
        popup saved;
    };
    std::string many;
    for (char c = 'a'; c < 'a' + 25; ++c) many += std::string(many.empty() ? "" : ",") + c;
    const pick_case cases[] = {
        {"Y,N", {0, 0, 0, 0, 0}, "<Esc>", {1, 1, 3, 4, 5}},
        // Stored at row 22 with three values on a 23-row screen: back to row 1;
        // then one down, two right, and the pointer to screen row 12, column 40.
        {"Yes,No,Maybe", {22, 5, 3, 3, 4}, "j2l<Move 12 40><Enter>", {11, 40, 7, 5, 4}},
        {many.c_str(), {0, 0, 0, 0, 0}, "<Esc>", {1, 1, 3, 22, 5}},
    };
    for (const auto &c : cases) {
        def_ = fresh_;
        select("BALANCE", 1, 1, 1, pick_list);
        set_pick_text("BALANCE", c.values);
        set_popup("BALANCE", c.stored);
        store();
        const program_run r = run(design + "<F10>" + c.keys + "<Esc>fs");
        ASSERT_EQ(r.status, 99) << c.values << r.stderr_text;
        EXPECT_EQ(popup_of(slurp(scr()), "BALANCE"), c.saved) << c.values;
    }
    // The box shows its values in its frame.
    def_ = fresh_;
    select("BALANCE", 1, 1, 1, pick_list);
    set_pick_text("BALANCE", "Y,N");
    store();
    const program_run r = run(design + "<F10>");
    const screen_shot *shown = first_showing(r, 3, 1, "│Y│");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(2, 1, 3), "┌─┐");
    EXPECT_EQ(shown->text(4, 1, 3), "│N│");
    EXPECT_EQ(shown->text(5, 1, 3), "└─┘");
}

// The popup screen's preview: the other definition's first screen cut to
// what its elements and text use, moved with the keys; a name whose layout
// does not exist shows as not yet defined. The temporary copy of the other
// layout is gone afterwards.
TEST_F(ScreenPainter, APopupScreenShowsAsAPreviewOfTheOtherScreen)
{
    select("CUSTNO", 1, 5, 1);
    select("NAME", 1, 1, 1);
    std::string other_layout = blank_screens(1);
    put_text(other_layout, 0, 3, 20, "Pick one");
    spill(dir_.path / "screens" / "zpop.scr", def_);
    spill(dir_.path / "screens" / "zpop.sxt", packed(other_layout));
    def_ = fresh_;
    select("BALANCE", 1, 8, 1, popup_screen);
    set_popup_screen("BALANCE", "zpop");
    store();
    const std::set<std::string> before = names_in(dir_.path);

    const program_run r = run(design + "<F10>j<Enter><Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    // Rows 1 to 5 of zpop from column 1 to 44: the two elements and the text.
    const screen_shot *preview = first_showing(r, 4, 20, "Pick one");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->text(2, 1, 14), "Customer name ");
    EXPECT_EQ(preview->text(6, 1, 22), "Customer number 999999");
    EXPECT_EQ(popup_of(slurp(scr()), "BALANCE"), (popup{2, 1, 44, 5, 5}));
    EXPECT_EQ(names_in(dir_.path), before);

    def_ = fresh_;
    select("BALANCE", 1, 8, 1, popup_screen);
    set_popup_screen("BALANCE", "nothere");
    store();
    const program_run missing = run(design + "<F10>");
    const screen_shot *box = first_showing(missing, 3, 2, "nothere");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(4, 2, 7), "NOT YET");
    EXPECT_EQ(box->text(5, 2, 7), "DEFINED");
    EXPECT_EQ(box->text(2, 1, 1), "┌");
}

// Every write of a save made to fail in turn: the message, the old
// definition and layout text file byte for byte, and the designer still
// holding what was designed, so that the next Save writes it.
TEST_F(ScreenPainter, AFailedLayoutSaveKeepsTheOldFilesAndTheDesignerRunning)
{
    select("CUSTNO", 1, 1, 1);
    select("NAME", 1, 2, 1);
    store();
    const std::string old_scr = slurp(scr()), old_sxt = slurp(sxt());
    const std::string designed = design + "<F7><Enter>y<Esc>fs";
    auto put_back = [&] {
        spill(scr(), old_scr);
        spill(sxt(), old_sxt);
    };
    bool layout_refused = false;
    int n = 1;
    for (; n < 300; ++n) {
        put_back();
        const std::map<std::string, std::string> env{{"WEXLO_FAIL_WRITE", std::to_string(n)}};
        const program_run r = run(designed, env);
        if (r.status == 1) {
            // A page work file write while opening or paging: the file table ends the program.
            EXPECT_EQ(slurp(scr()), old_scr) << n;
            EXPECT_EQ(slurp(sxt()), old_sxt) << n;
            continue;
        }
        ASSERT_EQ(r.status, 99) << n << r.stderr_text;
        if (!r.shows("NOT Saved !")) break;   // past the save's last write
        if (r.shows("Text File sales.sxt NOT Saved !")) layout_refused = true;
        EXPECT_EQ(slurp(scr()), old_scr) << n;
        EXPECT_EQ(slurp(sxt()), old_sxt) << n;

        // The message read, Save again: what was designed is all there.
        put_back();
        const program_run again = run(designed + "<Enter>fs", env);
        ASSERT_EQ(again.status, 99) << n << again.stderr_text;
        const std::string def = slurp(scr());
        EXPECT_EQ(sample::i16(def, pages_at), 2) << n;
        EXPECT_EQ(place_of(def, "CUSTNO").screen, 2) << n;
        EXPECT_EQ(unpacked(slurp(sxt())).size(), static_cast<std::size_t>(4 * plane)) << n;
    }
    EXPECT_LT(n, 300);
    EXPECT_TRUE(layout_refused);
    EXPECT_EQ(place_of(slurp(scr()), "CUSTNO").screen, 2);
}

}
