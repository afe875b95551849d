#include "runtime/platform/term_writer.h"
#include "runtime/platform/cp437.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace platform {

namespace {
// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) to the
// terminal's (black, red, green, yellow, blue, magenta, cyan, white).
constexpr int pc_to_ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void append_number(std::string &out, int n)
{
    char buf[12];
    int len = std::snprintf(buf, sizeof buf, "%d", n);
    out.append(buf, static_cast<std::size_t>(len));
}
}

term_writer::sgr_state term_writer::sgr_for(std::uint8_t attr) const
{
    sgr_state s;
    const int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    s.blink = (attr & 0x80) != 0;
    if (caps_.mono) {
        // A monochrome adapter: 0x07 normal, 0x0F bright, 0x70 reverse, 0x01 underline.
        s.bold = (fg & 8) != 0;
        s.reverse = bg == 7 && (fg & 7) == 0;
        s.underline = (fg & 7) == 1 && bg == 0;
        return s;
    }
    if (caps_.colours >= 16) {
        s.fg = (fg & 8 ? 90 : 30) + pc_to_ansi[fg & 7];
    } else {
        s.fg = 30 + pc_to_ansi[fg & 7];
        s.bold = (fg & 8) != 0;
    }
    s.bg = 40 + pc_to_ansi[bg];
    return s;
}

void term_writer::set_sgr(std::string &out, const sgr_state &want)
{
    if (sgr_known_ && sgr_ == want) return;
    std::string params;
    auto add = [&params](int n) {
        if (!params.empty()) params += ';';
        append_number(params, n);
    };
    sgr_state from = sgr_;
    if (!sgr_known_) {
        add(0);
        from = sgr_state{};
    }
    if (from.bold != want.bold) add(want.bold ? 1 : 22);
    if (from.underline != want.underline) add(want.underline ? 4 : 24);
    if (from.blink != want.blink) add(want.blink ? 5 : 25);
    if (from.reverse != want.reverse) add(want.reverse ? 7 : 27);
    if (from.fg != want.fg) add(want.fg < 0 ? 39 : want.fg);
    if (from.bg != want.bg) add(want.bg < 0 ? 49 : want.bg);
    out += "\x1b[";
    out += params;
    out += 'm';
    sgr_ = want;
    sgr_known_ = true;
}

std::string move_sequence(int row, int col)
{
    std::string out = "\x1b[";
    if (row != 0 || col != 0) {
        append_number(out, row + 1);
        if (col != 0) {
            out += ';';
            append_number(out, col + 1);
        }
    }
    out += 'H';
    return out;
}

void term_writer::move_to(std::string &out, int row, int col)
{
    if (row == row_ && col == col_) return;
    out += move_sequence(row, col);
    row_ = row;
    col_ = col;
}

void term_writer::hide_while_writing(std::string &out)
{
    // No flicker of the cursor over the writes.
    if (visible_ != 1) return;
    out += caps_.hide_cursor;
    visible_ = 0;
}

void term_writer::set_cursor(std::string &out, const video_hardware &hw)
{
    const bool hidden = (hw.cursor_shape & 0x2000) != 0;
    if (hidden) {
        if (visible_ != 0) out += caps_.hide_cursor;
        visible_ = 0;
        return;
    }
    // The start-up shape is the terminal's own; others are a block when they
    // fill most of the cell, an underline otherwise.
    int style = 0;
    if (hw.cursor_shape != hw.startup_shape) {
        const int start = hw.cursor_shape >> 8 & 0x1F, end = hw.cursor_shape & 0x1F;
        style = end - start >= 4 ? 2 : 4;
    }
    if (!caps_.cursor_style.empty() && style != style_) {
        char buf[32];
        std::snprintf(buf, sizeof buf, caps_.cursor_style.c_str(), style);
        out += buf;
        style_ = style;
    }
    const int last_row = std::min(screen_rows, size_.rows) - 1, last_col = std::min(screen_cols, size_.cols) - 1;
    move_to(out, std::clamp(hw.cursor_row, 0, std::max(last_row, 0)), std::clamp(hw.cursor_col, 0, std::max(last_col, 0)));
    if (visible_ != 1) out += caps_.show_cursor;
    visible_ = 1;
}

