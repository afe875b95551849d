// Named keys, modifiers, Alt keys and typed bytes: terminal input -> PC pair.
#include "tests/runtime/platform/key_decoder/decode_helpers.h"

using namespace key_decoder_test;
using platform::decode_input;

namespace {

// An input string and the scan code and character it must yield. A character of 0 marks a key that
// types nothing, apart from Ctrl-@, whose own character is 0.
struct key_case {
    const char *what;
    std::string seq;
    std::uint8_t scan, ch;
};

// The table is built on the first call, and every later call returns the same one.
const platform::key_sequences &defaults()
{
    static const platform::key_sequences s = platform::default_key_sequences();
    return s;
}

// Decodes with final true, so that beginnings such as a lone ESC, ESC [ or ESC O are decided at
// once instead of reported as incomplete. A wrong row does not stop the rows after it.
void expect_pairs(const std::vector<key_case> &cases)
{
    for (const auto &c : cases) {
        const decoded d = decode_input(c.seq, defaults(), true);
        EXPECT_EQ(d.kind, decoded_kind::key) << c.what;
        // Catches a decoder that takes only part of the sequence, for example ESC alone, and would
        // leave the rest to be typed.
        EXPECT_EQ(d.length, c.seq.size()) << c.what;
        EXPECT_EQ(pair_text(d.key), pair_text({c.scan, c.ch})) << c.what;
    }
}

}

TEST(NamedKeys, ArrowsAndEditingKeysInEveryTerminalForm)
{
    // Terminals differ in what they send for one key, and all spellings must meet in one pair:
    // Home arrives as ESC [ H, ESC O H, ESC [ 1 ~ or ESC [ 7 ~ and is always scan 47. Keypad Enter
    // is the one row with a character, because it types a carriage return.
    expect_pairs({
        {"Up CSI", "\x1b[A", 0x48, 0}, {"Up SS3", "\x1bOA", 0x48, 0},
        {"Down", "\x1b[B", 0x50, 0}, {"Right", "\x1b[C", 0x4D, 0}, {"Left", "\x1b[D", 0x4B, 0},
        {"Left SS3", "\x1bOD", 0x4B, 0},
        {"Home CSI H", "\x1b[H", 0x47, 0}, {"End CSI F", "\x1b[F", 0x4F, 0},
        {"Home SS3 H", "\x1bOH", 0x47, 0}, {"End SS3 F", "\x1bOF", 0x4F, 0},
        {"Home 1~", "\x1b[1~", 0x47, 0}, {"End 4~", "\x1b[4~", 0x4F, 0},
        {"Home rxvt 7~", "\x1b[7~", 0x47, 0}, {"End rxvt 8~", "\x1b[8~", 0x4F, 0},
        {"Ins", "\x1b[2~", 0x52, 0}, {"Del", "\x1b[3~", 0x53, 0},
        {"PgUp", "\x1b[5~", 0x49, 0}, {"PgDn", "\x1b[6~", 0x51, 0},
        {"Shift-Tab", "\x1b[Z", 0x0F, 0},
        {"keypad Enter", "\x1bOM", 0x1C, 0x0D},
    });
}

TEST(NamedKeys, FunctionKeysF1ToF12)
{
    // Neither side counts evenly. The numbers before '~' skip 16 and 22, and the scan codes run
    // from 3B to 44 for F1 to F10, then jump to 85 and 86. In the linux forms the second '['
    // belongs to the sequence; taken as its end, it would leave the letter after it to be typed.
    expect_pairs({
        {"F1 SS3", "\x1bOP", 0x3B, 0}, {"F2 SS3", "\x1bOQ", 0x3C, 0},
        {"F3 SS3", "\x1bOR", 0x3D, 0}, {"F4 SS3", "\x1bOS", 0x3E, 0},
        {"F1 11~", "\x1b[11~", 0x3B, 0}, {"F2 12~", "\x1b[12~", 0x3C, 0},
        {"F3 13~", "\x1b[13~", 0x3D, 0}, {"F4 14~", "\x1b[14~", 0x3E, 0},
        {"F5", "\x1b[15~", 0x3F, 0}, {"F6", "\x1b[17~", 0x40, 0}, {"F7", "\x1b[18~", 0x41, 0},
        {"F8", "\x1b[19~", 0x42, 0}, {"F9", "\x1b[20~", 0x43, 0}, {"F10", "\x1b[21~", 0x44, 0},
        {"F11", "\x1b[23~", 0x85, 0}, {"F12", "\x1b[24~", 0x86, 0},
        {"F1 linux", "\x1b[[A", 0x3B, 0}, {"F2 linux", "\x1b[[B", 0x3C, 0},
        {"F3 linux", "\x1b[[C", 0x3D, 0}, {"F4 linux", "\x1b[[D", 0x3E, 0},
        {"F5 linux", "\x1b[[E", 0x3F, 0},
    });
}

