/*
 * Types key strings and checks the row and column step that step_keys makes of them. A result of 1
 * means a step; Enter, Esc and F4 give no step, and F4 is returned as its own key code.
 */
#include "painter/design/step_keys.h"
#include "tests/painter/paint_fixture.h"

namespace {

using namespace paint_test;

using StepKeys = PaintTest;

TEST_F(StepKeys, KeysGiveRowAndColumnSteps)
{
    struct Case {
        const char *keys;
        int result, drow, dcol;
    };
    const int r = w_nrows, c = w_ncols;
    // A number before a key multiplies its step, so 12j goes 12 rows down. In 3x2l the x discards
    // the 3, leaving 2 columns.
    const Case cases[] = {
        {"l", 1, 0, 1},       {" ", 1, 0, 1},       {"<Right>", 1, 0, 1},   {"h", 1, 0, -1},
        {"<Left>", 1, 0, -1}, {"k", 1, -1, 0},      {"<Up>", 1, -1, 0},     {"j", 1, 1, 0},
        {"<Down>", 1, 1, 0},  {"u", 1, -1, -1},     {"i", 1, -1, 1},        {"n", 1, 1, -1},
        {"m", 1, 1, 1},       {"H", 1, -r, -c},     {"E", 1, r, -c},        {"<PgUp>", 1, -r, c},
        {"<PgDn>", 1, r, c},  {"c", 1, r / 2, c / 2}, {"12j", 1, 12, 0},    {"3x2l", 1, 0, 2},
        {"<Enter>", 0, 0, 0}, {"<Esc>", 0, 0, 0},   {"<F4>", K_F4, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.keys);
        type(k.keys);
        // Starting at 99 shows that step_keys itself writes the zeros.
        int drow = 99, dcol = 99;
        EXPECT_EQ(step_keys(drow, dcol), k.result);
        EXPECT_EQ(drow, k.drow);
        EXPECT_EQ(dcol, k.dcol);
    }
}

// One call handles both keys: F1 shows help and reading goes on, then F7 ends it with 0 and is
// still there for inchar.
TEST_F(StepKeys, OtherFunctionKeysArePushedBackAndHelpStays)
{
    type("<F1><F7>");
    int drow = 0, dcol = 0;
    EXPECT_EQ(step_keys(drow, dcol), 0);
    EXPECT_EQ(calls(), std::vector<std::string>{"help 40"});
    EXPECT_EQ(inchar(), K_F7);
}

}
