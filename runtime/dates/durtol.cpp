// A relative span "YYMMDDHHNNSS" in seconds, counted on the calendar from the
// current month.
#include "wexlo/dates.h"
#include "runtime/dates/calendar.h"
#include "runtime/dates/date_messages.h"
#include "runtime/platform/clock.h"

#include <array>
#include <cstdint>
#include <limits>

extern "C" std::int32_t durtol(const char *text)
{
    if (text == nullptr || *text == '\0') return 0;

    std::array<int, 6> part{};   // years, months, days, hours, minutes, seconds
    const char *p = text;
    for (int &v : part) {
        v = dates::read2dig(&p);
        if (v < 0) { dates::report(dates::invalid_date); return 0; }
    }

    platform::local_time now = platform::clock_now();
    int year = now.year;
    int month = now.month;
    std::int64_t days = part[2];
    for (int n = part[0] * 12 + part[1]; n > 0; --n) {
        days += dates::month_length(year, month);
        if (++month > 12) { month = 1; ++year; }
    }
    std::int64_t count = ((days * 24 + part[3]) * 60 + part[4]) * 60 + part[5];

    // Spans of more than about 68 years do not fit the signed count.
    if (count > std::numeric_limits<std::int32_t>::max()) {
        dates::report(dates::invalid_date);
        return 0;
    }
    return static_cast<std::int32_t>(count);
}
