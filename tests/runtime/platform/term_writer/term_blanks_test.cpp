// Runs of blanks: erased where the terminal erases in the background colour
// (bce), written as spaces where it does not; and the picture the terminal
// ends up with is the screen's, whichever way the bytes went.
#include "runtime/platform/cp437.h"
#include "runtime/platform/term_writer.h"
#include "tests/runtime/platform/term_writer/tiny_terminal.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

using platform::screen_cols;
using platform::screen_rows;
using platform::term_caps;
using platform::term_size;
using platform::term_writer;
using platform::video_hardware;

namespace {

// Makes the uniform screens from which the tests build their pictures. A cell holds the attribute
// in its high byte and the character in its low byte, so 0x0720 is a space in grey on black and
// 0x1720 one on blue. The first test compares the exact bytes sent for small changes; the second
// replays the bytes of many frames on a tiny::terminal and compares its grid with video memory.
// The hidden cursor keeps cursor moves and show sequences out of the expected bytes.
video_hardware filled(std::uint16_t cell)
{
    video_hardware hw;
    hw.vram.fill(cell);
    hw.cursor_shape = 0x2000;   // hidden
    return hw;
}

// Nothing is clipped: a run with col + n above 80 would continue on the next row, so callers stay
// within one row.
void put(video_hardware &hw, int row, int col, int n, std::uint16_t cell)
{
    for (int c = col; c < col + n; ++c) hw.vram[row * screen_cols + c] = cell;
}

// xterm: erases in the background colour, with erase characters and erase line.
term_caps erasing()
{
    term_caps c;
    c.colours = 256;
    c.bce = true;
    c.erase_line = "\x1b[K";
    // A printf-style pattern for the cell count: 30 blanks become ESC[30X.
    c.erase_chars = "\x1b[%dX";
    return c;
}

// tmux's "screen" entries: erase line, but erased cells take the default colours.
term_caps not_erasing()
{
    term_caps c;
    c.colours = 256;
    // Erase line is available but bce stays unset, so the writer must still send coloured blanks
    // as spaces; an erase would leave them in the default colours.
    c.erase_line = "\x1b[K";
    return c;
}

// draw receives two screens that both start as 0x0720 throughout. before is rendered first and its
// bytes are dropped; the bytes for after are compared with the string for the terminal's kind.
struct bytes_case {
    const char *what;
    std::function<void(video_hardware &before, video_hardware &after)> draw;
    std::string with_bce, without_bce;
    // The default is the screen's own size. On a wider terminal the screen's last column is not
    // the terminal's edge, so erase line would paint past it.
    term_size size{25, 80};
    bool mono = false;
};

// Must stay above bytes_cases, which reads it during its own initialization; globals of one file
// are initialized in order of definition.
const std::string spaces80(80, ' ');

// Every row from the second on: a move to its start and then row.
std::string each_row(const std::string &first, const std::string &row)
{
    // Row 1 has no move because the clear of the first picture left the cursor at the top left.
    std::string out = first + row;
    for (int r = 2; r <= screen_rows; ++r) out += "\x1b[" + std::to_string(r) + "H" + row;
    return out;
}

// Rows and columns count from 0 in put and from 1 in the escapes, so row 5 is addressed as ESC[6H;
// the column is left out when it is the first.
const bytes_case bytes_cases[] = {
    {"a row of blue blanks to the right edge",
     [](video_hardware &, video_hardware &a) { put(a, 5, 0, 80, 0x1720); },
     "\x1b[6H\x1b[44m\x1b[K", "\x1b[6H\x1b[44m" + spaces80},
    {"a long run inside a row, then text",
     [](video_hardware &, video_hardware &a) {
         // Erasing does not move the cursor, so a move to column 41 must follow. Erase and move
         // take 5 + 7 = 12 bytes against 30 spaces.
         put(a, 2, 10, 30, 0x1720);
         put(a, 2, 40, 1, 0x1F41);
     },
     "\x1b[3;11H\x1b[44m\x1b[30X\x1b[3;41H\x1b[97mA", "\x1b[3;11H\x1b[44m" + std::string(30, ' ') + "\x1b[97mA"},
    {"a short run stays spaces",
     [](video_hardware &, video_hardware &a) {
         // Here ESC[5X and the move ESC[1;6H would take 10 bytes, more than the five spaces.
         put(a, 0, 0, 5, 0x1720);
         put(a, 0, 5, 1, 0x1F78);
     },
     "\x1b[44m     \x1b[97mx", "\x1b[44m     \x1b[97mx"},
    {"blanks of two backgrounds are two runs",
     [](video_hardware &, video_hardware &a) {
         // Only the second run reaches the right edge and may use erase line; the first needs a
         // count or it would paint over its neighbour.
         put(a, 1, 0, 40, 0x1720);
         put(a, 1, 40, 40, 0x4720);
     },
     "\x1b[2H\x1b[44m\x1b[40X\x1b[2;41H\x1b[41m\x1b[K",
     "\x1b[2H\x1b[44m" + std::string(40, ' ') + "\x1b[41m" + std::string(40, ' ')},
    {"blanks that differ only in foreground are one run",
     [](video_hardware &, video_hardware &a) {
         // Attributes 0x17 and 0x1E share the blue background, and a blank does not show its
         // foreground.
         put(a, 1, 0, 40, 0x1720);
         put(a, 1, 40, 40, 0x1E20);
     },
     "\x1b[2H\x1b[44m\x1b[K", "\x1b[2H\x1b[44m" + spaces80},
    {"blanks that look the same as shown are not rewritten",
     [](video_hardware &, video_hardware &a) {
         put(a, 24, 0, 80, 0x0020);
         put(a, 23, 0, 80, 0x0000);   // never drawn: NUL in black
     },
     "", ""},
    {"a wider terminal gets a count of cells, never erase line",
     [](video_hardware &, video_hardware &a) { put(a, 5, 0, 80, 0x1720); },
     "\x1b[6H\x1b[44m\x1b[80X", "\x1b[6H\x1b[44m" + spaces80, {30, 100}},
    {"reversed blanks in monochrome are written",
     [](video_hardware &, video_hardware &a) { put(a, 3, 0, 80, 0x7020); },
     "\x1b[4H\x1b[7m" + spaces80, "\x1b[4H\x1b[7m" + spaces80, {25, 80}, true},
    {"leaving: a blank screen after a picture is one clear",
     [](video_hardware &b, video_hardware &) {
         // These rows leave blue as the current background, and a clear paints in the current
         // background, so ESC[40m has to come before it.
         put(b, 0, 0, 80, 0x1F41);
         put(b, 10, 0, 80, 0x1F42);
     },
     "\x1b[40m\x1b[H\x1b[2J", "\x1b[H\x1b[40m" + spaces80 + "\x1b[11H" + spaces80},
    {"an all-blue screen on a wider terminal is not cleared: the clear would paint beyond it",
     [](video_hardware &, video_hardware &a) { a = filled(0x1720); },
     each_row("\x1b[44m", "\x1b[80X"), each_row("\x1b[44m", spaces80), {30, 100}},
    {"an all-blue screen on a terminal of the screen's size is one clear",
     [](video_hardware &, video_hardware &a) { a = filled(0x1720); },
     "\x1b[44m\x1b[H\x1b[2J", each_row("\x1b[44m", spaces80)},
};

TEST(TermBlanks, RunsOfBlanksAreErasedOnlyWhereTheTerminalErasesInTheBackground)
{
    for (const bytes_case &k : bytes_cases) {
        for (bool bce : {true, false}) {
            term_caps caps = bce ? erasing() : not_erasing();
            caps.mono = k.mono;
            // A fresh writer for each case, so no colour or cursor position carries over from the
            // case before.
            term_writer w(caps);
            w.resize(k.size);
            video_hardware before = filled(0x0720), after = filled(0x0720);
            k.draw(before, after);
            // The first render clears the terminal and records the picture; the next one then
            // sends only the differences.
            w.render(before);
            const std::string got = w.render(after);
            const std::string &want = bce ? k.with_bce : k.without_bce;
            EXPECT_EQ(got, want) << k.what << (bce ? " (bce)" : "");
        }
    }
}

}

