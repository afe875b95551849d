// Numbers through numeric pictures: digit positions, separators, signs,
// rounding and overflow.
#include "wexlo/strutil.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

struct row {
    double value;
    const char *picture;
    const char *text;
};

void check(const row &r)
{
    EXPECT_EQ(std::string(picture_num(r.value, r.picture)), r.text) << r.value << " through " << r.picture;
}

const row digits_and_separators[] = {
    {1234.5, "ZZ,ZZ9.99", " 1,234.50"},
    {5, "ZZ,ZZ9.99", "     5.00"},            // the comma beside blanks goes too
    {1234567, "Z,ZZZ,ZZ9", "1,234,567"},
    {1234, "Z,ZZZ,ZZ9", "    1,234"},
    {5, "9,999", "0,005"},                    // a comma beside zero-filled digits stays
    {7, "zz9", "  7"},
    {0, "ZZZ", "  0"},                        // the number's one digit is always shown
    {3, "99", "03"},
    {12.3, "$ZZ9.99", "$ 12.30"},             // other characters are copied
    {-0.0, "Z9.9", " 0.0"},                   // no sign for a negative zero
};

const row signs[] = {
    {-5, "-ZZZ9", "   -5"},
    {-5, "ZZZ9-", "   5-"},
    {5, "+ZZZ9", "   +5"},
    {5, "-ZZZ9", "    5"},
    {5, "ZZZ9+", "   5+"},
    {-5, "ZZZ9", "  -5"},                     // the minus takes the blank before the digits
    {-1.5, "99.9-", "01.5-"},
    {1.5, "99.9-", "01.5 "},
    {-1.5, "-Z9.9-", "- 1.5-"},               // the fraction's sign wins; the other stays as text
};

const row overflow[] = {
    {-1234, "9999", "?234"},                  // no room for the sign
    {12345, "ZZ9", "?45"},
    {5, "abc", "?bc"},                        // no digit positions at all
    {-12.3, "$ZZ9.99", "? 12.30"},
    {99.5, "99", "?0"},                       // rounding carries past the picture
};

// Exact halves go away from zero, and a number rounds as it is written, not as
// the binary fraction nearest to it.
const row rounding[] = {
    {2.5, "9", "3"},
    {0.125, "9.99", "0.13"},
    {1.005, "9.99", "1.01"},
    {2.675, "9.99", "2.68"},
    {0.145, "9.99", "0.15"},
    {0.5, "Z9", " 1"},
    {-2.5, "Z9", "-3"},
    {0.0049, "9.99", "0.00"},
    {9.995, "Z9.99", "10.00"},
    {0.1 + 0.2, "9.9999", "0.3000"},
    {1234.5, "ZZZ9", "1235"},
};

}

TEST(PictureNum, FillsDigitPositionsAndSeparators) { for (const row &r : digits_and_separators) check(r); }
TEST(PictureNum, PlacesTheSign) { for (const row &r : signs) check(r); }
TEST(PictureNum, MarksANumberThatDoesNotFit) { for (const row &r : overflow) check(r); }
TEST(PictureNum, RoundsExactHalvesAwayFromZero) { for (const row &r : rounding) check(r); }

TEST(PictureNum, StaysWithinThePictureForAnyValue)
{
    const double values[] = {1e300, -1e300, DBL_MAX, -DBL_MAX, DBL_MIN, 4.9e-324, 1e-300,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double v : values) {
        std::string text = picture_num(v, "ZZ9.99");
        EXPECT_EQ(text.size(), 6u) << v;
    }
    EXPECT_STREQ(picture_num(1e300, "ZZ9"), "?00");
    EXPECT_STREQ(picture_num(1e-300, "9.99"), "0.00");
    // Infinity and NaN have no digits and never fit.
    EXPECT_STREQ(picture_num(std::numeric_limits<double>::infinity(), "ZZ9.99"), "? 0.00");
    EXPECT_STREQ(picture_num(std::numeric_limits<double>::quiet_NaN(), "ZZ9.99"), "? 0.00");
}

TEST(PictureNum, ALongPictureKeepsItsFirst47Characters)
{
    std::string picture(60, '9');
    std::string text = picture_num(5, picture.c_str());
    EXPECT_EQ(text, std::string(46, '0') + "5");
    std::string wide = std::string(40, 'Z') + "." + std::string(40, '9');
    EXPECT_EQ(std::string(picture_num(-1.5, wide.c_str())), std::string(38, ' ') + "-1." + "5" + std::string(5, '0'));
}

TEST(PictureNum, AnEmptyPictureGivesAnEmptyText)
{
    EXPECT_STREQ(picture_num(5, ""), "");
    EXPECT_STREQ(picture_num(5, nullptr), "");
}
