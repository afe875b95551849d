// Counts shown through masks: dates, durations and the ends of the 32-bit count.
#include "wexlo/dates.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>

namespace {

struct row {
    std::uint32_t count;
    const char *mask;
    int flag;
    const char *text;
};

const row dates_shown[] = {
    {0, "YYYYMMDDHHNNSS", 1, ""},                        // no date
    {86400, "YYYYMMDDHHNNSS", 1, "19700101000000"},
    {1, "DDHHNNSS", 1, "00000001"},                       // day 0 of the count
    {643939200, "DD/MM/YY", 1, "280590"},                 // separators take no place
    {633830400, "DDMMYY", 1, "310190"},                   // the last day stays in its month
    {633830400 + 86400, "DDMMYY", 1, "010290"},
    {951868800, "DDMMYYYY", 1, "29022000"},               // 2000 is a leap year
    {1120566645, "YYYY-MM-DD HH:NN:SS", 1, "20050704123045"},
    {1120566645, "YY", 1, "05"},
    {1120566645, "YYY", 1, "05"},
    {1120566645, "Y", 1, "05"},
    {1120566645, "HHNNSS", 1, "123045"},
    {1120566645, "hhnnss", 1, ""},                        // lower case letters are separators
    {1120566645, "YYYYMMDDHHNNSSDD", 1, "20050704123045"}, // at most 14 characters
    {1120566645, nullptr, 1, ""},
};

const row durations_shown[] = {
    {40 * 86400, "MMDD", 0, "0109"},                      // January's 31 days and 9
    {31 * 86400, "MMDD", 0, "0100"},                      // a whole month is a month
    {365 * 86400, "YYMMDD", 0, "010000"},
    {365 * 86400, "YYYYMMDD", 0, "00010000"},
    {90061, "DDHHNNSS", 0, "01010101"},
};

// A count is 32 bits: dates after 18 January 2038 03:14:07 are negative as
// signed counts, and ltocon reads every count unsigned.
const row ends_of_the_count[] = {
    {2147483647u, "YYYYMMDDHHNNSS", 1, "20380118031407"},
    {2147483648u, "YYYYMMDDHHNNSS", 1, "20380118031408"},
    {3155846399u, "YYYYMMDDHHNNSS", 1, "20691231235959"},  // the calendar's last second
    {3155846400u, "YYYYMMDDHHNNSS", 1, "20700101000000"},  // goes on, no wrap to 1970
    {4107542400u + 86400, "YYYYMMDD", 1, "21000301"},      // 2100 is no leap year
    {4294967295u, "YYYYMMDDHHNNSS", 1, "21060206062815"},
};

void check(const row &r)
{
    EXPECT_STREQ(ltocon(r.count, r.mask, r.flag), r.text)
        << r.count << " through " << (r.mask ? r.mask : "(null)") << " flag " << r.flag;
}

}

TEST(Ltocon, ShowsDates) { for (const row &r : dates_shown) check(r); }
TEST(Ltocon, ShowsDurations) { for (const row &r : durations_shown) check(r); }
TEST(Ltocon, ShowsEveryUnsigned32BitCount) { for (const row &r : ends_of_the_count) check(r); }

TEST(Ltocon, EachCallOverwritesTheLastResult)
{
    char *first = ltocon(86400, "YYYY", 1);
    char *second = ltocon(643939200, "YYYY", 1);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "1990");
}

TEST(Ltocon, ALongMaskNeverWritesPastTheResult)
{
    // Forty fields would be 80 characters; the result keeps 14 and its terminator.
    std::string mask(80, 'S');
    const char *text = ltocon(1120566645, mask.c_str(), 1);
    EXPECT_EQ(std::strlen(text), 14u);
    EXPECT_STREQ(text, "45454545454545");
}
