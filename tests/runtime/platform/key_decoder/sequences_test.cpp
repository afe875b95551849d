// Waiting for the rest of a sequence, dropping what is not a key, and the
// terminal's own key strings.
#include "tests/runtime/platform/key_decoder/decode_helpers.h"

using namespace key_decoder_test;
using platform::decode_input;

namespace {

const platform::key_sequences defaults = platform::default_key_sequences();

struct pending_case {
    const char *what;
    std::string seq;
    std::string after_delay;   // events once final
};

}

// Before the Alt delay a beginning is waited for; after it, it is decided and
// nothing of an unfinished sequence leaks as characters.
TEST(Incomplete, WaitsBeforeTheDelayAndDecidesAfterIt)
{
    const pending_case cases[] = {
        {"lone ESC is Esc", "\x1b", "(01,1B)"},
        {"ESC ESC is Esc, Esc", "\x1b\x1b", "(01,1B) (01,1B)"},
        {"ESC [ is Alt-[", "\x1b[", "(1A,5B)"},
        {"ESC O is Alt-O", "\x1bO", "(18,00)"},
        {"unfinished modifier form", "\x1b[1;5", "skip"},
        {"unfinished linux F-key", "\x1b[[", "skip"},
        {"unfinished mouse report", "\x1b[<0;10", "skip"},
        {"unfinished X10 report", "\x1b[M !", "skip"},
        {"unfinished Alt-arrow", "\x1b\x1b[1;3", "(01,1B) skip"},
        {"unfinished UTF-8", "\xe2\x94", "skip"},
        {"Alt and unfinished UTF-8", "\x1b\xc3", "(01,1B) skip"},
    };
    for (const auto &c : cases) {
        const decoded d = decode_input(c.seq, defaults, false);
        EXPECT_EQ(d.kind, decoded_kind::incomplete) << c.what;
        EXPECT_EQ(d.length, 0u) << c.what;
        EXPECT_EQ(events(c.seq, defaults), c.after_delay) << c.what;
    }
}

TEST(Incomplete, ASequenceSplitAcrossReadsDecodesOnceWhole)
{
    const std::string seq = "\x1b[15;5~";
    for (std::size_t cut = 1; cut < seq.size(); ++cut)
        EXPECT_EQ(decode_input(seq.substr(0, cut), defaults, false).kind, decoded_kind::incomplete) << cut;
    const decoded d = decode_input(seq, defaults, false);
    EXPECT_EQ(d.kind, decoded_kind::key);
    EXPECT_EQ(pair_text(d.key), "(62,00)");
}

TEST(Incomplete, AltLetterNeedsNoWait)
{
    const decoded d = decode_input("\x1bx", defaults, false);
    EXPECT_EQ(d.kind, decoded_kind::key);
    EXPECT_EQ(pair_text(d.key), "(2D,00)");
}

TEST(Incomplete, EmptyInputIsNothingToDecode)
{
    EXPECT_EQ(decode_input("", defaults, false).kind, decoded_kind::incomplete);
    EXPECT_EQ(decode_input("", defaults, true).kind, decoded_kind::incomplete);
}

// Complete sequences that are no key are dropped whole, never typed.
TEST(Skipped, UnknownSequencesAreConsumedWhole)
{
    const pending_case cases[] = {
        {"paste start", "\x1b[200~", "skip"},
        {"paste end", "\x1b[201~", "skip"},
        {"focus in", "\x1b[I", "skip"},
        {"device attributes reply", "\x1b[?1;2c", "skip"},
        {"F13 (no PC pair)", "\x1b[25~", "skip"},
        {"keypad 5 with Ctrl", "\x1b[1;5E", "skip"},
        {"unknown SS3", "\x1bOZ", "skip"},
        {"unknown final with many parameters", "\x1b[99;99;99X", "skip"},
        {"pasted text between markers is typed", "\x1b[200~ab\x1b[201~", "skip (1E,61) (30,62) skip"},
    };
    for (const auto &c : cases) EXPECT_EQ(events(c.seq, defaults), c.after_delay) << c.what;
}

