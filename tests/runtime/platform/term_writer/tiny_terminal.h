// A tiny terminal for the escape writer's tests: it applies the bytes the
// writer sends (cursor moves, SGR colours, erase characters, erase line,
// clear, UTF-8 glyphs with the pending wrap of the last column) to a grid of
// cells, erasing in the current background as terminals with bce do.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tiny {

// Holds what one position shows, and also serves as the pen whose attributes new glyphs take. The
// terminal reads a byte string from left to right: sequences after ESC [ go to control, which
// moves the cursor, changes the pen or erases, and other bytes are decoded to a glyph and drawn at
// the cursor. Grid, cursor and pen persist between calls to apply, so successive outputs of a
// writer build up one picture.
struct cell {
    char32_t glyph = U' ';
    int fg = -1, bg = -1;   // SGR colour numbers; -1 the default
    bool bold = false, underline = false, blink = false, reverse = false;
};

class terminal {
public:
    // The cells start in the default colours (-1), not in black (40), so a comparison with
    // explicit colours holds only after the writer has cleared the screen.
    terminal(int rows, int cols) : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

    // Indexes are not checked; callers stay below rows() and cols().
    const cell &at(int row, int col) const { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // A sequence it does not know, for the test to report.
    const std::string &unknown() const { return unknown_; }

    // Each call must hold whole sequences, as no partial one is carried over to the next. An ESC
    // without '[' after it is drawn as a glyph.
    void apply(const std::string &bytes)
    {
        for (std::size_t i = 0; i < bytes.size();) {
            if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
                i = control(bytes, i + 2);
                continue;
            }
            // decode takes i by reference and moves it past the character.
            glyph(decode(bytes, i));
        }
    }

private:
    static char32_t decode(const std::string &s, std::size_t &i)
    {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length, and 0x7F >> len masks its data bits. E2 95 94 has length
        // 3: 2, then 0x95, then 0x2554.
        const int len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len && i + k < s.size(); ++k) c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += static_cast<std::size_t>(len);
        return c;
    }

    void glyph(char32_t c)
    {
        // A glyph in the last column leaves the cursor there, and only the next glyph wraps. On
        // the bottom row it returns to column 0 of the same row, without scrolling.
        if (wrap_) {
            wrap_ = false;
            col_ = 0;
            if (row_ + 1 < rows_) ++row_;
        }
        cell &x = cells_[static_cast<std::size_t>(row_ * cols_ + col_)];
        x = pen_;
        x.glyph = c;
        if (col_ + 1 < cols_)
            ++col_;
        else
            wrap_ = true;
    }

    void erase(int row, int from, int to)
    {
        // An erased cell takes only the background from the pen, not reverse or underline, so
        // reversed blanks have to arrive as spaces.
        cell blank;
        blank.bg = pen_.bg;
        for (int c = from; c < to && c < cols_; ++c) cells_[static_cast<std::size_t>(row * cols_ + c)] = blank;
    }

    void sgr(const std::vector<int> &params)
    {
        // ESC[m without numbers is a reset. In 0;37;40 the reset comes first and the colours after
        // it hold.
        if (params.empty()) pen_ = cell{};
        for (int p : params) {
            if (p == 0) pen_ = cell{};
            else if (p == 1) pen_.bold = true;
            else if (p == 22) pen_.bold = false;
            else if (p == 4) pen_.underline = true;
            else if (p == 24) pen_.underline = false;
            else if (p == 5) pen_.blink = true;
            else if (p == 25) pen_.blink = false;
            else if (p == 7) pen_.reverse = true;
            else if (p == 27) pen_.reverse = false;
            else if ((p >= 30 && p <= 37) || (p >= 90 && p <= 97)) pen_.fg = p;
            else if (p == 39) pen_.fg = -1;
            else if (p >= 40 && p <= 47) pen_.bg = p;
            else if (p == 49) pen_.bg = -1;
            else unknown_ += "SGR " + std::to_string(p) + "; ";
        }
    }

    // The control sequence after ESC [; the index after its final byte.
    std::size_t control(const std::string &s, std::size_t i)
    {
        bool priv = false;
        if (i < s.size() && s[i] == '?') priv = true, ++i;
        std::vector<int> params;
        // -1 means no digit seen yet, so an empty parameter before a ';' is stored as 0 and an
        // empty last one is not stored.
        int n = -1;
        for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';'); ++i) {
            if (s[i] == ';') {
                params.push_back(n < 0 ? 0 : n);
                n = -1;
            } else {
                n = (n < 0 ? 0 : n * 10) + (s[i] - '0');
            }
        }
        if (n >= 0) params.push_back(n);
        bool space = false;
        if (i < s.size() && s[i] == ' ') space = true, ++i;
        if (i >= s.size()) {
            unknown_ += "cut sequence; ";
            return i;
        }
        const char final = s[i++];
        // A missing or zero parameter takes the fallback, so ESC[H means row 1, column 1.
        auto param = [&](std::size_t k, int fallback) {
            return k < params.size() && params[k] > 0 ? params[k] : fallback;
        };
        // Returns before the wrap is cancelled, so showing or hiding the cursor leaves a pending
        // wrap in place.
        if (priv || space) return i;   // cursor visibility and shape
        // Other sequences cancel the wrap, colour changes included; a glyph that follows without a
        // move overwrites the last column.
        wrap_ = false;
        switch (final) {
        case 'H':
            // Positions count from 1 and are held to the grid: row 99 on 25 rows becomes index 24.
            row_ = std::min(param(0, 1), rows_) - 1;
            col_ = std::min(param(1, 1), cols_) - 1;
            break;
        case 'm': sgr(params); break;
        // The cursor stays where it is, so text after the erased run needs a move.
        case 'X': erase(row_, col_, col_ + param(0, 1)); break;
        case 'K':
            if (!params.empty() && params[0] != 0) unknown_ += "EL " + std::to_string(params[0]) + "; ";
            erase(row_, col_, cols_);
            break;
        case 'J':
            if (params.empty() || params[0] == 0) {
                erase(row_, col_, cols_);
                for (int r = row_ + 1; r < rows_; ++r) erase(r, 0, cols_);
            } else if (params[0] == 2) {
                // Clearing leaves the cursor in place; the writer has to send ESC[H itself.
                for (int r = 0; r < rows_; ++r) erase(r, 0, cols_);
            } else {
                unknown_ += "ED; ";
            }
            break;
        default: unknown_ += std::string("CSI ") + final + "; ";
        }
        return i;
    }

    int rows_, cols_;
    std::vector<cell> cells_;
    cell pen_;
    int row_ = 0, col_ = 0;
    bool wrap_ = false;
    std::string unknown_;
};

}
