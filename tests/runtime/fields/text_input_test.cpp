// The line editor: keys typed into a field, the screen row while editing and
// after, the buffer's bytes and the key that ended it.
#include "tests/runtime/fields/field_fixture.h"
#include "runtime/platform/bios_video.h"
#include "runtime/fields/field_view.h"

#include <string>

using namespace testing_support;
using namespace fields_test;

namespace {

using TextInput = FieldTest;

// One run of the editor: the field's picture and starting value, the keys, and three results that
// can differ from one another. In ZZ9 the keys 12 and Enter end with K_CR, store "12" and show "
// 12".
struct typing_case {
    const char *what, *picture;
    int type, len, flags;
    const char *before, *keys;
    int ends_with;
    // The first is the raw value in the buffer, without literals or padding; the second is the
    // whole row of the picture, so its trailing blanks count.
    const char *after, *shown_after;
};

TEST_F(TextInput, TypedKeysGiveTheValueTheEndingKeyAndTheRowShown)
{
    // Some rows depend on a hidden leading zero. With 05 in the buffer the field looks empty:
    // Enter alone brings 05 back, typing 7 replaces all of it, and deleting that 7 leaves nothing,
    // which is stored as 0. The point key moves to the decimals instead of cutting the number:
    // from the start of 123, ".4" gives 123.4, and from the start of 1.5, ".7" keeps the 1 and
    // overwrites the 5.
    const typing_case cases[] = {
        // numbers
        {"digits", "ZZ9", F_NUMERIC, 3, 0, "", "12<Enter>", K_CR, "12", " 12"},
        {"left empty becomes 0", "ZZ9", F_NUMERIC, 3, 0, "", "<Enter>", K_CR, "0", "  0"},
        {"hidden 0 comes back", "999", F_NUMERIC, 3, 0, "0", "<Enter>", K_CR, "0", "000"},
        {"hidden 0 keeps the rest", "ZZ9", F_NUMERIC, 3, 0, "05", "<Enter>", K_CR, "05", " 05"},
        {"typed over a hidden 0", "ZZ9", F_NUMERIC, 3, 0, "05", "7<Enter>", K_CR, "7", "  7"},
        {"emptied after typing", "ZZ9", F_NUMERIC, 3, 0, "05", "7<BS><Enter>", K_CR, "0", "  0"},
        {"cut at a blank", "ZZ9", F_NUMERIC, 3, 0, "4 9", "<Enter>", K_CR, "4", "  4"},
        {"last position ends it", "ZZ9", F_NUMERIC, 3, 0, "", "123", '3', "123", "123"},
        {"letters refused", "ZZ9", F_NUMERIC, 3, 0, "", "1a2<Enter>", K_CR, "12", " 12"},
        {"point jumps", "999.99", F_NUMERIC, 6, 0, "", "12.5<Enter>", K_CR, "12.5", "012.50"},
        {"point from the middle", "999.99", F_NUMERIC, 6, 0, "123", "<Home>.4<Enter>", K_CR, "123.4", "123.40"},
        {"point typed over", "999.99", F_NUMERIC, 6, 0, "1.5", "<Home>.7<Enter>", K_CR, "1.7", "001.70"},
        {"deleting the point", "999.99", F_NUMERIC, 6, 0x01, "12.5", "<Right><Right><Del>7<Enter>", K_CR, "127", "127.00"},
        {"digit refused at the point", "999.99", F_NUMERIC, 6, 0, "", "1234<Enter>", K_CR, "123", "123.00"},
        {"fraction fills", "ZZ9.99", F_NUMERIC, 6, 0, "", "1.25", '5', "1.25", "  1.25"},
        {"sign in parentheses", "(ZZ9.99)", F_NUMERIC, 6, 0, "", "-12.5<Enter>", K_CR, "-12.5", "( 12.50)"},
        {"negative kept", "(999.99)", F_NUMERIC, 6, 0, "-12.50", "<Enter>", K_CR, "-12.50", "(012.50)"},
        {"sign toggled off", "(999.99)", F_NUMERIC, 6, 0, "-12.50", "-<Enter>", K_CR, "12.50", " 012.50 "},
        {"minus refused without sign", "ZZ9", F_NUMERIC, 3, 0, "", "-4<Enter>", K_CR, "4", "  4"},
        {"trailing sign", "ZZ9-", F_NUMERIC, 3, 0, "", "8--<Enter>", K_CR, "8", "  8 "},
        {"stay when full", "ZZ", F_NUMERIC, 2, CONFIRM_NEEDED | NO_BLANK, "", "12<Enter>", K_CR, "12", "12"},
        {"second digit ends", "ZZ", F_NUMERIC, 2, NO_BLANK, "", "12", '2', "12", "12"},
        // text
        {"name", "Cccccccc", 0, 8, 0, "", "Ab1<Enter>", K_CR, "ab1", "ab1     "},
        {"name starts with a letter", "Cccccccc", 0, 8, 0, "", "1a<Enter>", K_CR, "a", "a       "},
        {"hidden entry", "!!!!", 0, 4, 0x01, "", "ab<Enter>", K_CR, "ab", "**  "},
        {"blank refused in hidden", "!!!!", 0, 4, 0x01, "", " x<Enter>", K_CR, "x", "*   "},
        {"upper case", "XXXX", 0, 4, 0, "", "abcd", 'd', "ABCD", "ABCD"},
        {"literals skipped", "XXX-XXX", 0, 6, 0, "", "abc1<Enter>", K_CR, "ABC1", "ABC-1  "},
        {"dollar literal first", "$999", 0, 4, 0, "", "4<Enter>", K_CR, "4", "$4  "},
        {"caret literals", "^AB^xx", 0, 6, 0, "", "zy", 'y', "zy", "ABzy"},
        {"run count", "x(3)", 0, 3, 0, "", "abc", 'c', "abc", "abc"},
        {"fifth replaces fourth", "XXXX", 0, 4, 0x41, "", "abcde<Enter>", K_CR, "ABCE", "ABCE"},
        {"full ends on a key", "XXXX", 0, 4, 0x09, "", "abcde", 'e', "ABCD", "ABCD"},
        {"past the end is Enter", "XXXX", 0, 4, 0, "ABCD", "<End>e", K_CR, "ABCD", "ABCD"},
        {"overwrite", "XXXXXX", 0, 6, 0x01, "ACD", "<Right>b<Enter>", K_CR, "ABD", "ABD   "},
        {"insert", "XXXXXX", 0, 6, 0x01, "ACD", "<Right><Ins>b<Enter>", K_CR, "ABCD", "ABCD  "},
        {"insert at the limit overwrites", "XXX", 0, 3, 0x01, "ACD", "<Right><Ins>b<Enter>", K_CR, "ABD", "ABD"},
        {"delete", "XXXXXX", 0, 6, 0x01, "ABCD", "<Right><Del><Enter>", K_CR, "ACD", "ACD   "},
        {"backspace", "XXXXXX", 0, 6, 0x01, "ABCD", "<End><BS><BS><Enter>", K_CR, "AB", "AB    "},
        {"home and end move", "XXXX", 0, 4, 0x01, "AB", "<End>c<Home>d<Enter>", K_CR, "DBC", "DBC "},
        {"date", "YY/MM/DD", F_DATE, 6, 0, "", "261227", '7', "261227", "26/12/27"},
        {"date digits only", "YY/MM/DD", F_DATE, 6, 0, "", "2a6<Enter>", K_CR, "26", "26/MM/DD"},
        {"I stores low bytes", "III", 0, 3, 0x01, "", "a<F11><Enter>", K_CR, "a\x1A", "a\u2192 "},
        // exit keys
        {"left at the start", "XXXX", 0, 4, 0, "AB", "<Left>", K_LEFT, "AB", "AB  "},
        {"backspace at the start", "XXXX", 0, 4, 0, "AB", "<BS>", K_BS, "AB", "AB  "},
        {"left moves back first", "XXXX", 0, 4, 0, "AB", "<Right><Left><Left>", K_LEFT, "AB", "AB  "},
        {"right past the value", "XXXX", 0, 4, 0, "AB", "<Right><Right><Right>", K_RIGHT, "AB", "AB  "},
        {"up", "XXXX", 0, 4, 0, "AB", "c<Up>", K_UP, "CB", "CB  "},
        {"tab", "XXXX", 0, 4, 0, "", "<Tab>", K_TAB, "", "    "},
        {"escape", "XXXX", 0, 4, 0, "", "q<Esc>", K_ESC, "Q", "Q   "},
        {"page down", "ZZ9", F_NUMERIC, 3, 0, "", "<PgDn>", K_PGDN, "0", "  0"},
        {"F2", "XXXX", 0, 4, 0, "", "<F2>", K_F2, "", "    "},
        {"home leaves", "XXXX", 0, 4, 0x20, "AB", "<Right><Home>", K_HOME, "AB", "AB  "},
        {"end leaves", "XXXX", 0, 4, 0x20, "AB", "<End>", K_END, "AB", "AB  "},
    };
    // In the text rows a full field behaves in different ways. With flags 0 the character that
    // fills XXXX ends it and is returned. With 0x41 the field stays open and a fifth character
    // replaces the fourth, so abcde gives ABCE. With 0x09 the fifth key ends the field, is
    // returned, and is not stored. Insert mode never lengthens a value past the field: b typed
    // into ACD with three positions gives ABD, as if overwriting.
    for (const auto &c : cases) {
        // A new screen per row keeps cells drawn by a wider picture, or keys an earlier row left
        // unread, from reaching the next one.
        stop_headless();
        start_headless();
        // Insert mode and the sign live in this shared state. Without the reset a row that presses
        // Ins would leave the following rows inserting instead of overwriting.
        fields::engine() = {};
        test_field t(c.picture, c.type, c.len, c.before, c.flags);
        type(c.keys);
        EXPECT_EQ(text_input(&t.f), c.ends_with) << c.what;
        EXPECT_EQ(t.value(), c.after) << c.what;
        refresh_w();
        // The width comes from the formatted text because flen leaves out literals: XXX-XXX has
        // length 6 but 7 cells to compare.
        const int width = static_cast<int>(std::string(fmt_text(&t.f)).size());
        EXPECT_EQ(shown(width), c.shown_after) << c.what;
        // Leaving the field redraws it in its second attribute over the full width, blanks and
        // literals included; a cell still in the editing attribute would mean a partial redraw.
        for (int i = 0; i < width; ++i)
            EXPECT_EQ(screen_attr(field_row, field_col + i), shown_bold) << c.what << " cell " << i;
    }
}

// The row as it stands in mid-edit, when the value is not yet aligned as it will be on leaving.
struct editing_case {
    const char *picture;
    int type, len;
    const char *keys, *shown;
    int cursor_col;   // window column of the cursor
};

TEST_F(TextInput, WhileEditingTheRowShowsTheValueAndTheCursorSkipsLiterals)
{
    // The field starts at column 10, so the cursor column follows from the cells passed. For
    // $$,$$9.99 and 12, the dollar is at 10, the 1 at 11, the comma at 12 and the 2 at 13, which
    // puts the cursor at 14. After 26 in YY/MM/DD it skips the slash at 12 and waits at 13.
    const editing_case cases[] = {
        {"ZZ9", F_NUMERIC, 3, "5", "5  ", 11},
        {"(ZZ9.99)", F_NUMERIC, 6, "-1", "(1  .  )", 12},
        {"$$,$$9.99", F_NUMERIC, 7, "12", "$1,2$ .  ", 14},
        {"**ZZ9", F_NUMERIC, 4, "", "**** ", 11},
        {"!!!!", 0, 4, "ab", "**  ", 12},
        {"YY/MM/DD", F_DATE, 6, "26", "26/MM/DD", 13},
        {"XXX-XXX", 0, 6, "abcd", "ABC-D  ", 15},
        {"^AB^xx", 0, 6, "", "AB  ", 12},
    };
    for (const auto &c : cases) {
        stop_headless();
        start_headless();
        test_field t(c.picture, c.type, c.len);
        type(c.keys);
        // With no key left to read, the editor is broken off by an exception and does not come to
        // its closing redraw, so the screen keeps the editing state.
        until_script_ends([&] { text_input(&t.f); });
        const int width = static_cast<int>(std::string(c.shown).size());
        EXPECT_EQ(shown(width), c.shown) << c.picture;
        for (int i = 0; i < width; ++i)
            EXPECT_EQ(screen_attr(field_row, field_col + i), shown_revvid) << c.picture << " cell " << i;
        EXPECT_EQ(platform::video().cursor_col, c.cursor_col - 1) << c.picture;
    }
}

TEST_F(TextInput, WhileEditingTheValueIsLeftAlignedInTheEditingAttribute)
{
    test_field t("999", F_NUMERIC, 3);
    type("5");
    until_script_ends([&] { text_input(&t.f); });
    EXPECT_EQ(shown(3), "5  ");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screen_attr(field_row, field_col + i), shown_revvid);
    // The bytes behind the digit have to be NUL, not blanks, since blanks would become part of the
    // value.
    EXPECT_EQ(t.bytes(4), std::string("5\0\0\0", 4));
    // fpos counts value positions from 0, so after one digit it names the second position.
    EXPECT_EQ(t.f.fpos, 1);
    EXPECT_EQ(platform::video().cursor_row, field_row - 1);
    EXPECT_EQ(platform::video().cursor_col, field_col);   // under the second position
}

