// The YES/NO field: the word shown, the keys that change and end it, ichar and
// the cursor.
#include "tests/runtime/msgbox/msgbox_fixture.h"

#include <string>

using namespace testing_support;
using namespace msgbox_test;

namespace {

using InputYesno = BoxTest;

TEST_F(InputYesno, ShowsTheValueAndSpaceFlipsIt)
{
    int h = 0;
    ncreate_w(5, 10, 4, 30, &h);
    type("<Space>");
    until_script_ends([] { input_yesno(2, 5, BOLD, -1, 1, 0); });
    // Space was typed after YES was shown; NO is shown now, padded to 3.
    EXPECT_EQ(screen_text(6, 14, 4), "NO  ");
    EXPECT_EQ(screen_attr(6, 14), 0x1F);
    EXPECT_EQ(screen_attr(6, 16), 0x1F);
    EXPECT_EQ(platform::video().cursor_row, 5);
    EXPECT_EQ(platform::video().cursor_col, 13);
    EXPECT_EQ(platform::video().cursor_shape, 0x010D);   // on while editing
}

TEST_F(InputYesno, KeysThatEndItAndTheValueTheyLeave)
{
    struct yesno_case {
        const char *keys;
        int value;
        int result;
        int ichar_after;
    };
    const yesno_case cases[] = {
        {"y", 0, 1, 'y'},
        {"Y", 0, 1, 'Y'},
        {"n", 1, 0, 'n'},
        {"N", 1, 0, 'N'},
        {"<Enter>", 1, 1, K_CR},
        {"<Space><Enter>", 1, 0, K_CR},
        {"<Space><Space><Enter>", 0, 0, K_CR},
        {"<F1>x<Up><Tab>", 1, 1, K_TAB},          // Tab is in the list, Up is not
        {"<Space><PgDn>", 0, 1, K_PGDN},
        {"<Space>y", 1, 1, 'y'},
    };
    for (const auto &c : cases) {
        type(c.keys);
        EXPECT_EQ(input_yesno(3, 3, NORMAL, 7, c.value, K_TAB, K_PGDN, 0), c.result) << c.keys;
        EXPECT_EQ(ichar, c.ichar_after) << c.keys;
    }
    refresh_w();
    EXPECT_EQ(screen_text(3, 3, 3), "YES");
}

TEST_F(InputYesno, YesLeavesTheWordAndTheCursorModeAsBefore)
{
    cursor(OFF);
    type("n");
    EXPECT_EQ(input_yesno(3, 3, NORMAL, -1, 1, 0), 0);
    EXPECT_EQ(cursor(1), OFF);   // it was restored to off
    refresh_w();
    EXPECT_EQ(screen_text(3, 3, 3), "NO ");
}

}
