// Mouse cells in a key script: a cell of the 25 x 80 screen becomes the
// driver's pixel position; one outside it is a bad token, never an overflow.
#include "runtime/platform/key_script.h"

#include <gtest/gtest.h>

namespace {

struct cell_case {
    const char *script;
    bool ok;
    int x, y;
};

TEST(KeyScriptCells, OnlyCellsOfTheScreenAreClicked)
{
    const cell_case cases[] = {
        {"<Press 1 1>", true, 0, 0},
        {"<Press 25 80>", true, 79 * 8, 24 * 8},
        {"<Move 3 4>", true, 3 * 8, 2 * 8},
        {"<Press 0 1>", false, 0, 0},
        {"<Press 26 1>", false, 0, 0},
        {"<Press 1 81>", false, 0, 0},
        // (col - 1) * 8 would not fit an int.
        {"<Drag 5 666666664>", false, 0, 0},
        {"<Click 2147483647 2147483647>", false, 0, 0},
    };
    for (const cell_case &c : cases) {
        const platform::key_script s = platform::parse_key_script(c.script);
        EXPECT_EQ(s.error.empty(), c.ok) << c.script;
        if (!c.ok) continue;
        ASSERT_FALSE(s.events.empty()) << c.script;
        EXPECT_TRUE(s.events[0].is_mouse) << c.script;
        EXPECT_EQ(s.events[0].mouse.x, c.x) << c.script;
        EXPECT_EQ(s.events[0].mouse.y, c.y) << c.script;
    }
}

}