TEST_F(TextInput, ZeroShowsEmptyWhileEditing)
{
    test_field t("ZZ9", F_NUMERIC, 3, "0");
    until_script_ends([&] { text_input(&t.f); });
    EXPECT_EQ(shown(3), "   ");
    // The zero is taken out of the buffer itself and not merely hidden on the screen, so the first
    // digit typed starts a new number. On leaving, an empty number becomes 0 again.
    EXPECT_EQ(t.bytes(2), std::string("\0\0", 2));
}

TEST_F(TextInput, NumberBeforeItsPointShowsNoOverflowMark)
{
    test_field t("999.99", F_NUMERIC, 6);
    type("12");
    until_script_ends([&] { text_input(&t.f); });
    // Until the point is typed the digits stay at the left and the picture's own point shows in
    // its place. The gap between them is not an overflow, so no "?" may appear.
    EXPECT_EQ(shown(6), "12 .  ");
    EXPECT_EQ(platform::video().cursor_col, field_col + 1);
}

TEST_F(TextInput, PointAlignsTheIntegerPartWhileEditing)
{
    test_field t("999.99", F_NUMERIC, 6);
    type("12.");
    until_script_ends([&] { text_input(&t.f); });
    // Typing the point fixes the integer part, which now moves right against it: "12 " turns into
    // " 12". The buffer holds just the typed "12." without the padding.
    EXPECT_EQ(shown(6), " 12.  ");
    EXPECT_EQ(t.value(), "12.");
    EXPECT_EQ(platform::video().cursor_col, field_col + 3);   // on the first decimal
}