TEST(Skipped, BrokenSequencesLoseOnlyTheirOwnBytes)
{
    EXPECT_EQ(events("\x1b[1\x01", defaults), "skip (1E,01)");          // a control byte inside
    EXPECT_EQ(events("\x1b[1;\x1b[A", defaults), "skip (48,00)");       // cut short by the next key
    EXPECT_EQ(events("\x1b[\x01", defaults), "(1A,5B) (1E,01)");        // Alt-[, then Ctrl-A
    EXPECT_EQ(events("\x1b[" + std::string(200, '1') + "Ab", defaults), "skip (30,62)");   // overlong
    // an overlong run is dropped as far as it has come, not waited for
    const std::string run = "\x1b[" + std::string(100, ';');
    const decoded d = decode_input(run, defaults, false);
    EXPECT_EQ(d.kind, decoded_kind::skip);
    EXPECT_EQ(d.length, run.size());
}

TEST(Terminfo, TheTerminalsOwnStringsOverrideTheBuiltInForms)
{
    platform::key_sequences s = platform::default_key_sequences();
    platform::add_terminfo_sequences(s, {
        {"kf5", "\x1bOt"},          // VT100: F5 where the keypad's 4 would be
        {"kbs", "\x08"},            // a terminal whose Backspace is ^H
        {"kcuu1", "\x1b" "A"},      // VT52 cursor keys
        {"kcbt", "\x1b[Z"},
        {"kHOM5", "\x1b[50~"}, {"kUP3", "\x1b[51~"}, {"kNXT", "\x1b[52~"}, {"kDC6", "\x1b[53~"},
        {"kf25", "\x1b[54~"},       // xterm's numbering: Ctrl-F1
        {"kf50", "\x1b[55~"},       // Alt-F2
        {"kf1", "\x01@\r"},         // a terminal whose F1 does not start with ESC
    });
    const pending_case cases[] = {
        {"F5", "\x1bOt", "(3F,00)"},
        {"Backspace", "\x08", "(0E,08)"},
        {"Up", "\x1b" "A", "(48,00)"},
        {"Alt-B still", "\x1b" "b", "(30,00)"},
        {"Shift-Tab", "\x1b[Z", "(0F,00)"},
        {"Ctrl-Home", "\x1b[50~", "(77,00)"},
        {"Alt-Up", "\x1b[51~", "(98,00)"},
        {"Shift-PgDn", "\x1b[52~", "(51,00)"},
        {"Ctrl-Shift-Del", "\x1b[53~", "(93,00)"},
        {"Ctrl-F1", "\x1b[54~", "(5E,00)"},
        {"Alt-F2", "\x1b[55~", "(69,00)"},
        {"F1", "\x01@\r", "(3B,00)"},
        {"Ctrl-A alone after the delay", "\x01", "(1E,01)"},
        {"built-in forms stay", "\x1b[A\x1bOP", "(48,00) (3B,00)"},
    };
    for (const auto &c : cases) EXPECT_EQ(events(c.seq, s), c.after_delay) << c.what;
    EXPECT_EQ(decode_input("\x01", s, false).kind, decoded_kind::incomplete);   // maybe F1
    EXPECT_EQ(decode_input("\x01@", s, false).kind, decoded_kind::incomplete);
}

TEST(Terminfo, HigherFunctionKeyNumbersDoNotRenameKnownForms)
{
    // rxvt's kf23 is Ctrl-F1; by xterm's numbering it would be Shift-F11.
    platform::key_sequences s = platform::default_key_sequences();
    platform::add_terminfo_sequences(s, {{"kf23", "\x1b[11^"}, {"kf13", "\x1b[1;2P"}});
    EXPECT_EQ(events("\x1b[11^", s), "(5E,00)");
    EXPECT_EQ(events("\x1b[1;2P", s), "(54,00)");
}

TEST(Terminfo, StringsThatWouldHideTypingAreIgnored)
{
    platform::key_sequences s = platform::default_key_sequences();
    platform::add_terminfo_sequences(s, {
        {"kf2", "a"}, {"kf3", ""}, {"kf4", "\x1b["}, {"kf6", "\x1bO"}, {"kf7", "\x1b"},
        {"kf8", "\xc3\xa9"}, {"kfoo", "\x1b[60~"}, {"kf64", "\x1b[61~"}, {"kf0", "\x1b[62~"},
    });
    EXPECT_EQ(events("a\x1b[A\x1bOA\xc3\xa9\x1b", s), "(1E,61) (48,00) (48,00) (00,82) (01,1B)");
    EXPECT_EQ(events("\x1b[60~\x1b[61~\x1b[62~", s), "skip skip skip");
}
