// Code page 437, the PC's character set, to Unicode and back.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

char32_t cp437_to_unicode(std::uint8_t byte);
// The CP437 byte 0x80..0xFF for a character typed as Unicode; -1 when the code
// page does not have it.
int unicode_to_cp437(char32_t c);
// The UTF-8 text of a CP437 byte.
void append_utf8(std::string &out, char32_t c);
inline void append_cp437(std::string &out, std::uint8_t byte) { append_utf8(out, cp437_to_unicode(byte)); }

}
