// A date text read through a mask into a count.
#include "wexlo/dates.h"
#include "runtime/dates/calendar.h"
#include "runtime/dates/date_messages.h"

#include <cstdint>
#include <string_view>

namespace {

// Days from 1 January of base_year to the first of month (1..12) of year.
std::int64_t days_before(int year, int month)
{
    std::int64_t days = 0;
    for (int y = dates::base_year; y < year; ++y) days += dates::leap_year(y) ? 366 : 365;
    for (int m = 1; m < month; ++m) days += dates::month_length(year, m);
    return days;
}

// A field read by get2dig, or the substitute when it is out of range.
int checked(int value, int low, int high, const char *message, int substitute)
{
    if (value >= low && value <= high) return value;
    dates::report(message);
    return substitute;
}

}

extern "C" std::int32_t contol(const char *text, const char *mask_text)
{
    if (text == nullptr || *text == '\0') return 0;
    std::string_view mask = mask_text ? mask_text : "";

    int year = 0, month = 1, day = 1, hours = 0, minutes = 0, seconds = 0;
    const char *p = text;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        char c = mask[i];
        auto twin = [&] { if (i + 1 < mask.size() && mask[i + 1] == c) ++i; };
        switch (c) {
        case 'Y':
            if (i + 3 < mask.size() && mask[i + 3] == 'Y') {
                int high = dates::read2dig(&p);
                int low = dates::read2dig(&p);
                // A broken half makes the whole year invalid, not a year off by a code.
                year = high < 0 || low < 0 ? -1 : high * 100 + low;
                i += 3;
            } else if (i + 2 < mask.size() && mask[i + 2] == 'Y') {
                if (*p != '\0') ++p;
                year = dates::two_digit_year(dates::read2dig(&p));
                i += 2;
            } else if (i + 1 < mask.size() && mask[i + 1] == 'Y') {
                year = dates::two_digit_year(dates::read2dig(&p));
                i += 1;
            }
            // Beyond 2069 a year has no two-digit form; the calendar ends there.
            if (year < dates::base_year || year > dates::last_year) {
                dates::report(dates::invalid_year);
                year = dates::base_year;
            }
            break;
        case 'M': month = checked(dates::read2dig(&p), 1, 12, dates::invalid_month, 1); twin(); break;
        case 'D': day = dates::read2dig(&p); twin(); break;
        case 'H': hours = checked(dates::read2dig(&p), 0, 23, dates::invalid_hours, 0); twin(); break;
        case 'N': minutes = checked(dates::read2dig(&p), 0, 59, dates::invalid_minutes, 0); twin(); break;
        case 'S': seconds = checked(dates::read2dig(&p), 0, 59, dates::invalid_seconds, 0); twin(); break;
        default: break;     // separators are not in the text
        }
    }
    day = checked(day, 1, dates::month_length(year, month), dates::invalid_days, 1);

    // At most 31 December 2069 23:59:59, 3155846399: within 32 bits unsigned.
    std::int64_t days = days_before(year, month) + day;
    std::int64_t count = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(count));
}
