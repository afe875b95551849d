// The only place that reads the system's time: local time, as DOS keeps it.
#include "runtime/platform/clock.h"

#include <ctime>
#include <optional>

namespace platform {

namespace {
std::optional<local_time> test_clock;
}

local_time clock_now()
{
    if (test_clock) return *test_clock;

    local_time now;                 // DOS's own start date if the system has no time
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    if (t != static_cast<std::time_t>(-1) && localtime_r(&t, &tm) != nullptr) {
        now.year = tm.tm_year + 1900;
        now.month = tm.tm_mon + 1;
        now.day = tm.tm_mday;
        now.hour = tm.tm_hour;
        now.minute = tm.tm_min;
        now.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;   // a leap second is not a DOS time
    }
    return now;
}

void set_test_clock(const local_time &moment) { test_clock = moment; }

void clear_test_clock() { test_clock.reset(); }

}
