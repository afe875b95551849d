// Which keys each picture position takes, and the case it stores them in.
#include "tests/runtime/fields/field_fixture.h"

using namespace fields_test;

namespace {

using ValidChar = FieldTest;

// One row pairs an input with its outcome, and accepted carries both the verdict and the stored
// key. Zero can stand for refusal because no row expects a key of 0 to be taken.
struct char_case {
    int type;
    char position;
    int key;
    int accepted;   // 0 refused; else the key as stored
};

TEST_F(ValidChar, PositionsTakeTheirCharactersInTheirCase)
{
    const char_case cases[] = {
        {0, 'x', 'a', 'a'}, {0, 'x', '~', '~'}, {0, 'x', 0x7F, 0}, {0, 'x', 0x1F, 0}, {0, '@', ' ', ' '},
        {0, 'X', 'a', 'A'}, {0, 'X', '1', '1'}, {0, 'V', 'Q', 'q'},
        {0, 'A', 'b', 'B'}, {0, 'A', ' ', ' '}, {0, 'A', '1', 0},
        {0, 'a', 'B', 'B'}, {0, 'a', '_', 0}, {0, 'B', 'B', 'b'}, {0, 'B', '-', 0},
        {0, 'C', 'D', 'd'}, {0, 'C', ' ', 0}, {0, 'C', '1', 0},
        {0, 'c', 'E', 'e'}, {0, 'c', '7', '7'}, {0, 'c', '_', '_'}, {0, 'c', ' ', 0}, {0, 'c', '.', 0},
        {0, 'P', 'f', 'F'}, {0, 'P', ' ', ' '}, {0, 'P', '_', '_'}, {0, 'P', '*', 0},
        {0, 'p', 'g', 'g'}, {0, 'Q', 'H', 'h'}, {0, 'Q', ' ', ' '},
        {0, '9', '5', '5'}, {0, '9', 'a', 0}, {0, 'Z', '0', '0'}, {0, 'z', ' ', 0},
        {0, '8', '3', '3'}, {0, '8', '.', '.'}, {0, '8', 'e', 0},
        {0, '!', 'k', 'k'}, {0, '!', ' ', 0}, {0, '$', '4', '4'}, {0, '$', '$', 0},
        {0, '-', '-', 0}, {0, '/', '/', 0},
        {0, 'I', 'a', 'a'}, {0, 'I', K_F11, K_F11}, {0, 'I', -23, -23},
        {F_NUMERIC, '9', '1', '1'}, {F_NUMERIC, 'Z', 'a', 0}, {F_NUMERIC, '$', '2', '2'},
        {F_NUMERIC, '*', '3', '3'}, {F_NUMERIC, '.', '.', '.'}, {F_NUMERIC, '.', '4', 0},
        {F_NUMERIC, '8', '.', '.'}, {F_NUMERIC, 'X', 'a', 0}, {F_NUMERIC, '9', '-', 0},
        {F_DATE, 'Y', '2', '2'}, {F_DATE, 'M', 'a', 0}, {4, 'N', '5', '5'}, {F_DATE, '/', '1', 0},
    };
    for (const auto &c : cases) {
        // The field's own picture is "x" for each row. The position under test is passed to
        // valid_char separately, so it need not match that picture.
        test_field t("x", c.type, 1);
        // valid_char stores the accepted form through the pointer, so it works on a copy. For {0,
        // 'X', 'a', 'A'} key becomes 'A' while c.key is still 'a' for the messages and the refusal
        // check.
        int key = c.key;
        const int ok = valid_char(&key, c.position, &t.f);
        EXPECT_EQ(ok != 0, c.accepted != 0) << c.position << " with " << c.key;
        if (ok) EXPECT_EQ(key, c.accepted) << c.position << " with " << c.key;
        else EXPECT_EQ(key, c.key) << c.position << ": a refused key is left alone";
    }
}

TEST_F(ValidChar, EightTakesThePointOnlyWhileTheValueHasNone)
{
    test_field text("8888", 0, 4, "1.5"), number("8888", F_NUMERIC, 4, "2.");
    int key = '.';
    EXPECT_FALSE(valid_char(&key, '8', &text.f));
    EXPECT_FALSE(valid_char(&key, '8', &number.f));
    // The two refusals above left key as '.', so it can be used again without being reset.
    EXPECT_TRUE(valid_char(&key, '.', &number.f));   // the picture's point itself
}

TEST_F(ValidChar, IPositionNeverTakesAKeyWhoseLowByteIsZero)
{
    test_field t("I", 0, 1);
    // As whole integers 256 (0x100) and 512 (0x200) are not zero, but their low bytes are, so a
    // check of the integer against 0 alone would let them through.
    for (int key : {0, 256, 512}) {
        int k = key;
        EXPECT_FALSE(valid_char(&k, 'I', &t.f)) << key;
    }
}

}
