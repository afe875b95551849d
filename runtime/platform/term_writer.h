// The escape writer: turns what changed in video memory into the fewest bytes
// for the terminal. It keeps the terminal's picture, its colours and cursor, so
// a one-cell change costs a cursor move, a colour change if any and the glyph;
// runs of blanks are erased where the terminal erases in the background colour.
#pragma once
#include "runtime/platform/bios_video.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {

struct term_caps {
    int colours = 8;              // the terminal's colour count
    bool mono = false;            // mode 7: shown as a monochrome adapter
    std::string hide_cursor = "\x1b[?25l";
    std::string show_cursor = "\x1b[?25h";
    std::string cursor_style;     // DECSCUSR-like, with %d for the style; empty when none
    // Erasing fills with the current background (terminfo bce): runs of blanks
    // are then erased rather than written, and a blank screen is cleared.
    bool bce = false;
    std::string clear = "\x1b[H\x1b[2J";   // clears and homes the cursor
    std::string erase_line;       // to the end of the line; empty when none
    std::string erase_chars;      // n cells from the cursor, %d for n; empty when none
};

// The terminal's own size; a smaller one shows what fits of the 80x25 screen.
struct term_size {
    int rows = screen_rows;
    int cols = screen_cols;
};

// The cursor move to a cell (row and column from 0).
std::string move_sequence(int row, int col);

class term_writer {
public:
    explicit term_writer(term_caps caps) : caps_(std::move(caps)) {}
    // The bytes that bring the terminal from what it shows to what hw holds.
    std::string render(const video_hardware &hw);
    // The terminal's picture is unknown (start, after a child program).
    void invalidate();
    // The terminal changed size: only cells inside it are written, and all of
    // them again.
    void resize(term_size size);
    const term_caps &caps() const { return caps_; }

private:
    struct sgr_state {
        int fg = -1, bg = -1;     // SGR colour numbers; -1 the default
        bool bold = false, blink = false, underline = false, reverse = false;
        friend bool operator==(const sgr_state &, const sgr_state &) = default;
    };
    sgr_state sgr_for(std::uint8_t attr) const;
    static bool is_blank(std::uint16_t cell);
    sgr_state look_of(std::uint16_t cell) const;
    bool looks_same(std::uint16_t a, std::uint16_t b) const;
    bool erasable(std::uint16_t cell) const;
    bool shows_under(const sgr_state &pen, std::uint16_t cell) const;
    void set_sgr(std::string &out, const sgr_state &want);
    bool glyph_follows(const video_hardware &hw, int row, int col, int cols, std::uint8_t attr) const;
    void set_blank_sgr(std::string &out, std::uint8_t attr, bool glyph_next);
    void move_to(std::string &out, int row, int col);
    void hide_while_writing(std::string &out);
    void clear_to(std::string &out, std::uint16_t blank);
    bool clears_better(const video_hardware &hw, int rows, int cols) const;
    int erase_run(std::string &out, const video_hardware &hw, int row, int col, int cols, int &literal_until);
    int write_through(std::string &out, const video_hardware &hw, int row, int col, int cols);
    void write_cell(std::string &out, const video_hardware &hw, int row, int col, int cols);
    void set_cursor(std::string &out, const video_hardware &hw);

    term_caps caps_;
    term_size size_;
    std::array<std::uint16_t, screen_rows * screen_cols> shown_{};
    bool valid_ = false;
    sgr_state sgr_{};
    bool sgr_known_ = false;
    int row_ = -1, col_ = -1;     // the terminal's cursor; -1 unknown
    int visible_ = -1;            // -1 unknown
    int style_ = -1;
};

}
