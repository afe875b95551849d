// Element type letters: their class, unit size and default mask.
#include "designer/dictionary/type_table.h"
#include "tests/designer/dictionary/dictionary_fixture.h"

#include <string>

namespace {

using namespace designer;

// Pins the lookups by type letter first, both for thirteen listed letters and for letters with no
// entry, then drives check_type on a scripted screen. A text it accepts returns without a message,
// while a refused one shows a message that waits for a key.
TEST(TypeTable, EveryLetterHasItsClassSizeAndMask)
{
    const std::string x80(80, 'x'), a80(80, 'a');
    struct row { char type; char cls; const char *size; std::string mask; };
    const row rows[] = {
        {'A', 'A', "1", x80},         {'B', 'N', "8", "999999999999999999"}, {'C', 'A', "1", a80},
        {'D', 'N', "8", "z,zzz,zz9.99"}, {'E', 'A', "1K", x80},               {'I', 'N', "2", "z9"},
        {'L', 'N', "4", "zz,zz9"},    {'M', 'N', "8", "$,$$$,$$9.99-"},      {'N', 'N', "8", "z,zzz,zz9.99"},
        {'P', 'A', "1", x80},         {'R', 'N', "4", "z,zz9.99"},           {'T', 'D', "6", "MM-DD-YY"},
        {'Y', 'D', "4", "MM-DD-YY"},
    };
    for (const row &r : rows) {
        EXPECT_EQ(type_class(r.type), r.cls) << r.type;
        EXPECT_STREQ(type_size(r.type), r.size) << r.type;
        // This has to be an ASSERT: type_mask may return null, and building a std::string from
        // null on the next line would be undefined behaviour.
        ASSERT_NE(type_mask(r.type), nullptr) << r.type;
        EXPECT_EQ(std::string(type_mask(r.type)), r.mask) << r.type;
    }
}

TEST(TypeTable, ALetterOutsideTheTableIsAlphanumericOfSizeOneWithoutMask)
{
    for (char c : {'Z', 'a', 'S', '\0'}) {
        EXPECT_EQ(type_class(c), 'A');
        EXPECT_STREQ(type_size(c), "1");
        EXPECT_EQ(type_mask(c), nullptr);
    }
}

class CheckType : public DictionaryTest {};

TEST_F(CheckType, EmptyAndKnownTextsPassQuietly)
{
    EXPECT_EQ(check_type(""), 0);
    EXPECT_EQ(check_type("N"), 1);
    EXPECT_EQ(check_type("Dollars"), 1);   // only the first character counts
    EXPECT_FALSE(screen_shows("Invalid Type Specification"));
}

TEST_F(CheckType, LowerCaseAndUnknownLettersAreRefused)
{
    for (const char *t : {"a", "Q"}) {
        // With no key scripted, the wait at the message throws, which leaves the message on screen
        // to be looked at. The second call finds the typed Enter, gets past the message and
        // returns 0.
        EXPECT_THROW(check_type(t), testing_support::script_used_up) << t;
        EXPECT_TRUE(screen_shows("Invalid Type Specification")) << t;
        testing_support::type("<Enter>");
        EXPECT_EQ(check_type(t), 0) << t;
    }
}

}
