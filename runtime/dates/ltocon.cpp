// A date count, or a duration, as text through a mask.
#include "wexlo/dates.h"
#include "runtime/dates/calendar.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

struct fields {
    int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
};

// Steps through the months from January 1970. A date keeps the last day of a
// month in its month; a duration of a whole month's days counts as that month.
// The year is carried in full, so counts after 2069 go on to 2070-2106 instead
// of wrapping back to 1970.
fields split(std::uint32_t count, bool as_date)
{
    std::int64_t days = count / dates::day_seconds;
    int year = dates::base_year;
    int month = 0;
    for (;;) {
        int length = dates::month_length(year, month + 1);
        if (as_date ? !(length < days) : !(length <= days)) break;
        days -= length;
        if (++month == 12) { month = 0; ++year; }
    }

    fields f;
    f.year = as_date ? year : year - dates::base_year;
    f.month = as_date ? month + 1 : month;
    f.day = static_cast<int>(days);
    std::int64_t rest = count % dates::day_seconds;
    f.hours = static_cast<int>(rest / 3600);
    f.minutes = static_cast<int>(rest % 3600 / 60);
    f.seconds = static_cast<int>(rest % 60);
    return f;
}

void put2(std::string &out, int n)
{
    char text[16] = "";
    cat2dig(n, text);
    out += text;
}

std::string format(const fields &f, std::string_view mask)
{
    std::string out;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        char c = mask[i];
        auto twin = [&] { if (i + 1 < mask.size() && mask[i + 1] == c) ++i; };
        switch (c) {
        case 'Y':
            if (i + 3 < mask.size() && mask[i + 3] == 'Y') {
                put2(out, f.year / 100);
                put2(out, f.year % 100);
                i += 3;
            } else if (i + 2 < mask.size() && mask[i + 2] == 'Y') {
                put2(out, f.year % 100);
                i += 2;
            } else {
                put2(out, f.year % 100);
                twin();
            }
            break;
        case 'M': put2(out, f.month); twin(); break;
        case 'D': put2(out, f.day); twin(); break;
        case 'H': put2(out, f.hours); twin(); break;
        case 'N': put2(out, f.minutes); twin(); break;
        case 'S': put2(out, f.seconds); twin(); break;
        default: break;     // separators take no place in the text
        }
    }
    return out;
}

constexpr std::size_t result_chars = 14;
char result[result_chars + 1];

}

extern "C" char *ltocon(std::uint32_t count, const char *mask, int flag)
{
    result[0] = '\0';
    if (count == 0) return result;
    std::string text = format(split(count, flag != 0), mask ? mask : "");
    // The result is 15 bytes: a longer mask loses its last fields.
    std::size_t n = text.size() < result_chars ? text.size() : result_chars;
    std::memcpy(result, text.data(), n);
    result[n] = '\0';
    return result;
}
