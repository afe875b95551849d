// The viewer's lines: where each starts in the file, and how one shows.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

// A line is what one read of at most 511 characters returns: up to and with a
// LF, so a longer physical line counts as several.
constexpr int line_chunk = 511;

// The file position of the start of every line of the open file fd.
std::vector<std::int64_t> scan_lines(int fd);
// The line at position at (empty when it cannot be read).
std::string read_line(int fd, std::int64_t at);

struct cell {
    unsigned char ch = ' ';
    unsigned char attr = 1;
};

// The cells of a line from column offset on, one per cell of out, blank after
// its end. TAB goes on to the next column that is a multiple of 3; CR and LF
// take no column; ESC and a character c set the logical attribute c - 64 for
// the rest of the line and take no column.
void render_line(std::string_view line, int offset, std::span<cell> out);

}