TEST_F(TextInput, SignShowsWhileEditingAndTheValueHoldsNoMinusMeanwhile)
{
    test_field t("(999.99)", F_NUMERIC, 6, "-12.50");
    until_script_ends([&] { text_input(&t.f); });
    // The parentheses come from the sign, which the editor keeps apart from the digits.
    EXPECT_EQ(shown(8), "( 12.50)");
    EXPECT_EQ(t.value(), "-12.50");   // the buffer is not rewritten until something changes
    stop_headless();
    start_headless();
    fields::engine() = {};
    test_field u("(999.99)", F_NUMERIC, 6, "-12.50");
    // The minus key switches the sign, so on a negative number it takes the parentheses away.
    // Their two cells turn blank and the digits do not shift.
    type("-");
    until_script_ends([&] { text_input(&u.f); });
    EXPECT_EQ(shown(8), "  12.50 ");
}

TEST_F(TextInput, CursorShapeFollowsInsertModeWhichOutlivesTheField)
{
    test_field t("XXXX", 0, 4, "AC");
    until_script_ends([&] { text_input(&t.f); });
    EXPECT_EQ(platform::video().cursor_shape, 0x0607);   // underline: overwrite

    // The engine state is deliberately left alone between these fields, unlike in the tables
    // above: only the screen is new, so insert mode can be seen to carry over.
    stop_headless();
    start_headless();
    test_field u("XXXX", 0, 4, "AC");
    // In overwrite mode "b" would have replaced the C; inserted in front of it, it gives ABC.
    type("<Right><Ins>b<Enter>");
    EXPECT_EQ(text_input(&u.f), K_CR);
    EXPECT_EQ(u.value(), "ABC");

    stop_headless();
    start_headless();
    test_field v("XXXX", 0, 4, "AC");
    type("<Right>");
    until_script_ends([&] { text_input(&v.f); });
    EXPECT_EQ(platform::video().cursor_shape, 0x0106);   // block: insert, still

    stop_headless();
    start_headless();
    test_field w("XXXX", 0, 4, "AC");
    // No Ins is pressed here, and yet D goes in before the C. Had the mode been reset with the new
    // field, the value would be AD.
    type("<Right>d<Enter>");
    EXPECT_EQ(text_input(&w.f), K_CR);
    EXPECT_EQ(w.value(), "ADC");
}

