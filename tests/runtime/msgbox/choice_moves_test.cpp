// Hot keys of labels and the moves of the arrow keys between choices placed by
// row and column.
#include "tests/runtime/msgbox/msgbox_fixture.h"

#include <string>

using namespace msgbox_test;

namespace {

TEST(HotKey, FirstCapitalDigitOrBangAfterTheButtonMarkAndBlanks)
{
    struct hot_case {
        const char *label;
        int key;
        int position;
    };
    const hot_case cases[] = {
        {" Screens ", 'S', 1},
        {"~Ok", 'O', 0},
        {"~  cancel", 'C', 2},   // none: the first character after the blanks, upper-cased
        {"save As", 'A', 5},
        {"page 2", '2', 5},
        {"quit!", '!', 4},
        {"exit", 'E', 0},
        {"  Z", 'Z', 2},
        {"", 0, 0},
        {"\x82t\x82", -126, 0},   // beyond ASCII: the signed byte inchar gives
    };
    for (const auto &c : cases) {
        int position = -1;
        EXPECT_EQ(hot_key(c.label, &position), c.key) << c.label;
        EXPECT_EQ(position, c.position) << c.label;
    }
}

struct move_case {
    int from;
    int key;
    int to;
};

void expect_moves(const choice_table &table, std::initializer_list<move_case> cases, const char *layout)
{
    for (const auto &c : cases)
        EXPECT_EQ(move_choice(table.items(), c.from, c.key), c.to) << layout << ": from " << c.from << " key " << c.key;
}

TEST(MoveChoice, OneRow)
{
    const choice_table row{{2, 3, "One"}, {2, 20, "Three"}, {2, 10, "Two"}};
    expect_moves(row,
                 {
                     {0, K_RIGHT, 2},   // the nearest column, not the next index
                     {2, K_RIGHT, 1},
                     {1, K_RIGHT, 0},   // wraps to the leftmost
                     {0, K_LEFT, 1},    // wraps to the rightmost
                     {1, K_LEFT, 2},
                     {0, K_DOWN, 1},    // all on one row: the next index
                     {2, K_DOWN, 0},
                     {0, K_UP, 2},      // and the previous one
                     {1, K_UP, 0},
                     {1, 'x', 1},
                 },
                 "one row");
}

TEST(MoveChoice, OneColumn)
{
    const choice_table column{{2, 3, "One"}, {5, 3, "Two"}, {9, 3, "Three"}};
    expect_moves(column,
                 {
                     {0, K_DOWN, 1},    // the nearest row below
                     {1, K_DOWN, 2},
                     {2, K_DOWN, 0},    // wraps to the topmost
                     {0, K_UP, 2},      // and to the bottommost
                     {2, K_UP, 1},
                     {1, K_RIGHT, 2},   // alone on its row: the next index
                     {2, K_RIGHT, 0},
                     {0, K_LEFT, 2},    // the previous one
                 },
                 "one column");
}

TEST(MoveChoice, Grid)
{
    const choice_table grid{{2, 3, "A"}, {2, 12, "B"}, {2, 20, "C"}, {4, 3, "D"}, {4, 12, "E"}};
    expect_moves(grid,
                 {
                     {0, K_DOWN, 3},    // the same column in the row below
                     {1, K_DOWN, 4},
                     {2, K_DOWN, 3},    // no choice in its column: the first of the row
                     {4, K_DOWN, 1},    // wraps to the top, in the same column
                     {3, K_UP, 0},
                     {0, K_UP, 3},      // wraps to the bottom
                     {2, K_UP, 3},
                     {2, K_RIGHT, 0},
                     {4, K_RIGHT, 3},   // only the current row counts
                     {3, K_LEFT, 4},
                 },
                 "grid");
}

TEST(MoveChoice, ChoicesInOnePlaceStepByIndex)
{
    const choice_table stacked{{2, 3, "A"}, {2, 3, "B"}, {3, 3, "C"}};
    expect_moves(stacked,
                 {
                     {0, K_DOWN, 1},
                     {1, K_UP, 0},
                     {1, K_DOWN, 2},
                 },
                 "stacked");
}

TEST(MoveChoice, IndexOutOfRangeStartsWhereTheDisplayWouldShowIt)
{
    const choice_table row{{2, 3, "One"}, {2, 10, "Two"}, {2, 20, "Three"}};
    EXPECT_EQ(move_choice(row.items(), 7, K_RIGHT), 1);
    EXPECT_EQ(move_choice(row.items(), -1, K_LEFT), 1);
    const choice_table empty{};
    EXPECT_EQ(move_choice(empty.items(), 0, K_RIGHT), 0);
}

}