TEST(NamedKeys, XtermModifierParameters)
{
    // The modifier parameter is 1 plus a sum of Shift 1, Alt 2 and Ctrl 4, so 5 is Ctrl and 3 is
    // Alt. It comes second, after a 1 in the letter forms and after the key's number in the '~'
    // forms. Function keys count from a base for each modifier: Shift from 54, Ctrl from 5E, Alt
    // from 68, so Ctrl-F4 is 5E + 3 = 61. Shift leaves the Up arrow at its plain 48.
    expect_pairs({
        {"Ctrl-Left", "\x1b[1;5D", 0x73, 0}, {"Ctrl-Right", "\x1b[1;5C", 0x74, 0},
        {"Ctrl-Home", "\x1b[1;5H", 0x77, 0}, {"Ctrl-End", "\x1b[1;5F", 0x75, 0},
        {"Ctrl-PgUp", "\x1b[5;5~", 0x84, 0}, {"Ctrl-PgDn", "\x1b[6;5~", 0x76, 0},
        {"Ctrl-Up", "\x1b[1;5A", 0x8D, 0}, {"Alt-Up", "\x1b[1;3A", 0x98, 0},
        {"Shift-Up", "\x1b[1;2A", 0x48, 0}, {"Ctrl-Del", "\x1b[3;5~", 0x93, 0},
        {"Alt-Ins", "\x1b[2;3~", 0xA2, 0},
        {"Alt-F1", "\x1b[1;3P", 0x68, 0}, {"Shift-F1", "\x1b[1;2P", 0x54, 0},
        {"Ctrl-F4", "\x1b[1;5S", 0x61, 0}, {"Ctrl-F5", "\x1b[15;5~", 0x62, 0},
        {"Ctrl-F10", "\x1b[21;5~", 0x67, 0}, {"Alt-F10", "\x1b[21;3~", 0x71, 0},
        {"Shift-F6", "\x1b[17;2~", 0x59, 0},
        {"Ctrl-F11", "\x1b[23;5~", 0x89, 0}, {"Shift-F12", "\x1b[24;2~", 0x88, 0},
        {"Alt-F2 old SS3 form", "\x1bO3Q", 0x69, 0},
    });
}

// The BIOS lets Alt win over Ctrl over Shift; a combination the PC lacks keeps
// the strongest modifier it has.
TEST(NamedKeys, CombinationsTakeTheStrongestModifier)
{
    // 7 is 1 + 2 + 4, Alt and Ctrl, and gives the Alt pair 9B. 6 is 1 + 1 + 4, Shift and Ctrl, and
    // gives the Ctrl pair 73. 9 is 1 + 8, Meta, which counts as Alt.
    expect_pairs({
        {"Ctrl-Alt-Left", "\x1b[1;7D", 0x9B, 0},
        {"Ctrl-Shift-Left", "\x1b[1;6D", 0x73, 0},
        {"Alt-Shift-F1", "\x1b[1;4P", 0x68, 0},
        {"Ctrl-Shift-F5", "\x1b[15;6~", 0x62, 0},
        {"Meta-Left is Alt-Left", "\x1b[1;9D", 0x9B, 0},
    });
}

TEST(NamedKeys, RxvtForms)
{
    // Here the modifier is the last byte: '$' for Shift, '^' for Ctrl, '@' for both. In standard
    // CSI syntax '$' is an intermediate byte, so it has to be accepted as an end in these forms.
    // Arrows use lower-case letters instead, after ESC O for Ctrl and after ESC [ for Shift. An
    // extra ESC in front means Alt.
    expect_pairs({
        {"Shift-Ins", "\x1b[2$", 0x52, 0}, {"Ctrl-Home", "\x1b[7^", 0x77, 0},
        {"Ctrl-End", "\x1b[8^", 0x75, 0}, {"Ctrl-F10", "\x1b[21^", 0x67, 0},
        {"Ctrl-F1", "\x1b[11^", 0x5E, 0}, {"Shift-F12", "\x1b[24$", 0x88, 0},
        {"Ctrl-Shift-F2", "\x1b[12@", 0x5F, 0},
        {"Ctrl-Left", "\x1bOd", 0x73, 0}, {"Ctrl-Right", "\x1bOc", 0x74, 0},
        {"Shift-Left", "\x1b[d", 0x4B, 0},
        {"Alt-Left as ESC ESC [ D", "\x1b\x1b[D", 0x9B, 0},
        {"Alt-F1 as ESC ESC O P", "\x1b\x1bOP", 0x68, 0},
    });
}

