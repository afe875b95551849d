/*
 * Turns a count of seconds into text by walking a mask one run of equal characters at a time.
 * ltocon breaks the count into a string of 14 digits, the date and time fields are cut from it by
 * position, and each run then picks the digits or the word to append. A count of 0 gives an empty
 * string.
 */
#include "menu_generator/date_words.h"
#include "wexlo.h"

#include <array>
#include <cstdlib>

namespace menugen {

namespace {

constexpr std::array<const char *, 7> weekdays = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char *, 12> months = {"January", "February", "March", "April", "May", "June", "July",
                                                 "August", "September", "October", "November", "December"};

// Keeps the last two digits with a leading zero: 7 gives "07".
std::string two(int n) { return std::string(1, char('0' + n / 10 % 10)) + char('0' + n % 10); }

const char *ordinal(int day)
{
    // Tested before the last digit, since 11, 12 and 13 take "th" while 21, 22 and 23 do not.
    if (day % 100 >= 11 && day % 100 <= 13) return "th";
    switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

}

std::string date_words(std::uint32_t count, const std::string &mask)
{
    if (count == 0) return "";
    // The library's calendar gives the fields; day 1 (1 January 1970) was a Thursday.
    std::string digits = ltocon(count, "YYYYMMDDHHNNSS", 1);
    // The fields are cut at fixed places, so any other length is refused.
    if (digits.size() != 14) return "";
    auto field = [&](int at, int n) { return std::atoi(digits.substr(at, n).c_str()); };
    const int year = field(0, 4), month = field(4, 2), day = field(6, 2);
    const int hour = field(8, 2), minute = field(10, 2), second = field(12, 2);
    // Counts of 86400 up to 172799 are day 1, and (1 + 3) % 7 = 4 is Thursday in a table that
    // starts with Sunday.
    const int weekday = static_cast<int>((count / 86400 + 3) % 7);

    std::string out;
    for (std::size_t i = 0; i < mask.size();) {
        const char c = mask[i];
        std::size_t run = 1;
        while (i + run < mask.size() && mask[i + run] == c) ++run;
        switch (c) {
        case 'H': out += two(hour); break;
        case 'N': out += two(minute); break;
        case 'S': out += two(second); break;
        case 'D':
            // Looks ahead without consuming the TT, which is handled on the next turn. At the
            // mask's end the comparison is with an empty rest and simply fails.
            out += mask.compare(i + run, 2, "TT") == 0 ? std::to_string(day) : two(day);
            break;
        case 'T': out += ordinal(day); break;
        case 'W': out += weekdays[weekday]; break;
        // Maps month 1 to index 0 and 12 to 11; a month of 0 would give 11 and so stay inside the
        // table.
        case 'M': out += run > 2 ? months[(month + 11) % 12] : two(month); break;
        case 'Y': out += run >= 4 ? std::to_string(year) : two(year % 100); break;
        default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

}
