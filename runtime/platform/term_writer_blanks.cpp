// Blanks in the escape writer: a blank shows only its background (unless it is
// reversed or underlined), so blanks that look alike need no rewrite, and runs
// of them are erased, not written, where erasing fills with the background.
#include "runtime/platform/term_writer.h"
#include "runtime/platform/cp437.h"

#include <cstdio>

namespace platform {

namespace {
constexpr std::uint8_t blank_char = ' ';
}

// NUL is drawn as a space too.
bool term_writer::is_blank(std::uint16_t cell)
{
    return cp437_to_unicode(static_cast<std::uint8_t>(cell & 0xFF)) == U' ';
}

term_writer::sgr_state term_writer::look_of(std::uint16_t cell) const
{
    sgr_state s = sgr_for(static_cast<std::uint8_t>(cell >> 8));
    if (!is_blank(cell) || s.reverse || s.underline) return s;
    // Foreground, brightness and blink do not show on a blank.
    sgr_state look;
    look.bg = s.bg;
    return look;
}

bool term_writer::looks_same(std::uint16_t a, std::uint16_t b) const
{
    if (a == b) return true;
    return is_blank(a) && is_blank(b) && look_of(a) == look_of(b);
}

bool term_writer::erasable(std::uint16_t cell) const
{
    const sgr_state s = sgr_for(static_cast<std::uint8_t>(cell >> 8));
    return is_blank(cell) && !s.reverse && !s.underline;
}

bool term_writer::glyph_follows(const video_hardware &hw, int row, int col, int cols, std::uint8_t attr) const
{
    for (int c = col; c < cols; ++c)
        if (const std::uint16_t w = hw.vram[row * screen_cols + c]; !is_blank(w)) return (w >> 8) == attr;
    return false;
}

bool term_writer::shows_under(const sgr_state &pen, std::uint16_t cell) const
{
    const sgr_state want = sgr_for(static_cast<std::uint8_t>(cell >> 8));
    if (!erasable(cell)) return pen == want;
    return pen.bg == want.bg && !pen.reverse && !pen.underline;
}

void term_writer::set_blank_sgr(std::string &out, std::uint8_t attr, bool glyph_next)
{
    if (sgr_known_ && shows_under(sgr_, static_cast<std::uint16_t>(attr << 8 | blank_char))) return;
    const sgr_state want = sgr_for(attr);
    // Only the background has to change, unless a glyph of the same colours
    // comes next: it then needs no change of its own.
    sgr_state keep = sgr_;
    keep.bg = want.bg;
    keep.reverse = keep.underline = false;
    set_sgr(out, !sgr_known_ || want.reverse || want.underline || glyph_next ? want : keep);
}

void term_writer::clear_to(std::string &out, std::uint16_t blank)
{
    set_blank_sgr(out, static_cast<std::uint8_t>(blank >> 8), false);
    out += caps_.clear;
    row_ = col_ = 0;
    shown_.fill(blank);
}

// A screen of one blank (leaving, a cleared screen) is one clear sequence. The
// clear fills the whole terminal: on a larger one, only in the colours of the
// first picture's clear, so the cells beyond the screen keep them.
bool term_writer::clears_better(const video_hardware &hw, int rows, int cols) const
{
    const std::uint16_t blank = hw.vram[0];
    if (!caps_.bce || !erasable(blank)) return false;
    if ((size_.rows > screen_rows || size_.cols > screen_cols) && !looks_same(blank, 0x0720)) return false;
    std::size_t changed = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::uint16_t w = hw.vram[r * screen_cols + c];
            if (!looks_same(w, blank)) return false;
            if (!looks_same(shown_[r * screen_cols + c], w)) ++changed;
        }
    return changed > caps_.clear.size() + 8;   // the clear and a colour change
}

// A run of blanks from (row, col) that looks alike, erased when that costs
// fewer bytes than writing it: to the end of the line, or a count of cells
// (which leaves the cursor at the run's start). Returns the cells erased; when
// writing is cheaper, literal_until marks where the run ends.
int term_writer::erase_run(std::string &out, const video_hardware &hw, int row, int col, int cols, int &literal_until)
{
    const std::uint16_t *want = &hw.vram[row * screen_cols];
    const std::uint16_t *shown = &shown_[row * screen_cols];
    if (!caps_.bce || !erasable(want[col])) return 0;
    int end = col, last = col;   // the run's end, its last cell that changes
    for (; end < cols && looks_same(want[end], want[col]); ++end)
        if (!looks_same(shown[end], want[end])) last = end;
    literal_until = end;

    const int writes = last - col + 1;   // what writing the run costs, one byte a blank
    std::string seq;
    int erased = 0;
    std::size_t cost = 0;
    if (end == cols && cols == size_.cols && !caps_.erase_line.empty()) {
        // The line ends where the screen does: nothing beyond it is painted.
        seq = caps_.erase_line;
        erased = end - col;
        cost = seq.size();
    } else if (!caps_.erase_chars.empty()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, caps_.erase_chars.c_str(), writes);
        seq = buf;
        erased = writes;
        cost = seq.size();
        // Written out, the cursor would stand on the next change already.
        if (last + 1 < cols && !looks_same(shown[last + 1], want[last + 1])) cost += move_sequence(row, last + 1).size();
    }
    if (seq.empty() || cost >= static_cast<std::size_t>(writes)) return 0;

    move_to(out, row, col);
    const auto attr = static_cast<std::uint8_t>(want[col] >> 8);
    set_blank_sgr(out, attr, glyph_follows(hw, row, col + erased, cols, attr));
    out += seq;
    for (int c = col; c < col + erased; ++c) shown_[row * screen_cols + c] = want[c];
    return erased;
}

}
