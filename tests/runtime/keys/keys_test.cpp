// Keystrokes as the BIOS gives them become the library's key codes.
#include "tests/support/screen_fixture.h"
#include "runtime/window/window_state.h"

#include <string>

using namespace testing_support;

namespace {

// The tests follow a keystroke from the BIOS pair of scan code and character, through map_key, to
// the code that inchar or poll_key hands to the program. The first group calls map_key and
// key_name directly, and both depend on the table that init_video fills. The later ones queue keys
// with type or push_key and read them back. The last group covers the box that Ctrl-C opens inside
// inchar, which takes its own keys from the same script and must leave the current window as it
// found it.
struct pair_case { int scan, ch, code; };

using MapKey = ScreenTest;

// The key table: scan code and character to key code.
TEST_F(MapKey, BiosPairsGiveTheirKeyCodes)
{
    // Where both are given, the character decides: 9 is Tab even with scan code 0x17. Control
    // characters without a key of their own become 356 plus their value, so 1 gives 357 and 26
    // gives 382. Characters from 0x80 come out as signed bytes: 0xE9 is 233 - 256 = -23. A scan
    // code that is not known, with character 0, gives 0.
    const pair_case cases[] = {
        {0x1E, 'a', 'a'},     {0x1C, 13, K_CR},     {0x01, 27, K_ESC},   {0x0E, 8, K_BS},
        {0x0F, 9, K_TAB},     {0x0F, 0, K_TAB},     {0x17, 9, K_TAB},    {0x32, 13, K_CR},
        {0x24, 10, K_CR},     {0x23, 8, K_BS},      {0x0E, 127, 127},    {0x53, 0, K_DEL},
        {0x3B, 0, K_F1},      {0x44, 0, K_F10},     {0x85, 0, 282},      {0x86, 0, 283},
        {0x10, 0, 328},       {0x1E, 0, 312},       {0x2C, 0, 337},      {0x67, 0, 311},
        {0x77, 0, 354},       {0x75, 0, 353},       {0x73, 0, K_CLEFT},  {0x84, 0, K_CPGUP},
        {0x78, 0, 338},       {0x81, 0, 347},       {0x83, 0, 349},      {0x1E, 1, 357},
        {0x2C, 26, 382},      {0x00, 0xE9, -23},    {0x2B, 0x1C, 28},    {0x98, 0, 0},
        {0x48, 0, K_UP},      {0x51, 0, K_PGDN},    {0x68, 0, 292},      {0x5E, 0, 302},
    };
    for (const auto &c : cases) EXPECT_EQ(map_key(c.scan, c.ch), c.code) << std::hex << c.scan << " " << c.ch;
}

TEST_F(MapKey, TranslationTableRedirectsNamedKeysAndTheirNames)
{
    init_video();
    EXPECT_STREQ(key_name(K_PGDN), "PgDn");
    EXPECT_STREQ(key_name(32), "Space");
    EXPECT_STREQ(key_name(K_ESC), "Esc");
    EXPECT_STREQ(key_name(M_RELEASE), "M_Release");
    EXPECT_STREQ(key_name(M_MENU), "");
    EXPECT_STREQ(key_name('a'), "");
    ttykeys[15] = K_F1;   // PgDn now gives F1's code
    EXPECT_EQ(map_key(0x51, 0), K_F1);
    // The name is looked up by the code now in the table, so F1's code finds the PgDn entry.
    EXPECT_STREQ(key_name(K_F1), "PgDn");
    // Filling the table again undoes the change, which would otherwise reach later lookups.
    init_video();
    EXPECT_EQ(map_key(0x51, 0), K_PGDN);
}

using Inchar = ScreenTest;

TEST_F(Inchar, ScriptedKeysArriveAsKeyCodes)
{
    type("a<Enter><S-Tab><Tab><C-Home><A-q><C-F10><F12><C-a>é~");
    // S-Tab and Tab share one code. The é is character 130 in code page 437, which as a signed
    // byte is 130 - 256 = -126.
    const int want[] = {'a', K_CR, K_TAB, K_TAB, 354, 328, 311, 283, 357, -126, '~'};
    for (int w : want) EXPECT_EQ(inchar(), w);
}

TEST_F(Inchar, PushedKeysComeFirstWithoutARefresh)
{
    xdisp_w(1, 1, BOLD, "drawn");
    push_key(K_F3);
    push_key('x');
    type("y");
    EXPECT_EQ(inchar(), K_F3);
    // Both pushed keys are returned before the script is read, in the order they were pushed. The
    // drawn text appears once inchar has to go to the script for y.
    EXPECT_EQ(screen_text(1, 1, 5), "     ");
    EXPECT_EQ(inchar(), 'x');
    EXPECT_EQ(inchar(), 'y');
    EXPECT_EQ(screen_text(1, 1, 5), "drawn");
}

TEST_F(Inchar, PollKeyDoesNotWait)
{
    EXPECT_EQ(poll_key(), 0);
    type("k");
    EXPECT_EQ(poll_key(), 'k');
}

TEST_F(Inchar, CursorModeIsSetOnlyWhenItChanges)
{
    // The return value is the mode before the call, hence 0, then 1, then 1.
    EXPECT_EQ(cursor(1), 0);
    EXPECT_EQ(cursor(1), 1);
    EXPECT_EQ(cursor(OFF), 1);
}

TEST_F(Inchar, DisplayUsesTwentyFourRowsOfEighty)
{
    EXPECT_EQ(w_nrows, 24);
    EXPECT_EQ(w_ncols, 80);
    EXPECT_EQ(xmonitor, 1);
    EXPECT_EQ(colour[NORMAL], 0x17);
}

TEST(Monochrome, MonochromeDisplayTakesTheMonoMap)
{
    start_headless("", true, false);
    EXPECT_EQ(xmonitor, 0);
    EXPECT_EQ(colour[REVVID], 0x70);
    swap_colour();
    EXPECT_EQ(colour[REVVID], 0x30);
    // A second swap puts the maps back, since they outlive this test.
    swap_colour();
    stop_headless();
}

class QuitBox : public ScreenTest {};

TEST_F(QuitBox, CtrlCOpensTheBoxAndAnyKeyButLowerQContinues)
{
    int h = 0;
    ncreate_w(5, 5, 3, 10, &h);
    // Capital Q closes the first box. The box opened by the next Ctrl-C takes up the second Ctrl-C
    // and x, so z is the first key the program sees.
    type("<C-c>Q<C-c><C-c>xz");
    const int k = inchar();
    EXPECT_EQ(k, 'z');
    // The box is gone from the screen and the program's window is current again.
    refresh_w();
    EXPECT_EQ(screen_text(21, 2, 8), "        ");
    EXPECT_EQ(wexlo::find_w(&h), wexlo::current_w);
}

TEST_F(QuitBox, BoxShowsQuitAndContinueAtRowTwenty)
{
    type("<C-c>");
    try {
        // The script runs out while the box waits for its answer, and the exception leaves the box
        // on the screen to be read.
        inchar();
    } catch (const script_used_up &) {
    }
    EXPECT_EQ(screen_text(20, 1, 10), "┌────────┐");
    EXPECT_EQ(screen_text(21, 2, 8), "  Quit  ");
    EXPECT_EQ(screen_text(22, 2, 8), "Continue");
    EXPECT_EQ(screen_attr(21, 4), 0x1F);
    EXPECT_EQ(screen_attr(20, 1), 0x30);
}

TEST_F(QuitBox, BoxMakesTheWindowThatWasCurrentCurrentAgain)
{
    int low = 0, high = 0;
    ncreate_w(2, 2, 3, 10, &low);
    ncreate_w(8, 8, 3, 10, &high);
    // The older window is selected on purpose: going back to the one created last would pick the
    // wrong one.
    sel_w(&low);
    type("<C-c><Enter>k");
    EXPECT_EQ(inchar(), 'k');
    EXPECT_EQ(wexlo::current_w, wexlo::find_w(&low));
}

TEST_F(QuitBox, LowerQEndsTheProgramWithStatusOne)
{
    type("<C-c>q");
    // The exit happens in a child process, so the test run itself goes on.
    EXPECT_EXIT(inchar(), testing::ExitedWithCode(1), "");
}

}
