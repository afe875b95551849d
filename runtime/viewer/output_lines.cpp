/*
 * Finds where the lines of an open file start, reads a line back from its position and lays it out
 * as screen cells. The scan keeps positions, not text, so a line is read from the file again
 * whenever it is shown. Scanning and reading must cut lines by the same rule, after a LF or at
 * line_chunk characters, or the stored starts would not match what is read.
 */
#include "runtime/viewer/output_lines.h"
#include "runtime/platform/dos_files.h"

#include <array>

namespace viewer {

std::vector<std::int64_t> scan_lines(int fd)
{
    std::vector<std::int64_t> starts;
    std::array<unsigned char, 8192> block;
    std::int64_t at = 0;
    int in_line = 0;    // characters of the line being counted
    for (;;) {
        const long n = platform::read(fd, block.data(), block.size());
        if (n <= 0) break;   // the end, or a read that failed: the lines so far
        for (long i = 0; i < n; ++i, ++at) {
            // A start is noted at a line's first character, so a LF at the very end opens no
            // further line. A line of 600 characters gives starts 0 and 511.
            if (in_line == 0) starts.push_back(at);
            ++in_line;
            if (block[static_cast<std::size_t>(i)] == '\n' || in_line == line_chunk) in_line = 0;
        }
    }
    return starts;
}

std::string read_line(int fd, std::int64_t at)
{
    std::string line(line_chunk, '\0');
    if (platform::seek(fd, at, platform::seek_from::start) < 0) return {};
    const long n = platform::read(fd, line.data(), line.size());
    line.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    const std::size_t end = line.find('\n');
    if (end != std::string::npos) line.resize(end + 1);
    return line;
}

void render_line(std::string_view line, int offset, std::span<cell> out)
{
    for (cell &c : out) c = cell{};
    const int width = static_cast<int>(out.size());
    auto put = [&](int col, unsigned char ch, unsigned char attr) {
        // col counts from the start of the line, so tabs and attributes left of offset still take
        // effect.
        const int at = col - offset;
        if (at >= 0 && at < width) out[static_cast<std::size_t>(at)] = {ch, attr};
    };
    int col = 0;
    unsigned char attr = 1;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto ch = static_cast<unsigned char>(line[i]);
        if (ch == '\r' || ch == '\n') continue;
        if (ch == 27) {
            if (i + 1 == line.size()) break;
            const int next = static_cast<unsigned char>(line[++i]) - 64;
            // Only the logical attributes 1 to 15: others would be taken for the
            // box-cell bit or an empty entry of the colour map.
            if (next >= 1 && next <= 15) attr = static_cast<unsigned char>(next);
            continue;
        }
        if (ch == '\t') {
            // From column 4 the next stop is (4 / 3 + 1) * 3 = 6.
            const int stop = (col / 3 + 1) * 3;
            while (col < stop) put(col++, ' ', attr);
            continue;
        }
        put(col++, ch, attr);
        if (col - offset >= width) break;
    }
}

}
