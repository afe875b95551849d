// Pictures: run counts, the bounded work copy, the fit of a text picture to its
// field, and what each picture character is.
#include "tests/runtime/fields/field_fixture.h"

#include <string>

using namespace fields_test;

namespace {

// The buffer is filled with Q first, so a missing terminator would show up as stray letters in the
// result. Its 256 bytes are the 255 characters of the bound and the NUL.
std::string expanded(const std::string &picture)
{
    char out[256];
    std::memset(out, 'Q', sizeof out);
    return expand_mask(picture.c_str(), out);
}

TEST(ExpandMask, RunCountsRepeatTheCharacterBeforeThem)
{
    // A count stands for the total and not for extra copies: Z(2)9 gives ZZ9, and a count of 0
    // removes the character before it. A "(" that does not introduce a valid count stays in the
    // picture as it is.
    struct { const char *picture, *want; } cases[] = {
        {"X(12)", "XXXXXXXXXXXX"},
        {"9(3).9(2)", "999.99"},
        {"Z(2)9", "ZZ9"},
        {"Z(0)9", "9"},
        {"(999.99)", "(999.99)"},   // a "(" that opens the picture is a sign
        {"X (3)", "X (3)"},         // after a blank
        {"^(3)^", "^(3)^"},         // after a "^"
        {"X((3)", "X((3)"},         // after another "("
        {"X(ab)", "X(ab)"},         // not a count
        {"X(12", "X(12"},           // never closed
        {"A(2)-9(3)", "AA-999"},
    };
    for (const auto &c : cases) EXPECT_EQ(expanded(c.picture), c.want) << c.picture;
}

TEST(ExpandMask, WorkCopyIsBoundedTo255Characters)
{
    EXPECT_EQ(expanded("X(999)"), std::string(255, 'X'));
    // Twenty nines exceed a 64-bit integer; a count that wrapped round could come out small or
    // negative instead of stopping at the bound.
    EXPECT_EQ(expanded("X(99999999999999999999)"), std::string(255, 'X'));
    EXPECT_EQ(expanded(std::string(400, '9')), std::string(255, '9'));
    // The bound holds for the whole result: after 250 X only five of the ten nines have room.
    EXPECT_EQ(expanded("X(250)9(10)"), std::string(250, 'X') + "99999");
}

using Fit = FieldTest;

TEST_F(Fit, TextPictureIsCutOrExtendedToTheField)
{
    // The value is empty and a text field is padded with blanks, so the length of the formatted
    // text is the length of the fitted picture. Separators take no share of flen: XXX-XXX with 6
    // keeps all 7 characters.
    struct { const char *picture; int len; int want; } cases[] = {
        {"XX", 5, 5},            // repeats its last character up to flen
        {"X", 5, 1},             // a single character is not extended
        {"XXXXXXXXXX", 4, 4},    // cut after flen
        {"XXX-XXX", 6, 7},       // ... plus the separators
        {"X(600)", 600, 255},
    };
    for (const auto &c : cases) {
        test_field t(c.picture, 0, c.len);
        EXPECT_EQ(std::strlen(fmt_text(&t.f)), static_cast<std::size_t>(c.want)) << c.picture;
    }
    test_field numeric("ZZ", F_NUMERIC, 5);
    EXPECT_STREQ(fmt_text(&numeric.f), "  ");   // only text pictures are fitted
}

TEST_F(Fit, ExtendedPictureTakesTheWholeValue)
{
    // The last character, x, is repeated until six positions exist; without that only "ab" would
    // show.
    test_field t("Xx", 0, 6, "abcdef");
    EXPECT_STREQ(fmt_text(&t.f), "abcdef");
}

TEST_F(Fit, DisplayBufferNeverOverrunsForAHugePicture)
{
    // The 290 digits stay below the 300 bytes of the test's own buffer, so the display buffer is
    // the only one put under strain.
    test_field t(std::string(600, '9'), F_NUMERIC, 600, std::string(290, '7'));
    const std::string text = fmt_text(&t.f);
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text[0], '?');   // 290 digits do not fit 255 positions
}

using MaskClass = FieldTest;

TEST_F(MaskClass, InputPositionsLiteralsHiddenAndCaret)
{
    test_field text("x", 0, 1), number("9", F_NUMERIC, 1), date("YY", F_DATE, 2);
    // The classes are 1 for a position that takes input, 2 for a literal and 3 for a hidden
    // position. The field type matters as much as the character: the point is a literal in text
    // but part of the value in a number, and x takes input only in text.
    struct { FIELD *f; int c; int want; } cases[] = {
        {&text.f, 'x', 1}, {&text.f, 'I', 1}, {&text.f, '$', 1}, {&text.f, '!', 3}, {&text.f, '-', 2},
        {&text.f, '.', 2}, {&number.f, '9', 1}, {&number.f, '.', 1}, {&number.f, '(', 2},
        {&number.f, 'x', 2}, {&number.f, '!', 2}, {&date.f, 'Y', 1}, {&date.f, 'x', 2}, {&date.f, '/', 2},
    };
    for (const auto &c : cases) EXPECT_EQ(mask_class(c.f, c.c), c.want) << static_cast<char>(c.c);
}

// mask_class remembers between calls whether a caret is open, so these calls depend on their
// order. A caret itself gives 0 and flips that state: x is 2 inside the pair and 1 after it. The
// last call closes the pair again, since an open one would turn later positions into literals.
TEST_F(MaskClass, CaretPairMakesLiteralsButTheDecimalPointKeepsItsPlace)
{
    test_field text("x", 0, 1), number("9", F_NUMERIC, 1);
    EXPECT_EQ(mask_class(&text.f, '^'), 0);
    EXPECT_EQ(mask_class(&text.f, 'x'), 2);
    EXPECT_EQ(mask_class(&text.f, '!'), 2);
    EXPECT_EQ(mask_class(&text.f, '^'), 0);
    EXPECT_EQ(mask_class(&text.f, 'x'), 1);
    EXPECT_EQ(mask_class(&number.f, '^'), 0);
    EXPECT_EQ(mask_class(&number.f, '9'), 2);
    EXPECT_EQ(mask_class(&number.f, '.'), 1);
    EXPECT_EQ(mask_class(&number.f, '^'), 0);
}

TEST(ExitKeys, EnterTabEscArrowsHomeEndPagesAndF1ToF10)
{
    // The scan starts and ends outside the accepted ranges, and the gaps 260 to 261 and 266 to 267
    // must be refused too. Accepted are 3 + 4 + 14 = 21 codes.
    for (int k = 256; k <= 390; ++k) {
        const bool want = (k >= 257 && k <= 259) || (k >= 262 && k <= 265) || (k >= 268 && k <= 281);
        EXPECT_EQ(is_exit_key(k) != 0, want) << k;
    }
    // Ordinary characters and 0 lie below the key codes and must not end a field.
    EXPECT_FALSE(is_exit_key('a'));
    EXPECT_FALSE(is_exit_key(0));
}

}
