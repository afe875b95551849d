/*
 * Turns two encodings of a mouse report into one struct: each parser checks the framing and
 * extracts button, column and row, then a shared function splits the button bits and bounds the
 * cell.
 */
#include "runtime/platform/xterm_mouse.h"

#include "runtime/platform/escape_scan.h"

#include <algorithm>

namespace platform {

namespace {

// The button byte: low two bits the button (3 none), 4 Shift, 8 Alt, 16 Ctrl,
// 32 motion, 64 wheel, 128 the extra buttons 8..11.
std::optional<mouse_report> report(long b, long col, long row, bool release)
{
    if (b < 0 || b >= 128) return std::nullopt;
    mouse_report m;
    m.button = static_cast<int>(b & 3);
    m.motion = (b & 32) != 0;
    m.wheel = (b & 64) != 0;
    m.release = release;
    if (b & 4) m.mods |= mod_shift;
    if (b & 8) m.mods |= mod_alt;
    if (b & 16) m.mods |= mod_ctrl;
    constexpr long far_cell = 100000;
    // The clamp is done in long, so the narrowing to int cannot overflow; a column of 0 becomes 1.
    m.col = static_cast<int>(std::clamp(col, 1L, far_cell));
    m.row = static_cast<int>(std::clamp(row, 1L, far_cell));
    return m;
}

}

std::optional<mouse_report> parse_sgr_mouse(std::string_view seq)
{
    const char final = seq.back();
    if (seq.size() < 4 || seq.substr(0, 3) != "\x1b[<" || (final != 'M' && final != 'm')) return std::nullopt;
    sequence_params p;
    // Cuts the three-byte prefix and the final letter: "0;10;5" is button 0, column 10, row 5.
    if (!parse_params(seq.substr(3, seq.size() - 4), p, false) || p.count != 3) return std::nullopt;
    return report(p.value[0], p.value[1], p.value[2], final == 'm');
}

std::optional<mouse_report> parse_x10_mouse(std::string_view seq)
{
    // Through unsigned char, bytes above 127 stay positive.
    const auto at = [&seq](std::size_t i) { return static_cast<long>(static_cast<unsigned char>(seq[i])); };
    if (seq.size() != 6 || at(3) < 32) return std::nullopt;
    // Values are sent with 32 added: byte 35 gives 3, a release.
    const long b = at(3) - 32;
    // X10 reports a release as button 3 without saying which button went up.
    const bool release = (b & 3) == 3 && !(b & (32 | 64));
    return report(b, at(4) - 32, at(5) - 32, release);
}

}
