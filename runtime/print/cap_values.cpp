// The values of "prtcap" lines: escaped byte strings and page-size numbers.
#include "runtime/print/prtcap_reader.h"

namespace print {

namespace {
bool is_octal(char c) { return c >= '0' && c <= '7'; }
}

std::string cap_escape(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        // A backslash that ends the value has nothing to escape: it stands for itself.
        if (c != '\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        c = value[++i];
        if (is_octal(c)) {
            unsigned code = 0;
            for (int digits = 0; digits < 3 && i < value.size() && is_octal(value[i]); ++digits, ++i)
                code = code * 8 + static_cast<unsigned>(value[i] - '0');
            --i;
            out += static_cast<char>(code & 0xFF);
            continue;
        }
        switch (c) {
        case 'E': out += '\x1b'; break;
        case 'S': out += ' '; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: out += c; break;
        }
    }
    return out;
}

// Counted modulo 256 all the way, so that a number too long for an int still
// gives the low byte atoi would have kept, without overflowing.
unsigned char cap_number(std::string_view value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
    unsigned n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        n = (n * 10 + static_cast<unsigned>(value[i] - '0')) & 0xFF;
    return static_cast<unsigned char>(negative ? (256 - n) & 0xFF : n);
}

}
