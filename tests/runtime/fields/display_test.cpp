// Values formatted for display through their pictures: fmt_text's text and
// disp_field's cells.
#include "tests/runtime/fields/field_fixture.h"
#include "runtime/platform/bios_video.h"

#include <string>

using namespace testing_support;
using namespace fields_test;

namespace {

using Display = FieldTest;

struct display_case {
    const char *what, *picture;
    // The length becomes flen and may be less than the width on the screen: (ZZ9.99) goes with 6
    // but fills 8 cells, XXX-XXX with 6 fills 7.
    int type, len;
    const char *value, *want;
};

TEST_F(Display, ValuesThroughTheirPictures)
{
    // Digits that do not fit before the point are still laid out from the left. With 1234.5 in
    // ZZ9.99 the cells take 1, 2, 3, then 4 behind the point and a filling 0; the first digit
    // turns into "?", giving ?23.40. A minus without a position of its own needs a blank cell: -5
    // in ZZ9 gives " -5", but in 999 the zeros leave no blank and the result is ?05. An unpaired
    // caret makes the rest literal, so X^XX shows only the "a" of "ab".
    const display_case cases[] = {
        {"digits right-aligned", "ZZ9", F_NUMERIC, 3, "5", "  5"},
        {"9 shows 0 when empty", "999", F_NUMERIC, 3, "5", "005"},
        {"empty number", "ZZ9", F_NUMERIC, 3, "", "  0"},
        {"aligned on the point", "ZZ9.99", F_NUMERIC, 6, "12", " 12.00"},
        {"fraction shorter", "ZZ9.99", F_NUMERIC, 6, "3.5", "  3.50"},
        {"fraction too long", "ZZ9.99", F_NUMERIC, 6, "5.1234", "  ?.12"},
        {"integer too long", "ZZ9.99", F_NUMERIC, 6, "1234.5", "?23.40"},
        {"no point in the picture", "ZZ9", F_NUMERIC, 3, "1234", "?23"},
        {"floating dollar", "$$,$$9.99", F_NUMERIC, 7, "12.5", "$$$$12.50"},
        {"dollar overflow", "$$,$$9.99", F_NUMERIC, 7, "123456.5", "??,234.56"},
        {"comma among digits", "ZZ,ZZ9", F_NUMERIC, 5, "1234", " 1,234"},
        {"comma among blanks", "ZZ,ZZ9", F_NUMERIC, 5, "5", "     5"},
        {"cheque protection", "**ZZ9.99", F_NUMERIC, 7, "12.5", "***12.50"},
        {"8 positions", "8888.88", F_NUMERIC, 7, "3.5", "   3.5 "},
        {"blank counts as empty", "999", F_NUMERIC, 3, " 5", "005"},
        {"literal inside a number", "99x99", F_NUMERIC, 4, "1234", "12x34"},
        {"parentheses", "(ZZ9.99)", F_NUMERIC, 6, "-12.50", "( 12.50)"},
        {"parentheses, positive", "(ZZ9.99)", F_NUMERIC, 6, "12.50", "  12.50 "},
        {"leading minus", "-ZZ9", F_NUMERIC, 3, "-5", "-  5"},
        {"trailing minus", "ZZ9-", F_NUMERIC, 3, "-5", "  5-"},
        {"minus without a sign position", "ZZ9", F_NUMERIC, 3, "-5", " -5"},
        {"minus before a comma", "ZZ,ZZ9", F_NUMERIC, 5, "-1234", "-1,234"},
        {"no room for the minus", "999", F_NUMERIC, 3, "-123", "?23"},
        {"minus next to a zero", "999", F_NUMERIC, 3, "-5", "?05"},
        {"name", "Cccccccc", 0, 8, "ab1", "ab1     "},
        {"upper case is for typing", "XXXX", 0, 4, "ab", "ab  "},
        {"hidden entry", "!!!!", 0, 4, "ab", "**  "},
        {"text literals", "XXX-XXX", 0, 6, "abcdef", "abc-def"},
        {"text dollar", "$$$$", 0, 4, "12", "$12$"},
        {"caret pair", "^XX^XX", 0, 6, "ab", "XXab"},
        {"odd caret: the rest is literal", "X^XX", 0, 4, "ab", "aXX"},
        {"run count", "X(5)", 0, 5, "abc", "abc  "},
        {"date", "YY/MM/DD", F_DATE, 6, "261227", "26/12/27"},
        {"date run short", "YY/MM/DD", F_DATE, 6, "2612", "26/12/DD"},
        {"date and time, no length", "YYYY/MM/DD HH:NN:SS", F_DATE, 0, "20261227153712", "2026/12/27 15:37:12"},
        {"time type", "HH:NN", 4, 5, "0930", "09:30"},
    };
    for (const auto &c : cases) {
        test_field t(c.picture, c.type, c.len, c.value);
        EXPECT_STREQ(fmt_text(&t.f), c.want) << c.what;
        // Zeros, signs and separators belong to the returned text alone; the caller's buffer must
        // come through unchanged.
        EXPECT_EQ(t.value(), c.value) << c.what << ": formatting leaves the value";
    }
}

TEST_F(Display, QuestionMarkOnlyWhenADigitStandsAtThePoint)
{
    // The value ends before the point: nothing overflows.
    test_field t("999.99", F_NUMERIC, 6, "12");
    // Two digits end before the point, so the integer part can be aligned and padded. In the next
    // value the fourth digit stands where the point belongs, and that is what brings the mark.
    EXPECT_STREQ(fmt_text(&t.f), "012.00");
    test_field over("999.99", F_NUMERIC, 6, "1234");
    EXPECT_STREQ(fmt_text(&over.f), "?23.40");
}

TEST_F(Display, StoredSignDoesNotDependOnTheLastEditedField)
{
    // A number edited negative leaves the editor's sign set; a positive value
    // shown afterwards has no parentheses.
    test_field edited("(ZZ9)", F_NUMERIC, 3, "-7");
    type("<Enter>");
    // Editing leaves its sign behind in state that fields share. The two calls below must each
    // take the sign from the value they are given: 5 shows blanks for the parentheses, and -7 gets
    // them back even though a positive number was formatted in between.
    EXPECT_EQ(text_input(&edited.f), K_CR);
    test_field positive("(ZZ9)", F_NUMERIC, 3, "5");
    EXPECT_STREQ(fmt_text(&positive.f), "   5 ");
    EXPECT_STREQ(fmt_text(&edited.f), "(  7)");
}

TEST_F(Display, DispFieldFillsThePictureWidthInItsAttribute)
{
    // The row of "#" shows how far disp_field writes: the picture has six cells, so two marks must
    // remain in the eight that are read.
    xdisp_w(field_row, field_col, NORMAL, "############");
    test_field t("ZZ9.99", F_NUMERIC, 6, "1.5");
    disp_field(&t.f, BOLD);
    refresh_w();
    EXPECT_EQ(shown(8), "  1.50##");
    for (int c = 0; c < 6; ++c) EXPECT_EQ(screen_attr(field_row, field_col + c), shown_bold) << c;
    EXPECT_EQ(screen_attr(field_row, field_col + 6), shown_normal);
    // The cursor ends on the field's first cell; the video state counts from 0 and the window from
    // 1, hence the - 1.
    EXPECT_EQ(platform::video().cursor_row, field_row - 1);
    EXPECT_EQ(platform::video().cursor_col, field_col - 1);

    // Drawn over the number at the same place, a shorter text must also blank the cells it does
    // not fill, or old digits would show behind "ab".
    test_field empty("XXXXXX", 0, 6, "ab");
    disp_field(&empty.f, REVVID);
    refresh_w();
    EXPECT_EQ(shown(8), "ab    ##");   // blanks to the picture's width
    EXPECT_EQ(screen_attr(field_row, field_col + 5), shown_revvid);
}

TEST_F(Display, FmtTextOfAGeneratedDateFieldShowsThroughDispW)
{
    // As a generated menu program redraws its date field on every key.
    char mask[] = "DD/MM/YY";
    char value[20] = "271226";
    // The length here is 0, which must not cut the date: its six digits fill the picture around
    // the two slashes.
    FIELD f = {3, 4, 0, value, mask, 0, 0, F_DATE, NORMAL, NORMAL, NO_BLANK, nullptr, nullptr, nullptr, nullptr};
    // The text goes through "%s", so a percent sign in a value would not be read as a format.
    disp_w(f.frow, f.fcol, f.fattrib_on, "%s", fmt_text(&f));
    refresh_w();
    EXPECT_EQ(screen_text(3, 4, 8), "27/12/26");
}

}