void term_writer::write_cell(std::string &out, const video_hardware &hw, int row, int col, int cols)
{
    const std::uint16_t cell = hw.vram[row * screen_cols + col];
    const auto attr = static_cast<std::uint8_t>(cell >> 8), ch = static_cast<std::uint8_t>(cell & 0xFF);
    move_to(out, row, col);
    if (is_blank(cell))
        set_blank_sgr(out, attr, glyph_follows(hw, row, col + 1, cols, attr));
    else
        set_sgr(out, sgr_for(attr));
    append_cp437(out, ch);
    shown_[row * screen_cols + col] = cell;
    // The last column leaves the cursor waiting to wrap: its place is unknown.
    if (++col_ >= cols) row_ = col_ = -1;
}

// At a cell the terminal already shows, with the cursor on it: a few such
// cells before the next change are written again when that is shorter than
// the cursor move over them. They are written in the colours set for the next
// change (a glyph) or in the current ones, so no colour change is added.
// Returns where to go on.
int term_writer::write_through(std::string &out, const video_hardware &hw, int row, int col, int cols)
{
    constexpr int longest_gap = 8;
    if (row != row_ || col != col_) return col + 1;
    const std::uint16_t *want = &hw.vram[row * screen_cols];
    int next = col;
    while (next < cols && next - col < longest_gap && looks_same(shown_[row * screen_cols + next], want[next])) ++next;
    if (next >= cols || next - col >= longest_gap) return col + 1;
    auto fit = [&](const sgr_state &pen) {
        for (int c = col; c < next; ++c)
            if (!shows_under(pen, want[c])) return false;
        return true;
    };
    std::optional<sgr_state> pen;
    if (sgr_known_ && fit(sgr_)) pen = sgr_;
    else if (const sgr_state glyph = sgr_for(static_cast<std::uint8_t>(want[next] >> 8)); !is_blank(want[next]) && fit(glyph))
        pen = glyph;
    if (!pen) return col + 1;
    std::string glyphs;
    for (int c = col; c < next; ++c) append_cp437(glyphs, static_cast<std::uint8_t>(want[c] & 0xFF));
    if (glyphs.size() >= move_sequence(row, next).size()) return col + 1;
    set_sgr(out, *pen);
    out += glyphs;
    for (int c = col; c < next; ++c) shown_[row * screen_cols + c] = want[c];
    col_ = next;
    return next;
}

std::string term_writer::render(const video_hardware &hw)
{
    std::string out;
    // Only what fits on a smaller terminal is written.
    const int rows = std::min(screen_rows, size_.rows), cols = std::min(screen_cols, size_.cols);
    if (!valid_) {
        // Hide the cursor while the picture is rebuilt, then clear once.
        out += caps_.hide_cursor;
        visible_ = 0;
        sgr_known_ = false;
        clear_to(out, 0x0720);
    } else if (clears_better(hw, rows, cols)) {
        hide_while_writing(out);
        clear_to(out, hw.vram[0]);
    }
    for (int r = 0; r < rows; ++r) {
        int literal_until = 0;   // blanks before it were found cheaper to write
        for (int c = 0; c < cols;) {
            const std::uint16_t w = hw.vram[r * screen_cols + c];
            if (looks_same(shown_[r * screen_cols + c], w)) {
                c = write_through(out, hw, r, c, cols);
                continue;
            }
            hide_while_writing(out);
            if (c >= literal_until) {
                if (const int n = erase_run(out, hw, r, c, cols, literal_until); n > 0) {
                    c += n;
                    continue;
                }
            }
            write_cell(out, hw, r, c, cols);
            ++c;
        }
    }
    valid_ = true;
    set_cursor(out, hw);
    return out;
}

void term_writer::resize(term_size size)
{
    if (size.rows == size_.rows && size.cols == size_.cols) return;
    size_ = size;
    invalidate();
}

void term_writer::invalidate()
{
    valid_ = false;
    sgr_known_ = false;
    row_ = col_ = -1;
    visible_ = -1;
    style_ = -1;
}

}
