/*
 * Decodes one character from the front of a byte string: the lead byte fixes the length and the
 * range of the second byte, then each continuation byte adds six bits.
 */
#include "runtime/platform/utf8_input.h"

namespace platform {

utf8_char decode_utf8(std::string_view bytes)
{
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    std::size_t need;
    char32_t code;
    unsigned char lo = 0x80, hi = 0xBF;   // allowed range of the second byte
    if (lead < 0x80) return {utf8_state::complete, 1, lead};
    // C0 and C1 could only start overlong forms, so they end as malformed.
    if (lead >= 0xC2 && lead <= 0xDF) { need = 2; code = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 3; code = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;        // overlong
        if (lead == 0xED) hi = 0x9F;        // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 4; code = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;        // overlong
        if (lead == 0xF4) hi = 0x8F;        // past U+10FFFF
    } else {
        return {utf8_state::malformed, 1, 0};
    }
    for (std::size_t i = 1; i < need; ++i) {
        // More input may still complete it: E2 82 gives incomplete with length 2.
        if (i == bytes.size()) return {utf8_state::incomplete, i, 0};
        const unsigned char c = at(i);
        // Length 1 covers the lead only, leaving the offending byte to be decoded afresh.
        if (c < (i == 1 ? lo : 0x80) || c > (i == 1 ? hi : 0xBF)) return {utf8_state::malformed, 1, 0};
        code = (code << 6) | (c & 0x3F);
    }
    return {utf8_state::complete, need, code};
}

}
