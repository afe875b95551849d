// The current moment from the clock, and spans counted from the current month.
#include "wexlo/dates.h"
#include "tests/runtime/dates/captured_messages.h"
#include "runtime/platform/clock.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

// Pins the platform clock to chosen moments and checks what now_str, today_str, today and durtol
// make of them. Tests on the fixture call at() before the function they check, and TearDown clears
// the clock so that no set moment reaches a later test. One plain test reads the system clock
// instead and can only check ranges.
class set_clock : public testing::Test {
protected:
    void TearDown() override { platform::clear_test_clock(); }
    static void at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        platform::set_test_clock({year, month, day, hour, minute, second});
    }
};

// An empty string passes too, so the caller checks the length first.
bool digits(const std::string &s)
{
    return s.find_first_not_of("0123456789") == std::string::npos;
}

}

TEST_F(set_clock, NowStrWritesFourteenDigitsOfLocalTime)
{
    at(2024, 2, 29, 13, 5, 9);
    char buffer[15];
    now_str(buffer);
    EXPECT_STREQ(buffer, "20240229130509");
    EXPECT_STREQ(today_str(), "240229");
}

TEST_F(set_clock, NowStrNeverWritesPastFifteenBytes)
{
    // Six year digits would make 16 characters. The 20-byte buffer has room for them, so an
    // overrun shows as a changed 'x' from byte 15 on.
    at(123456, 12, 31, 23, 59, 59);
    char buffer[20];
    std::memset(buffer, 'x', sizeof buffer);
    now_str(buffer);
    EXPECT_EQ(std::strlen(buffer), 14u);
    EXPECT_EQ(std::string(buffer + 15, 5), "xxxxx");
}

TEST_F(set_clock, TodayIsTheCountOfTheClock)
{
    at(2024, 2, 29, 13, 5, 9);
    // 1 January 1970 itself counts as 86400, so this is the usual seconds since 1970 plus one day:
    // 1709211909 + 86400.
    EXPECT_EQ(today(), 1709298309);
    // The designers name their work file after this.
    EXPECT_STREQ(ltocon(today(), "HHNNSS", 1), "130509");
}

TEST_F(set_clock, TodayAfter2038ShowsBackAsTheSameMoment)
{
    at(2050, 6, 30, 8, 0, 1);
    EXPECT_LT(today(), 0);
    EXPECT_STREQ(ltocon(today(), "YYYYMMDDHHNNSS", 1), "20500630080001");
}

TEST(Clock, TheSystemClockGivesALocalDateAndTime)
{
    platform::clear_test_clock();
    char buffer[15];
    now_str(buffer);
    std::string now = buffer;
    // Both checks assert, because substr and stoi below would throw on a short or non-numeric
    // text.
    ASSERT_EQ(now.size(), 14u);
    ASSERT_TRUE(digits(now)) << now;
    EXPECT_GE(std::stoi(now.substr(0, 4)), 2024);
    EXPECT_GE(std::stoi(now.substr(4, 2)), 1);
    EXPECT_LE(std::stoi(now.substr(4, 2)), 12);
    EXPECT_LE(std::stoi(now.substr(8, 2)), 23);
}

TEST_F(set_clock, DurtolCountsMonthsFromTheCurrentOne)
{
    struct row { int year, month; const char *text; int seconds; };
    // The text is six pairs: years, months, days, hours, minutes, seconds. Two months from
    // December 2024 are 31 + 31 = 62 days; 68 years from January 2024 are 68 * 365 + 17 leap days
    // = 24837 days.
    const row rows[] = {
        {2024, 1, "000100000000", 31 * 86400},
        {2024, 2, "000100000000", 29 * 86400},
        {2023, 2, "000100000000", 28 * 86400},
        {2024, 1, "010000000000", 366 * 86400},
        {2024, 12, "000200000000", 62 * 86400},      // on into the next year
        {2024, 1, "000001020304", 86400 + 2 * 3600 + 3 * 60 + 4},
        {2024, 1, "680000000000", 2145916800},       // the longest span that fits
        {2024, 1, "", 0},
    };
    captured_messages shown;
    for (const row &r : rows) {
        at(r.year, r.month, 15);
        EXPECT_EQ(durtol(r.text), r.seconds) << r.text << " from " << r.year << "-" << r.month;
    }
    EXPECT_TRUE(shown.texts().empty());
}

TEST_F(set_clock, DurtolGivesUpOnABadTextWithOneMessage)
{
    at(2024, 1, 15);
    // In turn: too short, a letter in the months, a colon in the seconds, and 69 years, which
    // exceed 2147483647 seconds.
    for (const char *text : {"0001", "00a100000000", "0001000000:0", "690000000000"}) {
        // A fresh capture for each text makes the comparison below demand exactly one message per
        // call.
        captured_messages shown;
        EXPECT_EQ(durtol(text), 0) << text;
        EXPECT_EQ(shown.texts(), std::vector<std::string>{"Invalid Date"}) << text;
    }
}
