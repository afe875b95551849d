// xterm mouse reports (SGR "CSI < b ; x ; y M/m" and legacy X10 "CSI M b x y")
// as the events the mouse driver works from.
#pragma once
#include "runtime/platform/bios_keys.h"

#include <optional>
#include <string_view>

namespace platform {

struct mouse_report {
    int button = 0;      // 0 left, 1 middle, 2 right, 3 none (plain motion, or an X10 release)
    bool release = false;
    bool motion = false; // pointer moved (with or without a button held)
    bool wheel = false;  // wheel events: the layer above ignores them
    int row = 1, col = 1;  // 1-based terminal cell
    unsigned mods = mod_none;  // key_mods held with the event
    friend bool operator==(const mouse_report &, const mouse_report &) = default;
};

// seq is a whole "ESC [ < ... M" or "ESC [ < ... m"; nullopt when it is not a
// report the PC mouse has (a malformed one, or buttons 8 and up).
std::optional<mouse_report> parse_sgr_mouse(std::string_view seq);
// seq is the six bytes "ESC [ M b x y".
std::optional<mouse_report> parse_x10_mouse(std::string_view seq);

}
