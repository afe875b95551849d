// The DOS clock: local date and time as the get-date and get-time services give
// them. Tests set a fixed moment so that everything that reads the clock sees it.
#pragma once

namespace platform {

struct local_time {
    int year = 1980;    // four digits
    int month = 1;      // 1..12
    int day = 1;        // 1..31
    int hour = 0;       // 0..23
    int minute = 0;     // 0..59
    int second = 0;     // 0..59
};

// The current local date and time, or the test clock while one is set.
local_time clock_now();

// Tests: every later clock_now() returns this moment until clear_test_clock().
void set_test_clock(const local_time &moment);
void clear_test_clock();

}
