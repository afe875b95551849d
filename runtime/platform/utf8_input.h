// One UTF-8 character from typed input, checked strictly (no overlong forms,
// no surrogates, nothing past U+10FFFF).
#pragma once
#include <cstddef>
#include <string_view>

namespace platform {

enum class utf8_state { complete, incomplete, malformed };

struct utf8_char {
    utf8_state state = utf8_state::malformed;
    std::size_t length = 0;   // complete: bytes of the character; incomplete: bytes seen
    char32_t code = 0;
};

// bytes is not empty.
utf8_char decode_utf8(std::string_view bytes);

}