namespace {

// What a cell of video memory shows on a 256-colour terminal, or as a
// monochrome adapter shows it.
constexpr int pc_to_ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

::testing::AssertionResult shows(const tiny::terminal &t, int row, int col, std::uint16_t cell, bool mono)
{
    const tiny::cell &got = t.at(row, col);
    // Bit 7 of the attribute is blink, which leaves three bits for the background: 0x97 is
    // blinking grey on blue, not a bright background.
    const int attr = cell >> 8, ch = cell & 0xFF, fore = attr & 0x0F, back = attr >> 4 & 7;
    tiny::cell want;
    want.glyph = platform::cp437_to_unicode(static_cast<std::uint8_t>(ch));
    want.blink = (attr & 0x80) != 0;
    // In monochrome the wanted colours stay at -1, so a colour sequence sent to such a terminal
    // fails the comparison.
    if (mono) {
        want.bold = (fore & 8) != 0;
        want.reverse = back == 7 && (fore & 7) == 0;
        want.underline = (fore & 7) == 1 && back == 0;
    } else {
        // The PC has blue in bit 0 and red in bit 2, the terminal the other way round. For 0x1F
        // the background 1 maps to 4 and gives 44, and the foreground 15 gives 90 + 7 = 97.
        want.bg = 40 + pc_to_ansi[back];
        want.fg = (fore & 8 ? 90 : 30) + pc_to_ansi[fore & 7];
    }
    auto fail = [&](const char *what) {
        return ::testing::AssertionFailure() << what << " at row " << row << " column " << col << " for cell "
                                             << std::hex << cell;
    };
    if (got.glyph != want.glyph) return fail("glyph");
    // Checked for blanks too, since reverse and underline are visible on an empty cell.
    if (got.bg != want.bg || got.reverse != want.reverse || got.underline != want.underline) return fail("background");
    // On a plain blank only the background shows.
    if (got.glyph == U' ' && !want.reverse && !want.underline) return ::testing::AssertionSuccess();
    if (got.fg != want.fg || got.bold != want.bold || got.blink != want.blink) return fail("foreground");
    return ::testing::AssertionSuccess();
}

// Rows of runs: blanks of several backgrounds and foregrounds, and text.
void random_rows(video_hardware &hw, std::mt19937 &rng, int from_row, int to_row)
{
    // Several entries share a background and differ only in foreground or blink, and 0x70 and 0x01
    // turn into reverse and underline in monochrome.
    const std::uint8_t blank_attrs[] = {0x07, 0x17, 0x1F, 0x00, 0x47, 0x1E, 0x97, 0x70, 0x01, 0x0F};
    const std::uint8_t text_attrs[] = {0x07, 0x1F, 0x30, 0x4E, 0x87, 0x17, 0x70, 0x01};
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int r = from_row; r < to_row; ++r)
        for (int c = 0; c < screen_cols;) {
            // Cut at the row's end, so a run never spills into the next row.
            const int n = std::min(pick(1, 40), screen_cols - c);
            const bool blank = pick(0, 2) != 0;
            // The upper bounds 9 and 7 are the last indexes of the two tables and must change with
            // them.
            const int attr = blank ? blank_attrs[pick(0, 9)] : text_attrs[pick(0, 7)];
            // The attribute holds for the whole run while the character is picked per cell: one
            // blank in five is NUL, and one text cell in four is 0xC4, which takes several bytes
            // in UTF-8.
            for (int k = 0; k < n; ++k) {
                // NUL shows as a blank too.
                const int ch = blank ? (pick(0, 4) ? ' ' : 0) : pick(0, 3) ? pick('!', '~') : 0xC4;
                hw.vram[r * screen_cols + c + k] = static_cast<std::uint16_t>(attr << 8 | ch);
            }
            c += n;
        }
}