TEST_F(TextInput, CursorIsShownWhileEditingAndItsModeRestoredAfter)
{
    // The caller's hidden cursor must come back: the editor turns it on for typing, and a screen
    // without fields would otherwise keep it.
    cursor(0);
    test_field t("XXXX", 0, 4);
    type("<Enter>");
    EXPECT_EQ(text_input(&t.f), K_CR);
    EXPECT_EQ(platform::video().cursor_shape, 0x2000);   // hidden again
}

TEST_F(TextInput, RefusedKeyOnAFullFieldThatStaysShowsTheMessage)
{
    test_field t("9999", 0, 4, "", 0x41);
    // Four digits fill the field, which stays open, and the x is refused by a position that takes
    // only digits. The message then waits for a key, so the script runs out with the box still on
    // the screen.
    type("1234x");
    until_script_ends([&] { text_input(&t.f); });
    bool found = false;
    // Every text row is searched, so the test does not depend on where the box is placed.
    for (int r = 1; r <= 24; ++r)
        if (screen_row(r).find("Invalid data entry - Please retry") != std::string::npos) found = true;
    EXPECT_TRUE(found);
    EXPECT_EQ(t.value(), "1234");
}

TEST_F(TextInput, RefusedKeyOnAFullFieldLeavesTheCursorPastTheEnd)
{
    test_field t("9999", 0, 4, "", 0x41);
    // The first Enter is used up by the box and does not end the field. The 5 then replaces the
    // last digit, as an extra character on a full field does, and 1234 becomes 1235.
    type("1234x<Enter>5<Enter>");   // Enter closes the message box
    EXPECT_EQ(text_input(&t.f), K_CR);
    EXPECT_EQ(t.value(), "1235");
}

