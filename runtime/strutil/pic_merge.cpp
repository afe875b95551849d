#include "runtime/strutil/pic_merge.h"

namespace strutil {

bool pic_merge(std::string_view digits, std::span<char> part, sign_state &sign)
{
    std::size_t next = 0;
    for (std::size_t i = 0; i < part.size(); ++i) {
        char c = part[i];
        switch (c) {
        case '9':
        case 'Z':
        case 'z':
            part[i] = next < digits.size() ? digits[next++] : (c == '9' ? '0' : ' ');
            break;
        case ',':
            // A group separator beside blanked positions would stand alone.
            if (next >= digits.size() && i + 1 < part.size() && (part[i + 1] == 'Z' || part[i + 1] == 'z'))
                part[i] = ' ';
            break;
        case '+':
        case '-':
            // Only at either end of its half; the sign moves up to the digits.
            if (!sign.placed && (i == 0 || i + 1 == part.size())) {
                sign.placed = true;
                part[i] = ' ';
                std::size_t at = i;
                while (at > 0 && part[at - 1] == ' ') --at;
                part[at] = sign.negative ? '-' : (c == '+' ? '+' : ' ');
            }
            break;
        default:
            break;
        }
    }
    return next < digits.size();
}

}
