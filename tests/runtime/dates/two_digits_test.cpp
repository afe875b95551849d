// Two-digit fields: reading stops at the terminator and says why it stopped.
#include "wexlo/dates.h"

#include <gtest/gtest.h>
#include <string>

TEST(Get2dig, ReadsTwoDigitsOrSaysWhyNot)
{
    struct row { const char *text; int result; int moved; };
    const row rows[] = {
        {"12", 12, 2},
        {"07x", 7, 2},
        {"", -1, 0},      // the text has ended: the pointer stays
        {":5", -2, 1},
        {"1", -3, 1},     // never past the terminator
        {"1a", -4, 2},
    };
    for (const row &r : rows) {
        std::string text = r.text;
        char *p = text.data();   // a program's own pointer, as C callers hold it
        EXPECT_EQ(get2dig(&p), r.result) << r.text;
        EXPECT_EQ(p - text.data(), r.moved) << r.text;
    }
}

TEST(Cat2dig, AppendsWithALeadingZeroForOneDigit)
{
    struct row { int n; const char *text; };
    const row rows[] = {{5, "ab05"}, {0, "ab00"}, {12, "ab12"}, {123, "ab123"}};
    for (const row &r : rows) {
        char text[16] = "ab";
        cat2dig(r.n, text);
        EXPECT_STREQ(text, r.text) << r.n;
    }
}
