// input_wx: the hooks around a field, the keys that end it, and Esc giving the
// entry value back.
#include "tests/runtime/fields/field_fixture.h"

#include <string>
#include <vector>

using namespace testing_support;
using namespace fields_test;

namespace {

// What the hooks saw, in order.
std::vector<std::string> calls;
int refusals = 0;             // fvalid refuses this many times first
// Taken and cleared by the first validation, so that field runs once even if fvalid is called
// again.
FIELD *nested = nullptr;      // a field that fvalid runs
// The key as fpost found it, which shows whether input_wx set ichar before that hook or only on
// return.
int ichar_in_fpost = 0;

int pre_yes(FIELD *) { calls.push_back("pre"); return 1; }
int pre_no(FIELD *) { calls.push_back("pre"); return 0; }
// The value and key are logged before anything else, so the entry tells what input_wx handed over
// and not what a nested field left in ichar. The nested field runs next, and the refusal is
// decided last.
int valid(FIELD *f)
{
    calls.push_back("valid " + std::string(f->fbuff) + " " + std::to_string(ichar));
    if (nested != nullptr) {
        FIELD *other = nested;
        // Cleared before the call: a nested field with this same hook would otherwise start itself
        // again without end.
        nested = nullptr;
        input_wx(other, 0);
    }
    if (refusals > 0) {
        --refusals;
        return 0;
    }
    return 1;
}
void post(FIELD *f)
{
    calls.push_back("post " + std::string(f->fbuff));
    ichar_in_fpost = ichar;
}
// Wraps the real editor so that every entry into the field leaves an "input" in the log; two of
// them mean the user was sent back.
int counting_input(FIELD *f)
{
    calls.push_back("input");
    return text_input(f);
}

class InputWx : public FieldTest {
protected:
    // The hooks are plain functions and can only report through globals, which would carry over
    // from one test to the next unless reset.
    void SetUp() override
    {
        FieldTest::SetUp();
        calls.clear();
        refusals = 0;
        nested = nullptr;
        ichar_in_fpost = 0;
    }
    static void hooks(test_field &t)
    {
        t.f.fpre = pre_yes;
        t.f.finput = counting_input;
        t.f.fvalid = valid;
        t.f.fpost = post;
    }
};

TEST_F(InputWx, EnterRunsTheHooksInOrderAndSetsIchar)
{
    test_field t("XXXX", 0, 4, "", 0x01);
    hooks(t);
    type("ab<Enter>");
    EXPECT_EQ(input_wx(&t.f, 0), K_CR);
    EXPECT_EQ(ichar, K_CR);
    // K_CR is 257, so this entry also proves that ichar is set before fvalid runs. The X positions
    // turned "ab" into AB.
    EXPECT_EQ(calls, (std::vector<std::string>{"pre", "input", "valid AB 257", "post AB"}));
    EXPECT_EQ(ichar_in_fpost, K_CR);
}

TEST_F(InputWx, RefusedValueSendsTheUserBackIntoTheField)
{
    test_field t("XXXX", 0, 4, "", 0x01);
    hooks(t);
    refusals = 1;
    // The second entry begins at the first position, so "b" replaces the refused A. The pre hook
    // is not run again for a retry.
    type("a<Enter>b<Enter>");
    EXPECT_EQ(input_wx(&t.f, 0), K_CR);
    EXPECT_EQ(t.value(), "B");
    EXPECT_EQ(calls, (std::vector<std::string>{"pre", "input", "valid A 257", "input", "valid B 257", "post B"}));
}

TEST_F(InputWx, FilledFieldEndsWithItsLastCharacterWithoutValidation)
{
    test_field t("ZZ9", F_NUMERIC, 3);
    hooks(t);
    type("123");
    // A field that ends by being full returns the character that filled it, not an exit key. That
    // skips fvalid but not fpost, so a check that must see such values cannot rely on fvalid
    // alone.
    EXPECT_EQ(input_wx(&t.f, 0), '3');
    EXPECT_EQ(ichar, '3');
    EXPECT_EQ(calls, (std::vector<std::string>{"pre", "input", "post 123"}));
}

TEST_F(InputWx, ListedKeysEndTheFieldAfterValidationOthersGoBackIn)
{
    test_field t("XXXX", 0, 4, "", 0x01);
    hooks(t);
    type("a<Up>b<Down>");
    // The list of ending keys closes with 0. Up ends the editor but is not listed, so the field is
    // entered again without validation; Down is listed and goes through fvalid as 265.
    EXPECT_EQ(input_wx(&t.f, K_DOWN, K_PGDN, 0), K_DOWN);
    EXPECT_EQ(t.value(), "B");   // the field began again at its first position
    EXPECT_EQ(calls, (std::vector<std::string>{"pre", "input", "input", "valid B 265", "post B"}));
}

TEST_F(InputWx, EscGivesTheEntryValueBackWithoutValidationOrPost)
{
    test_field t("XXXX", 0, 4, "AB");
    hooks(t);
    type("cd<Esc>");
    EXPECT_EQ(input_wx(&t.f, 0), K_ESC);
    EXPECT_EQ(ichar, K_ESC);
    // The typed letters had made the value CD; the third byte shows that the old value came back
    // with its terminator.
    EXPECT_EQ(t.bytes(3), std::string("AB\0", 3));
    EXPECT_EQ(calls, (std::vector<std::string>{"pre", "input"}));
}

TEST_F(InputWx, EscOnAFieldEmptyAtEntryKeepsWhatWasTyped)
{
    test_field t("XXXX", 0, 4);
    type("cd<Esc>");
    // With nothing to give back, Esc leaves the typed text in place, so a caller has to go by the
    // returned key and not by an empty value.
    EXPECT_EQ(input_wx(&t.f, 0), K_ESC);
    EXPECT_EQ(t.value(), "CD");
}

TEST_F(InputWx, EscRestoresThisFieldsValueEvenAfterAHookRanAnotherField)
{
    test_field outer("XXXX", 0, 4, "AB", 0x01), inner("XXXX", 0, 4, "XY", 0x01);
    outer.f.fvalid = valid;
    inner.f.frow = 7;
    // The inner field stores an entry value of its own, XY, while the outer one is still active.
    // If both shared one saved copy, the last Esc would put XY into the outer field instead of AB.
    nested = &inner.f;
    refusals = 1;
    // Enter runs the other field inside fvalid, which refuses; then Esc.
    type("c<Enter>Q<Enter><Esc>");
    EXPECT_EQ(input_wx(&outer.f, 0), K_ESC);
    EXPECT_EQ(outer.value(), "AB");
    EXPECT_EQ(inner.value(), "QY");
}

TEST_F(InputWx, IcharIsThisFieldsKeyAfterAHookRanAnotherField)
{
    test_field outer("XXXX", 0, 4, "", 0x01), inner("XXXX", 0, 4, "", 0x01);
    outer.f.fvalid = valid;
    outer.f.fpost = post;
    inner.f.frow = 7;
    nested = &inner.f;
    // Tab ends the outer field, then Enter ends the inner one and leaves K_CR in ichar. The outer
    // key has to be put back before fpost, or the hook and the caller would both act on Enter.
    type("a<Tab><Enter>");
    EXPECT_EQ(input_wx(&outer.f, K_TAB, 0), K_TAB);
    EXPECT_EQ(ichar_in_fpost, K_TAB);
    EXPECT_EQ(ichar, K_TAB);
}

TEST_F(InputWx, RefusingPreHookSkipsTheFieldWithoutTouchingIchar)
{
    test_field t("XXXX", 0, 4, "AB");
    hooks(t);
    t.f.fpre = pre_no;
    // An arbitrary mark: the result is K_ESC while ichar stays as it was, so here the two disagree
    // and only the result tells that the field was skipped.
    ichar = 1234;
    EXPECT_EQ(input_wx(&t.f, 0), K_ESC);
    EXPECT_EQ(ichar, 1234);
    EXPECT_EQ(calls, (std::vector<std::string>{"pre"}));
}

TEST_F(InputWx, FieldWithoutAnEditorIsShownAndEndsOnTheKeyInIchar)
{
    test_field t("ZZ9", F_NUMERIC, 3, "42");
    // With no editor nothing reads a key, so whatever ichar already holds decides how the field
    // ends; the value is drawn in the editing attribute.
    t.f.finput = nullptr;
    t.f.fpost = post;
    ichar = K_CR;
    EXPECT_EQ(input_wx(&t.f, 0), K_CR);
    refresh_w();
    EXPECT_EQ(shown(3), " 42");
    EXPECT_EQ(screen_attr(field_row, field_col), shown_revvid);
    EXPECT_EQ(calls, (std::vector<std::string>{"post 42"}));

    // A key that does not end it cannot change: the field is shown once.
    calls.clear();
    ichar = 'x';
    // Going back in, as for an unlisted key from an editor, would loop for ever because ichar
    // could never change.
    EXPECT_EQ(input_wx(&t.f, 0), 'x');
    EXPECT_EQ(calls, (std::vector<std::string>{"post 42"}));
}

TEST_F(InputWx, GeneratedMenuSelectionFieldWaitsForEnter)
{
    // As the menu generator writes it: two digits, NO_BLANK | CONFIRM_NEEDED.
    char tmpinput[20] = "";
    char n_input_mask[] = "ZZ";
    FIELD n_input = {1, 20, 1, tmpinput, n_input_mask, 5, 2, F_NUMERIC, NORMAL, NORMAL,
                     NO_BLANK | CONFIRM_NEEDED, nullptr, text_input, nullptr, nullptr};
    // CONFIRM_NEEDED keeps the full field open, so the 3 lands on the last position and 12 becomes
    // 13.
    type("123<Enter>");
    EXPECT_EQ(input_wx(&n_input, K_ESC, 0), K_CR);
    EXPECT_STREQ(tmpinput, "13");   // a third digit replaces the second
    type("<Esc>");
    // This run starts with 13 in the buffer, so Esc has that value to give back.
    EXPECT_EQ(input_wx(&n_input, K_ESC, 0), K_ESC);
    EXPECT_STREQ(tmpinput, "13");
}

}
