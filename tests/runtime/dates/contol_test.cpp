// Texts read through masks, the messages for bad fields, and round trips.
#include "wexlo/dates.h"
#include "tests/runtime/dates/captured_messages.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using texts = std::vector<std::string>;

struct row {
    const char *text;
    const char *mask;
    std::int64_t count;      // as unsigned 32 bits
    texts messages;
};

const row texts_read[] = {
    {"", "DDMMYY", 0, {}},
    {"010170", "DDMMYY", 86400, {}},
    {"19900528", "YYYYMMDD", 643939200, {}},
    {"28051990", "DD/MM/YYYY", 643939200, {}},            // the text has no separators
    {"310190", "DDMMYY", 633830400, {}},
    {"290288", "DDMMYY", 573177600, {}},                  // 1988 is a leap year
    {"123456", "HHNNSS", 86400 + 12 * 3600 + 34 * 60 + 56, {}},  // a time on day 1
};

// A two-digit year is read with the window ltocon writes it in.
const row two_digit_years[] = {
    {"050705", "DDMMYY", 1120608000, {}},                 // 2005, no longer 1905
    {"010169", "DDMMYY", 3124310400, {}},                 // 2069
    {"010170", "DDMMYY", 86400, {}},                      // 1970
};

const row bad_fields[] = {
    {"290290", "DDMMYY", 633916800, {"Invalid Days"}},    // 1990 is no leap year: 1 February
    {"0101", "DDMMYY", 86400, {"Invalid Year"}},          // no year digits: 1970
    {"01011969", "DDMMYYYY", 86400, {"Invalid Year"}},
    {"01012070", "DDMMYYYY", 86400, {"Invalid Year"}},    // past the calendar
    {"01012x05", "DDMMYYYY", 86400, {"Invalid Year"}},    // a broken half is no year
    {"011370", "DDMMYY", 86400, {"Invalid Month"}},
    {"321370", "DDMMYY", 86400, {"Invalid Month", "Invalid Days"}},
    {"010170240000", "DDMMYYHHNNSS", 86400, {"Invalid Hours"}},
    {"010170006000", "DDMMYYHHNNSS", 86400, {"Invalid Minutes"}},
    {"010170000060", "DDMMYYHHNNSS", 86400, {"Invalid Seconds"}},
    // A short text: each missing field shows its box and takes its substitute.
    {"01", "DDMMYYHHNNSS", 86400,
     {"Invalid Month", "Invalid Year", "Invalid Hours", "Invalid Minutes", "Invalid Seconds"}},
    {"010190", "DDMMYYY", 86400, {"Invalid Year"}},       // the skipped character stays in the text
};

// The signed count runs out on 18 January 2038 03:14:07; later dates come back
// negative, with the 32 bits of their count.
const row past_2038[] = {
    {"20380118031407", "YYYYMMDDHHNNSS", 2147483647, {}},
    {"20380118031408", "YYYYMMDDHHNNSS", 2147483648u, {}},
    {"20500101000000", "YYYYMMDDHHNNSS", 2524694400u, {}},
    {"20691231235959", "YYYYMMDDHHNNSS", 3155846399u, {}},
};

void check(const row &r)
{
    captured_messages shown;
    std::int32_t count = contol(r.text, r.mask);
    EXPECT_EQ(static_cast<std::uint32_t>(count), static_cast<std::uint32_t>(r.count)) << r.text << " / " << r.mask;
    EXPECT_EQ(shown.texts(), r.messages) << r.text << " / " << r.mask;
}

}

TEST(Contol, ReadsDates) { for (const row &r : texts_read) check(r); }
TEST(Contol, ReadsTwoDigitYearsInTheSameWindowAsShown) { for (const row &r : two_digit_years) check(r); }
TEST(Contol, ReportsEachBadFieldAndUsesItsSubstitute) { for (const row &r : bad_fields) check(r); }
TEST(Contol, ReadsDatesPast2038) { for (const row &r : past_2038) check(r); }

TEST(Contol, Past2038TheSignedCountIsNegative)
{
    EXPECT_EQ(contol("20380118031407", "YYYYMMDDHHNNSS"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(contol("20380118031408", "YYYYMMDDHHNNSS"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(contol("20500101000000", "YYYYMMDDHHNNSS"), -1770272896);
}

// Every date of the calendar shown through a mask reads back as the same count,
// through a two-digit year as well as a four-digit one.
TEST(Contol, ReadsBackWhatLtoconShowsAcrossTheCalendar)
{
    captured_messages shown;
    const std::uint32_t first = 86400;
    const std::uint32_t last = 3155846399u;
    for (std::uint64_t c = first; c <= last; c += 7 * 86400 + 3 * 3600 + 17 * 60 + 13) {
        auto count = static_cast<std::uint32_t>(c);
        std::string four = ltocon(count, "YYYYMMDDHHNNSS", 1);
        ASSERT_EQ(static_cast<std::uint32_t>(contol(four.c_str(), "YYYYMMDDHHNNSS")), count) << four;
        std::string two = ltocon(count, "DD/MM/YY HH:NN:SS", 1);
        ASSERT_EQ(static_cast<std::uint32_t>(contol(two.c_str(), "DD/MM/YY HH:NN:SS")), count) << two;
    }
    std::string end = ltocon(last, "DDMMYYHHNNSS", 1);
    EXPECT_EQ(static_cast<std::uint32_t>(contol(end.c_str(), "DDMMYYHHNNSS")), last);
    EXPECT_TRUE(shown.texts().empty());
}
