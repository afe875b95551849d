// Where an escape sequence from the terminal ends: the CSI and SS3 grammar
// plus the forms that break it (linux console F-keys, X10 mouse reports, rxvt's
// '$' keys), and the numeric parameters inside one.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

enum class escape_form { csi, ss3, linux_fkey, x10_mouse, other };
enum class scan_state { complete, incomplete, malformed };

struct escape_scan {
    escape_form form = escape_form::other;
    scan_state state = scan_state::malformed;
    // complete: bytes of the sequence; incomplete: bytes seen so far;
    // malformed: bytes to drop (those before the first byte that cannot belong
    // to it, or a whole overlong sequence).
    std::size_t length = 0;
};

// Longer than any key or mouse report: the point at which a run of parameter
// bytes is taken as garbage instead of being waited for.
inline constexpr std::size_t max_sequence = 64;

// bytes begins with ESC and holds at least two bytes. form other: ESC and a key
// that is neither '[' nor 'O'.
escape_scan scan_escape(std::string_view bytes);

struct sequence_params {
    std::array<long, 4> value{};   // an empty field is 0
    int count = 0;
};

// Numbers separated by ';' (with sub_params, anything after ':' within a field is
// dropped). False for any other byte or more than four fields.
bool parse_params(std::string_view text, sequence_params &out, bool sub_params);

}
