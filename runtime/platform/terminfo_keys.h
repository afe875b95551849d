// The key strings a terminal sends: the built-in xterm, VT, linux console, tmux
// and rxvt forms, and the terminal's own terminfo strings laid over them.
#pragma once
#include "runtime/platform/bios_keys.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// What one key string means: a named key with modifiers, or a character typed
// (the application keypad sends '0'..'9', '+', '*' ... as escape sequences).
struct key_entry {
    pc_key key = pc_key::enter;
    unsigned mods = mod_none;
    bool is_char = false;
    unsigned char ch = 0;
    friend bool operator==(const key_entry &, const key_entry &) = default;
};

struct key_sequences {
    std::map<std::string, key_entry, std::less<>> table;
    std::size_t longest = 0;   // bytes of the longest string in table

    void set(std::string_view seq, key_entry e);
    const key_entry *find(std::string_view seq) const;
    // The longest string of the table that bytes begins with; nullptr when none.
    const key_entry *longest_prefix(std::string_view bytes, std::size_t &length) const;
    // True when bytes is the beginning of a longer string of the table.
    bool starts_longer(std::string_view bytes) const;
};

key_sequences default_key_sequences();

// Lays the terminal's own key strings (terminfo capability name -> string)
// over the table: kcuu1, kcud1, kcub1, kcuf1, khome, kend, kich1, kdch1, kpp,
// knp, kbs, kcbt, kent, ka1/ka3/kc1/kc3, kri/kind, kf1..kf63 (xterm's numbering:
// kf13.. shifted, kf25.. ctrl, kf37.. ctrl-shift, kf49.. alt, kf61.. alt-shift),
// and the shifted and modified forms kLFT, kRIT, kHOM, kEND, kIC, kDC, kPRV, kNXT,
// kUP, kDN with the suffixes 3..8 (xterm's modifier numbers). Unknown names and
// strings that could hide typed text (empty, a printable first byte, a bare ESC,
// ESC [ or ESC O) are ignored.
void add_terminfo_sequences(key_sequences &, const std::vector<std::pair<std::string, std::string>> &caps);

// xterm's modifier parameter (2 Shift, 3 Alt, 5 Ctrl, ... : 1 + bits) as key_mods.
unsigned xterm_mods(long param);

}
