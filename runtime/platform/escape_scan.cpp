/*
 * Finds where the escape sequence at the start of a byte run ends, and reads the numbers inside
 * one. scan_escape picks the form from the second and third bytes, settles the fixed-length forms
 * itself and hands CSI and SS3 to scan_params, which walks parameter bytes, then intermediate
 * bytes, then one final byte. No state is kept between calls, so a caller rescans from ESC when
 * more bytes arrive.
 */
#include "runtime/platform/escape_scan.h"

namespace platform {

namespace {

bool is_param(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool is_intermediate(unsigned char c) { return c >= 0x20 && c <= 0x2F; }
bool is_final(unsigned char c) { return c >= 0x40 && c <= 0x7E; }

escape_scan scan_params(std::string_view b, escape_form form)
{
    std::size_t i = 2;
    const auto at = [&b](std::size_t k) { return static_cast<unsigned char>(b[k]); };
    // After such a marker '$' is an ordinary intermediate: ESC [ ? 1 $ y runs on to the 'y' and
    // has length 6.
    const bool private_marker = i < b.size() && at(i) >= 0x3C;   // '<' '=' '>' '?'
    bool digits = false;
    for (; i < b.size() && is_param(at(i)); ++i) digits = digits || (at(i) >= '0' && at(i) <= '9');
    for (; i < b.size() && is_intermediate(at(i)); ++i) {
        // rxvt ends Shift-keys with '$' (CSI 2 $ is Shift-Ins)
        if (at(i) == '$' && form == escape_form::csi && digits && !private_marker)
            return {form, scan_state::complete, i + 1};
    }
    // An overlong run is garbage: dropped whole as far as it has arrived, never waited for.
    const bool overlong = i >= max_sequence;
    if (i == b.size()) return {form, overlong ? scan_state::malformed : scan_state::incomplete, i};
    if (is_final(at(i))) return {form, overlong ? scan_state::malformed : scan_state::complete, i + 1};
    // The offending byte is not counted: ESC [ 1 ESC gives length 3, so the second ESC can start
    // the next sequence.
    return {form, scan_state::malformed, i};
}

}

escape_scan scan_escape(std::string_view b)
{
    if (b[1] == 'O') return scan_params(b, escape_form::ss3);
    if (b[1] != '[') return {escape_form::other, scan_state::complete, 1};
    if (b.size() == 2) return {escape_form::csi, scan_state::incomplete, 2};
    if (b[2] == '[') {   // linux console: CSI [ A .. CSI [ E
        if (b.size() == 3) return {escape_form::linux_fkey, scan_state::incomplete, 3};
        if (is_final(static_cast<unsigned char>(b[3]))) return {escape_form::linux_fkey, scan_state::complete, 4};
        return {escape_form::linux_fkey, scan_state::malformed, 3};
    }
    if (b[2] == 'M') {   // X10 mouse: three raw bytes follow, whatever they are
        if (b.size() < 6) return {escape_form::x10_mouse, scan_state::incomplete, b.size()};
        return {escape_form::x10_mouse, scan_state::complete, 6};
    }
    return scan_params(b, escape_form::csi);
}

bool parse_params(std::string_view text, sequence_params &out, bool sub_params)
{
    constexpr long saturate = 10'000'000;   // far above any code point or cell
    out = sequence_params{};
    if (text.empty()) return true;
    out.count = 1;
    bool in_sub = false;
    for (char c : text) {
        if (c == ';') {
            if (out.count == static_cast<int>(out.value.size())) return false;
            ++out.count;
            in_sub = false;
        } else if (c == ':' && sub_params) {
            in_sub = true;
        } else if (c >= '0' && c <= '9') {
            // With sub_params, "38:2;5" yields 38 and 5: digits after ':' are passed over until
            // the next ';'.
            if (in_sub) continue;
            long &v = out.value[out.count - 1];
            // Testing before multiplying keeps v at 99,999,999 or less, which fits a 32-bit long;
            // one more digit puts it back to 10,000,000.
            v = v >= saturate ? saturate : v * 10 + (c - '0');
        } else {
            return false;
        }
    }
    return true;
}

}