struct terminal_kind {
    const char *name;
    term_caps caps;
};

// True keeps whatever c already has and adds nothing, so not_erasing() still has no erase
// characters after passing true for them.
term_caps with(term_caps c, bool line, bool chars, bool mono = false)
{
    if (!line) c.erase_line.clear();
    if (!chars) c.erase_chars.clear();
    c.mono = mono;
    return c;
}

TEST(TermBlanks, TheTerminalShowsTheScreenAfterEveryRefresh)
{
    const terminal_kind kinds[] = {
        {"bce", erasing()},
        {"no bce", not_erasing()},
        {"bce, erase line only", with(erasing(), true, false)},
        {"bce, erase characters only", with(erasing(), false, true)},
        {"monochrome, bce", with(erasing(), true, true, true)},
        {"monochrome, no bce", with(not_erasing(), true, true, true)},
    };
    // The screen's own size, a larger terminal with a margin that must stay untouched, and a
    // smaller one that cuts off rows and columns.
    const term_size sizes[] = {{25, 80}, {30, 100}, {20, 60}};
    for (const terminal_kind &kind : kinds)
        for (const term_size size : sizes) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(size.rows) + "x" + std::to_string(size.cols));
            // The fixed seed gives each kind and size the same frames and makes a failure
            // repeatable.
            std::mt19937 rng(7);
            term_writer w(kind.caps);
            w.resize(size);
            // Writer and terminal live through all 40 frames together. Since only differences are
            // sent, a cell missed in one frame stays wrong on the grid and is caught.
            tiny::terminal t(size.rows, size.cols);
            video_hardware hw = filled(0x0720);
            for (int frame = 0; frame < 40; ++frame) {
                // Whole new screens, edits of a few rows, blank and single-colour screens.
                if (frame % 10 == 0) random_rows(hw, rng, 0, screen_rows);
                else if (frame % 10 == 4) hw = filled(0x0720);
                else if (frame % 10 == 7) hw = filled(0x1720);
                else {
                    // The start row is at most 22, so the three rows end within the screen's 25.
                    const int r = std::uniform_int_distribution<int>(0, screen_rows - 3)(rng);
                    random_rows(hw, rng, r, r + 3);
                }
                t.apply(w.render(hw));
                // Checked before the cells, because a sequence the terminal ignored would make
                // their comparison misleading.
                ASSERT_EQ(t.unknown(), "") << "frame " << frame;
                // The loops cover the terminal's size, not the screen's, so on 30x100 a blue erase
                // that runs past column 80 is found.
                for (int r = 0; r < t.rows(); ++r)
                    for (int c = 0; c < t.cols(); ++c) {
                        // Beyond the screen the terminal stays as the first clear left it.
                        const bool on_screen = r < screen_rows && c < screen_cols;
                        ASSERT_TRUE(shows(t, r, c, on_screen ? hw.vram[r * screen_cols + c] : 0x0720, kind.caps.mono)) << "frame " << frame;
                    }
            }
        }
}

}
