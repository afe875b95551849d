// The current local date and time as a count and as text.
#include "wexlo/dates.h"
#include "runtime/platform/clock.h"

#include <cstdint>
#include <cstdio>

extern "C" void now_str(char *buffer)
{
    platform::local_time t = platform::clock_now();
    // Fourteen digits and the terminator: the caller's buffer holds 15 bytes.
    std::snprintf(buffer, 15, "%04d%02d%02d%02d%02d%02d",
                  t.year, t.month, t.day, t.hour, t.minute, t.second);
}

extern "C" std::int32_t today(void)
{
    char now[15];
    now_str(now);
    return contol(now, "YYYYMMDDHHNNSS");
}

extern "C" char *today_str(void)
{
    static char buffer[15];
    now_str(buffer);
    buffer[8] = '\0';
    return buffer + 2;
}