TEST_F(TextInput, IPositionNeverStoresAZeroByte)
{
    test_field t("IIII", 0, 4, "", 0x01);
    push_key(0x200);
    push_key(0);
    push_key('a');
    push_key(K_CR);
    EXPECT_EQ(text_input(&t.f), K_CR);
    EXPECT_EQ(t.value(), "a");
}

TEST_F(TextInput, ValueLongerThanThePictureIsKeptWhenNotEdited)
{
    // Seven characters meet a picture of three. Passing through with Enter must not cut data the
    // user could not even see.
    test_field t("XXX", 0, 3, "ABCDEFG");
    type("<Enter>");
    EXPECT_EQ(text_input(&t.f), K_CR);
    EXPECT_EQ(t.value(), "ABCDEFG");
}

TEST_F(TextInput, NegativeNumberAlwaysHasRoomForItsSign)
{
    // flen 2 and one dash: the buffer holds three characters and the NUL, so
    // two digits fill the field and the "-" still fits when it comes back.
    test_field t("-ZZZZZ", F_NUMERIC, 2);
    // The minus sets the sign without taking a position, so the 2 is the second digit, fills the
    // field and ends it.
    type("-12");
    EXPECT_EQ(text_input(&t.f), '2');
    EXPECT_EQ(t.value(), "-12");
    // The fourth byte shows that the terminator still follows after the sign has been put in front
    // of the digits.
    EXPECT_EQ(t.bytes(4), std::string("-12\0", 4));
}

using FieldMouse = FieldTest;

