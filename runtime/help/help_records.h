// The stored records of the help store: the 40-character message header in
// the .hlp file, and the 6-byte records of the .ndx index and of the line index.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace help {

// helpsetup: the help window of a message, as its header keeps it.
struct helpsetup {
    int row = 1, col = 1;
    int width = 80, height = 12;
    int box = 0;          // box style
    int border = 1;       // logical attribute of the frame and of highlighted text
    int text = 1;         // logical attribute of the text
    int reserved = 0;
    int tab = 4;          // tab width
};

// The setup a new message gets: the lower half of the screen.
helpsetup default_setup();

// helphdr: 40 characters of lower-case hexadecimal, every position not set '0'.
constexpr int header_len = 40;
constexpr int superseded = 0xffff;     // the number of a copy that a newer one replaced
using helphdr = std::array<char, header_len>;

helphdr encode_header(const helpsetup &s, int number);
// Digits other than '0'..'9' and 'a'..'f' count as 0.
void decode_header(std::string_view text, helpsetup &s, int &number);

// ndxrec (record n: message n; record 0: offset 0 and the garbage count) and
// linerec (record 0: the header offset; record k: line k, offset minus 40).
struct ndxrec {
    std::int32_t offset = 0;
    std::int16_t length = 0;
};
using linerec = ndxrec;

constexpr int ndx_reclen = 6;
using ndx_bytes = std::array<std::uint8_t, ndx_reclen>;

ndx_bytes encode_ndxrec(const ndxrec &r);
ndxrec decode_ndxrec(const ndx_bytes &b);

// Lengths and the garbage count are 16-bit: they stop at the largest value
// instead of wrapping round into a negative or small one.
constexpr int max_length = INT16_MAX;
std::int16_t saturated(std::int64_t n);
// A stored length read back: a negative one, wrapped by an older writer, was
// at least the largest.
int stored_length(std::int16_t n);

}
