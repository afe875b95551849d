// A number formatted through a numeric picture.
#include "wexlo/strutil.h"
#include "runtime/strutil/decimal_round.h"
#include "runtime/strutil/pic_merge.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t picture_max = 47;
char result[picture_max + 1];

bool digit_position(char c) { return c == '9' || c == 'Z' || c == 'z'; }

}

extern "C" char *picture_num(double value, const char *picture)
{
    std::string_view pic = picture ? picture : "";
    // The result buffer holds 47 characters; a longer picture loses its end.
    if (pic.size() > picture_max) pic = pic.substr(0, picture_max);
    std::memcpy(result, pic.data(), pic.size());
    result[pic.size()] = '\0';

    std::size_t dot = pic.find('.');
    std::span<char> integer_part(result, dot == std::string_view::npos ? pic.size() : dot);
    std::span<char> fraction_part;
    if (dot != std::string_view::npos) fraction_part = std::span<char>(result + dot + 1, pic.size() - dot - 1);

    int decimals = 0;
    while (static_cast<std::size_t>(decimals) < fraction_part.size() && digit_position(fraction_part[decimals]))
        ++decimals;

    if (value == 0) value = 0.0;    // no sign for a negative zero
    strutil::sign_state sign;
    sign.negative = value < 0;

    // Infinity and NaN have no digits to show: they never fit.
    bool finite = std::isfinite(value);
    strutil::decimal_digits digits;
    if (finite) digits = strutil::round_decimal(std::fabs(value), decimals);

    // The fraction first, so that a sign position there wins.
    strutil::pic_merge(digits.fraction, fraction_part, sign);
    std::string reversed(digits.integer.rbegin(), digits.integer.rend());
    std::reverse(integer_part.begin(), integer_part.end());
    bool overflow = strutil::pic_merge(reversed, integer_part, sign) || !finite;
    std::reverse(integer_part.begin(), integer_part.end());

    if (sign.negative && !sign.placed) {
        std::string_view text(result, pic.size());
        std::size_t first = text.find_first_not_of(' ');
        if (first == 0) overflow = true;     // no blank left for the minus
        else if (first == std::string_view::npos && !text.empty()) result[text.size() - 1] = '-';
        else if (first != std::string_view::npos) result[first - 1] = '-';
    }

    if (overflow && pic.size() > 0) result[0] = '?';
    return result;
}