TEST_F(FieldMouse, PressOnTheFieldWalksTheCursorThere)
{
    test_field t("XXXXXXXX", 0, 8, "ABCDEF", 0x01);
    // In overwrite mode each click is followed by one letter: x over the D gives ABCXEF, y over
    // the B gives AYCXEF. Column 17 would be the eighth position, but only six characters exist,
    // so z is appended directly behind the F and leaves no gap.
    type("<Click 5 13>x<Click 5 11>y<Click 5 17>z<Enter>");
    EXPECT_EQ(text_input(&t.f), K_CR);
    // Column 13 is position 4, 11 position 2; a press past the value goes to its end.
    EXPECT_EQ(t.value(), "AYCXEFZ");
}

TEST_F(FieldMouse, KeyLineZoneActsAsItsKey)
{
    keys_w(K_F2, "Save", K_ESC, "Exit", 0);
    test_field t("XXXX", 0, 4);
    type("a<Click 24 3>");
    EXPECT_EQ(text_input(&t.f), K_F2);
    EXPECT_EQ(t.value(), "A");
}

TEST_F(FieldMouse, InputZoneCoversTheFieldOnlyWhileItIsEdited)
{
    test_field t("XXXX", 0, 4);
    // The exception leaves the editor before it can remove its mouse zone, which is what allows
    // the zone to be examined here.
    until_script_ends([&] { text_input(&t.f); });
    int value = -1;
    mouse_row = field_row;
    // Four cells from column 10 reach to 13, the last one that counts; 14 is already outside.
    mouse_col = field_col + 3;
    EXPECT_EQ(mouse_click(&value, M_PRESS), 1);
    mouse_col = field_col + 4;
    EXPECT_EQ(mouse_click(&value, M_PRESS), 0);
    // Clears the zone left by the interrupted run. Otherwise it would still answer in the last
    // check, whatever the completed run did with its own.
    mouse_delete_level(0);

    type("<Enter>");
    text_input(&t.f);
    mouse_col = field_col;
    EXPECT_EQ(mouse_click(&value, M_PRESS), 0);
}

}

// Held to fewer cells than its picture, a field shows the part of the value
// under the cursor and leaves the cells after it alone; ended, it shows its start.
TEST_F(TextInput, ALongValueScrollsInsideTheCellsItIsGiven)
{
    // The view moves only as far as the cursor needs. After abcdef the cursor stands behind the f,
    // so four cells show "def " with the cursor on the last one. From the start, four steps right
    // reach the e, one cell too far, and the view shifts by one to bcde.
    const struct {
        const char *keys, *editing;
        int cursor_col;   // window column of the cursor
        const char *after;
    } cases[] = {
        {"abcdef", "def ", 13, "abcd"},
        {"abcdef<Home>", "abcd", 10, "abcd"},
        {"abcdef<Home><Right><Right><Right><Right>", "bcde", 13, "abcd"},
        {"ab", "ab  ", 12, "ab  "},
    };
    // Set once before the loop: restarting the screen for each case must not lift the limit.
    const fields::view_limit four(4);
    for (const auto &c : cases) {
        stop_headless();
        start_headless();
        // A mark in the first cell after the view; a field drawn at its full width of ten would
        // wipe it out.
        disp_w(field_row, field_col + 4, NORMAL, "|");
        test_field t("xxxxxxxxxx", 0, 10);
        type(c.keys);
        until_script_ends([&] { text_input(&t.f); });
        EXPECT_EQ(shown(5), std::string(c.editing) + "|") << c.keys;
        EXPECT_EQ(platform::video().cursor_col, c.cursor_col - 1) << c.keys;
        // Drawing the field afterwards must not reuse the scrolled position: it starts again from
        // the first character.
        disp_field(&t.f, NORMAL);
        refresh_w();
        EXPECT_EQ(shown(5), std::string(c.after) + "|") << c.keys;
    }
}

// Without a narrower view a full field keeps its whole picture on the screen,
// the cursor waiting past its end.
TEST_F(TextInput, AFullFieldShowsItsWholePicture)
{
    test_field t("XXXX", 0, 4, "", 0x01);
    type("abcd");
    until_script_ends([&] { text_input(&t.f); });
    // The fifth cell is read too, to show that nothing is written behind the picture.
    EXPECT_EQ(shown(5), "ABCD ");
    // Counted from 0 this is window column 14, one past the last cell at 13. If a full field made
    // room for the cursor by scrolling, the A would be lost.
    EXPECT_EQ(platform::video().cursor_col, field_col + 3);
}
