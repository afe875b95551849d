// Terminal input in raw mode to what the PC's keyboard BIOS and mouse driver
// report: one (scan code, character) pair per key, one report per mouse event.
// Pure: the caller owns the bytes and the Alt delay.
#pragma once
#include "runtime/platform/bios_keys.h"
#include "runtime/platform/terminfo_keys.h"
#include "runtime/platform/xterm_mouse.h"

#include <cstddef>
#include <string_view>

namespace platform {

enum class decoded_kind { key, mouse, skip, incomplete };

struct decoded {
    decoded_kind kind = decoded_kind::skip;
    std::size_t length = 0;     // bytes consumed (0 only with incomplete)
    keystroke key{};            // kind == key
    mouse_report mouse{};       // kind == mouse
};

// Decodes the first event in bytes. final = true means no more bytes are coming
// (the short Alt delay has passed), so a lone ESC is the Esc key and an
// unfinished sequence is not waited for. Empty bytes are incomplete whatever
// final says: there is nothing to decode.
decoded decode_input(std::string_view bytes, const key_sequences &, bool final);

}