TEST(AltKeys, EscPrefixGivesAltPairs)
{
    // Some literals are split because a hex escape takes in every hex digit that follows: "\x1ba"
    // would be one escape, while "\x1bq" needs no split. Where a key has no Alt pair, the pair it
    // gives without Alt is expected.
    expect_pairs({
        {"Alt-A", "\x1b" "a", 0x1E, 0}, {"Alt-A shifted", "\x1b" "A", 0x1E, 0},
        {"Alt-Q", "\x1bq", 0x10, 0}, {"Alt-Z", "\x1bz", 0x2C, 0},
        {"Alt-1", "\x1b" "1", 0x78, 0}, {"Alt-9", "\x1b" "9", 0x80, 0}, {"Alt-0", "\x1b" "0", 0x81, 0},
        {"Alt--", "\x1b-", 0x82, 0}, {"Alt-=", "\x1b=", 0x83, 0},
        {"Alt-O", "\x1bO", 0x18, 0}, {"Alt-[ has no pair: '['", "\x1b[", 0x1A, '['},
        {"Alt-Backspace", "\x1b\x7f", 0x0E, 0}, {"Alt-Enter", "\x1b\r", 0x1C, 0},
        {"Alt-Tab", "\x1b\t", 0xA5, 0}, {"Alt-Space", "\x1b ", 0x39, ' '},
        {"Alt-. has no pair: '.'", "\x1b.", 0x34, '.'},
        {"Ctrl-Alt-A is Alt-A", "\x1b\x01", 0x1E, 0},
        {"Ctrl-Alt-C is Alt-C, never Ctrl-C", "\x1b\x03", 0x2E, 0},
        {"Ctrl-Alt-\\ has no Alt pair: Ctrl-\\", "\x1b\x1c", 0x2B, 0x1C},
        {"Alt-e-acute has no pair: the CP437 byte", "\x1b\xc3\xa9", 0x00, 0x82},
    });
}

TEST(TypedBytes, AsciiAndControlBytes)
{
    // Backspace and Ctrl-H carry the same character 08 and differ only in scan code, 0E against
    // 23. Shifted characters keep the scan code of their key, so '1' and '!' share 02. Ctrl-@ is
    // built as a one-character string, because a literal "\0" would convert to an empty one.
    expect_pairs({
        {"a", "a", 0x1E, 'a'}, {"A", "A", 0x1E, 'A'}, {"1", "1", 0x02, '1'},
        {"!", "!", 0x02, '!'}, {"space", " ", 0x39, ' '}, {"~", "~", 0x29, '~'},
        {"Ctrl-C", "\x03", 0x2E, 0x03}, {"Ctrl-A", "\x01", 0x1E, 0x01}, {"Ctrl-Z", "\x1a", 0x2C, 0x1A},
        {"Ctrl-S", "\x13", 0x1F, 0x13}, {"Ctrl-Q", "\x11", 0x10, 0x11},
        {"Backspace 0x7F", "\x7f", 0x0E, 0x08}, {"Ctrl-H", "\x08", 0x23, 0x08},
        {"Tab", "\t", 0x0F, 0x09}, {"Enter", "\r", 0x1C, 0x0D}, {"Ctrl-J", "\n", 0x24, 0x0A},
        {"Ctrl-\\", "\x1c", 0x2B, 0x1C}, {"Ctrl-]", "\x1d", 0x1B, 0x1D},
        {"Ctrl-^", "\x1e", 0x07, 0x1E}, {"Ctrl-_", "\x1f", 0x0C, 0x1F},
        {"Ctrl-@", std::string(1, '\0'), 0x03, 0x00},
        {"lone ESC after the delay", "\x1b", 0x01, 0x1B},
    });
}

