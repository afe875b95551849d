#include "runtime/strutil/decimal_round.h"

#include <charconv>

namespace strutil {

namespace {

// Adds one unit in the last place of a digit string; true when it carries out.
bool increment(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') { ++*it; return false; }
        *it = '0';
    }
    return true;
}

}

decimal_digits round_decimal(double magnitude, int decimals)
{
    if (decimals < 0) decimals = 0;
    const auto places = static_cast<std::size_t>(decimals);

    // The shortest text that reads back as the same double: the number as it
    // was written, not the binary fraction nearest to it.
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    std::string mantissa;
    const char *p = text;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    // to_chars writes no terminator: the exponent is read up to end only.
    long exponent = 0;
    if (ec == std::errc() && p != end) {
        const char *e = p + 1;
        if (e != end && *e == '+') ++e;
        std::from_chars(e, end, exponent);
    }

    // The integer digits are the first exponent + 1 of the mantissa.
    decimal_digits d;
    long point = exponent + 1;
    auto k = static_cast<long>(mantissa.size());
    if (point <= 0) {
        d.integer = "0";
        d.fraction.assign(static_cast<std::size_t>(-point), '0');
        d.fraction += mantissa;
    } else if (point >= k) {
        d.integer = mantissa + std::string(static_cast<std::size_t>(point - k), '0');
    } else {
        d.integer = mantissa.substr(0, static_cast<std::size_t>(point));
        d.fraction = mantissa.substr(static_cast<std::size_t>(point));
    }

    if (d.fraction.size() > places) {
        bool up = d.fraction[places] >= '5';
        d.fraction.resize(places);
        if (up) {
            std::string all = d.integer + d.fraction;
            if (increment(all)) all.insert(all.begin(), '1');
            d.integer = all.substr(0, all.size() - places);
            d.fraction = all.substr(all.size() - places);
        }
    } else {
        d.fraction.resize(places, '0');
    }

    std::size_t lead = d.integer.find_first_not_of('0');
    d.integer.erase(0, lead == std::string::npos ? d.integer.size() - 1 : lead);
    return d;
}

}
