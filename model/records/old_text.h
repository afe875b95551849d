// The text fields of the version 1.3 files that an import reads: fixed-width
// names that may fill their field without a terminator, and numbers kept as
// decimal text. Nothing read from those files is trusted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace old_text {

// The characters of the field up to its first NUL or its width.
inline std::string bounded(std::span<const std::uint8_t> b, std::size_t at, std::size_t width)
{
    std::string s;
    for (std::size_t n = at; n < at + width && b[n] != 0; ++n) s += static_cast<char>(b[n]);
    return s;
}

// A name that goes into a path: its part after the last '/' or '\', trailing
// blanks dropped; "" for "." and "..", so no name reaches another directory.
inline std::string base_name(std::string s)
{
    const auto slash = s.find_last_of("/\\");
    if (slash != std::string::npos) s.erase(0, slash + 1);
    s.erase(s.find_last_not_of(' ') + 1);
    if (s == "." || s == "..") return "";
    return s;
}

// A decimal text of the field (leading blanks allowed, ended by a NUL, a
// blank or the width): its value, or -1 when it holds anything else.
inline int decimal(std::span<const std::uint8_t> b, std::size_t at, std::size_t width)
{
    std::size_t n = at;
    const std::size_t end = at + width;
    while (n < end && b[n] == ' ') ++n;
    int value = 0, digits = 0;
    for (; n < end && b[n] >= '0' && b[n] <= '9'; ++n, ++digits) value = value * 10 + (b[n] - '0');
    if (digits == 0) return -1;
    for (; n < end && b[n] != 0; ++n)
        if (b[n] != ' ') return -1;
    return value;
}

}
