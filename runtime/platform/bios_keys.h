// The PC keyboard as the BIOS reports it: the (scan code, character) pair of each
// key and modifier combination, as keyboard function 00h returns it (extended
// keys carry character 0). Shared by the terminal input decoder and the
// headless key script.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct keystroke {
    std::uint8_t scan = 0;
    std::uint8_t ch = 0;
    friend bool operator==(keystroke, keystroke) = default;
};

enum class pc_key {
    enter, esc, tab, backspace, space,
    up, down, left, right, ins, del, home, end, pgup, pgdn,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    prtsc,
};

enum key_mods : unsigned { mod_none = 0, mod_shift = 1, mod_alt = 2, mod_ctrl = 4 };

// A byte typed on the US layout: printable ASCII and the control bytes a
// terminal sends in raw mode (0x7F is Backspace, 0x08 Ctrl-H).
keystroke ascii_keystroke(unsigned char c);

// A named key with modifiers; nullopt when the PC keyboard has no such pair.
std::optional<keystroke> named_keystroke(pc_key key, unsigned mods);

// Alt with a letter, a digit, '-' or '='; nullopt for other characters.
std::optional<keystroke> alt_keystroke(unsigned char c);

// "F1", "PgDn", "Enter" ... to the key; used by the key script parser.
std::optional<pc_key> pc_key_by_name(std::string_view name);

}
