// Text fields of the records: read up to their NUL or their width, written so
// that the terminator always fits.
#include "model/records/text_field.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

TEST(TextField, TextEndsAtTheFirstNulOrAtTheWidth)
{
    struct { std::array<char, 4> field; std::string text; } cases[] = {
        {{'\0', 'x', 'y', 'z'}, ""},
        {{'a', 'b', '\0', 'z'}, "ab"},
        {{'a', 'b', 'c', '\0'}, "abc"},
        {{'a', 'b', 'c', 'd'}, "abcd"},   // a stored field without terminator
    };
    for (const auto &c : cases) EXPECT_EQ(text(c.field), c.text);
}

TEST(TextField, SetTextCutsToFitTheTerminatorAndClearsTheRest)
{
    struct { std::string in, stored; } cases[] = {
        {"", std::string(4, '\0')},
        {"ab", std::string("ab\0\0", 4)},
        {"abc", std::string("abc\0", 4)},
        {"abcd", std::string("abc\0", 4)},
        {"abcdefgh", std::string("abc\0", 4)},
    };
    for (const auto &c : cases) {
        std::array<char, 4> field = {'x', 'x', 'x', 'x'};
        set_text(field, c.in);
        EXPECT_EQ(std::string(field.data(), field.size()), c.stored) << c.in;
    }
}

}
