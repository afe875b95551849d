// The calendar of the date counts: month lengths, leap years and the century
// that a two-digit year stands for.
#pragma once
#include <array>
#include <cstdint>

namespace dates {

constexpr std::int16_t base_year = 1970;
constexpr int last_year = 2069;              // the last year a two-digit year can name
constexpr std::int64_t day_seconds = 86400;

// Entry 0 is 0 so that a month number indexes its length.
constexpr std::array<std::int16_t, 13> month_days = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<std::int16_t, 13> leap_month_days = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Every fourth year within the calendar; the century rule only matters for
// counts that run past 2069 (2100 is no leap year).
constexpr bool leap_year(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int month_length(int year, int month)
{
    return (leap_year(year) ? leap_month_days : month_days)[month];
}

// The same window in both directions: "00".."69" are 2000-2069, "70".."99"
// 1970-1999, so a date shown through a two-digit year reads back as itself.
// A negative get2dig code stays below the calendar.
constexpr int two_digit_year(int yy)
{
    if (yy < 0) return yy;
    return yy < base_year % 100 ? 2000 + yy : 1900 + yy;
}

// get2dig for the library's own read-only texts.
int read2dig(const char **pointer);

}