TEST(TypedBytes, ExtendedKeyReports)
{
    // In the CSI u form the character code comes first and the modifier second: 99 is 'c' and 5 is
    // Ctrl, giving 03. In modifyOtherKeys a fixed 27 leads, then the modifier, then the code, so
    // 27;5;9 is Ctrl with Tab.
    expect_pairs({
        {"Ctrl-C as CSI u", "\x1b[99;5u", 0x2E, 0x03},
        {"Alt-A as CSI u", "\x1b[97;3u", 0x1E, 0},
        {"a as CSI u", "\x1b[97u", 0x1E, 'a'},
        {"Shift-Enter as CSI u", "\x1b[13;2u", 0x1C, 0x0D},
        {"e-acute as CSI u", "\x1b[233u", 0x00, 0x82},
        {"Ctrl-Tab as modifyOtherKeys", "\x1b[27;5;9~", 0x94, 0},
        {"Ctrl-Alt-A as modifyOtherKeys", "\x1b[27;7;97~", 0x1E, 0},
    });
    // a key the PC does not have (the keypad's own keys in the kitty protocol)
    const decoded d = decode_input("\x1b[57399u", defaults(), true);
    EXPECT_EQ(d.kind, decoded_kind::skip);
    // ESC, '[', five digits and 'u' make eight bytes, so none of the digits can be typed.
    EXPECT_EQ(d.length, 8u);
}

TEST(TypedBytes, KeypadInApplicationModeTypesItsCharacters)
{
    // The letters p to y stand for the digits 0 to 9. The pairs are those of the main keyboard:
    // '5' has scan 06, as if typed on the number row.
    expect_pairs({
        {"0", "\x1bOp", 0x0B, '0'}, {"5", "\x1bOu", 0x06, '5'}, {"9", "\x1bOy", 0x0A, '9'},
        {"+", "\x1bOk", 0x0D, '+'}, {"-", "\x1bOm", 0x0C, '-'}, {"*", "\x1bOj", 0x09, '*'},
        {"/", "\x1bOo", 0x35, '/'}, {".", "\x1bOn", 0x34, '.'},
    });
}

TEST(TypedBytes, Utf8CharactersOfCodePage437ArriveAsTheirByte)
{
    // The bytes are decoded to a code point and then looked up in the code page: C3 A9 is U+00E9,
    // which is byte 82 there. The scan code is 0 for characters that come in this way.
    expect_pairs({
        {"e-acute", "\xc3\xa9", 0x00, 0x82}, {"u-umlaut", "\xc3\xbc", 0x00, 0x81},
        {"C-cedilla", "\xc3\x87", 0x00, 0x80}, {"box vertical", "\xe2\x94\x82", 0x00, 0xB3},
        {"light shade", "\xe2\x96\x91", 0x00, 0xB0}, {"no-break space", "\xc2\xa0", 0x00, 0xFF},
        {"pi", "\xcf\x80", 0x00, 0xE3},
    });
}

TEST(TypedBytes, Utf8OutsideTheCodePageAndMalformedBytesAreSkipped)
{
    const auto &s = defaults();
    EXPECT_EQ(events("\xe2\x82\xac", s), "skip");               // euro sign: not in the code page
    EXPECT_EQ(decode_input("\xe2\x82\xac", s, true).length, 3u);
    EXPECT_EQ(events("\xf0\x9f\x98\x80", s), "skip");           // emoji, one event of four bytes
    EXPECT_EQ(events("\xff" "a", s), "skip (1E,61)");
    // C3 announces a second byte, but '(' cannot be one. Only C3 is dropped, and '(' is then
    // decoded on its own.
    EXPECT_EQ(events("\xc3(", s), "skip (0A,28)");               // broken sequence: the next byte survives
    EXPECT_EQ(events("\xc0\x80", s), "skip skip");               // overlong NUL
    // A0 may not follow ED, so each of the three bytes is dropped by itself, unlike the euro sign,
    // which is valid and goes as one event.
    EXPECT_EQ(events("\xed\xa0\x80", s), "skip skip skip");      // a surrogate
    EXPECT_EQ(events("\xf4\x90\x80\x80", s), "skip skip skip skip");   // past U+10FFFF
    EXPECT_EQ(events("\xa9z", s), "skip (2C,7A)");               // stray continuation byte
}

TEST(TypedBytes, KeysInOneReadComeOutInOrder)
{
    const auto &s = defaults();
    // The final ESC could still begin a sequence; it becomes Esc only because decode_all asks
    // again with final set.
    EXPECT_EQ(events("\x1b[Ax\x1b[1;5D\r\x1bq\xc3\xa9\x1b", s), "(48,00) (2D,78) (73,00) (1C,0D) (10,00) (00,82) (01,1B)");
    EXPECT_EQ(events("\x1b\x1b", s), "(01,1B) (01,1B)");          // Esc twice
    // The first ESC is released alone so that the second can join the x. With an arrow sequence
    // after it, the same double ESC means Alt instead.
    EXPECT_EQ(events("\x1b\x1bx", s), "(01,1B) (2D,00)");         // Esc, then Alt-X
    EXPECT_EQ(events("\x1b\x1b[200~", s), "(01,1B) skip");        // Esc, then a paste marker
}
