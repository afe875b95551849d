// Trimming, case, reversing and fixed-width fields.
#include "wexlo/strutil.h"

#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>

TEST(EditStr, AppliesTheEditsTheFlagsSelect)
{
    struct row { int flags; const char *text; };
    const row rows[] = {
        {7, "ABC"}, {1, "abc  "}, {2, "  abc"}, {3, "abc"}, {4, "  ABC  "},
        {8, "  abc  "},               // other bits do nothing
        {0, "  abc  "},
    };
    for (const row &r : rows) {
        char text[] = "  abc  ";
        EXPECT_EQ(edit_str(text, r.flags), text);
        EXPECT_STREQ(text, r.text) << r.flags;
    }
}

TEST(EditStr, TrimsOnlyTheSpaceCharacter)
{
    char tabs[] = "\tx\t";
    EXPECT_STREQ(edit_str(tabs, 3), "\tx\t");
    char blanks[] = "    ";
    EXPECT_STREQ(rtrim_str(blanks), "");
    char more[] = "    ";
    EXPECT_STREQ(ltrim_str(more), "");
    char inner[] = " a b ";
    EXPECT_STREQ(ltrim_str(inner), "a b ");
    EXPECT_STREQ(rtrim_str(inner), "a b");
}

TEST(LetterCase, ChangesAsciiLettersOnly)
{
    // 0x82 and 0x90 are e-acute and E-acute in code page 437.
    char up[] = "name_1.\x82x";
    EXPECT_STREQ(upper_str(up), "NAME_1.\x82X");
    char down[] = "NAME_1.\x90X";
    EXPECT_STREQ(lower_str(down), "name_1.\x90x");
}

TEST(RevStr, ReversesInPlace)
{
    char text[] = "abc";
    EXPECT_STREQ(rev_str(text), "cba");
    char empty[] = "";
    EXPECT_STREQ(rev_str(empty), "");
}

namespace {

// A record field of exactly n bytes with no terminator, in memory of its own,
// so that the sanitizer sees any read past it.
std::unique_ptr<char[]> field_of(const char *bytes, std::size_t n)
{
    auto field = std::make_unique<char[]>(n);
    std::memcpy(field.get(), bytes, n);
    return field;
}

}

TEST(PadCopy, FillsTheWidthWithNulBytes)
{
    char field[8];
    std::memset(field, 'x', sizeof field);
    EXPECT_EQ(pad_copy(field, "AB", 5), field + 5);
    EXPECT_EQ(std::string(field, 8), std::string("AB\0\0\0xxx", 8));

    std::memset(field, 'x', sizeof field);
    EXPECT_EQ(pad_copy(field, "ABCDEFG", 5), field + 5);
    EXPECT_EQ(std::string(field, 8), "ABCDExxx");      // no terminator when the text fills it

    std::memset(field, 'x', sizeof field);
    pad_copy(field, nullptr, 5);
    EXPECT_EQ(std::string(field, 8), std::string("\0\0\0\0\0xxx", 8));
}

TEST(PadCopy, ReadsNoFurtherThanTheWidth)
{
    auto source = field_of("ABCDE", 5);
    char field[5];
    pad_copy(field, source.get(), 5);
    EXPECT_EQ(std::string(field, 5), "ABCDE");
}

TEST(CopyN, CopiesAtMostNAndTerminates)
{
    char dest[8];
    std::memset(dest, 'x', sizeof dest);
    EXPECT_EQ(copy_n(dest, "ABCDEFG", 3), dest);
    EXPECT_STREQ(dest, "ABC");
    EXPECT_STREQ(copy_n(dest, "AB", 5), "AB");
    EXPECT_STREQ(copy_n(dest, nullptr, 5), "");

    auto source = field_of("ABCDEF", 6);   // a full field has no terminator
    EXPECT_STREQ(copy_n(dest, source.get(), 6), "ABCDEF");
}

TEST(LenN, MeasuresUpToN)
{
    EXPECT_EQ(len_n("ABCDEFG", 3), 3);
    EXPECT_EQ(len_n("AB", 5), 2);
    EXPECT_EQ(len_n(nullptr, 3), 0);
    auto source = field_of("ABCD", 4);
    EXPECT_EQ(len_n(source.get(), 4), 4);
}
