// Reading "prtcap" from its bytes: keywords, values and their escapes,
// comments, entries and names.
#include "runtime/print/prtcap_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using print::cap_table;
using print::entry_result;
namespace cap = print::cap;

namespace {

// The file's contents are passed as a string, so no disk or PATH is involved, and each read starts
// from a fresh default table.
entry_result read(const std::string &file, const std::string &name = "TEST")
{
    return print::read_entry(file, name, print::default_caps());
}

std::optional<std::string> value_of(const std::string &entry_lines, int slot)
{
    // The lines handed in must end with a line end, or END would become part of the last one. A
    // failed status is reported with those lines and the test goes on with the remaining cases.
    auto r = read("BEGIN(TEST)\n" + entry_lines + "END\n");
    EXPECT_EQ(r.result, entry_result::status::loaded) << entry_lines;
    return r.caps[slot];
}

}

TEST(PrtcapKeywords, SlotsFollowTheKeywordOrder)
{
    // The slot number is the position of the keyword in the list, and the box sets take 11 slots
    // each. BOX1 starts at 34, so BOX3 starts at 34 + 2 * 11 = 56 and BOX3_TOP_LFT, two further
    // on, is 58. Inserting a keyword shifts the slots behind it.
    const struct {
        const char *word;
        int slot;
    } cases[] = {
        {"NUM_LINES", 0}, {"NUM_COLS", 1}, {"BS", 2}, {"LF", 7}, {"ITALIC_ON", 8}, {"BOLD_ON", 10},
        {"CONDENSED_OFF", 27}, {"BOX_ON", 28}, {"BOX_OFF", 29}, {"SOLID_BLOCK", 30}, {"TOP_BLOCK", 33},
        {"BOX1_VERT", 34}, {"BOX1_CROSS", 44}, {"BOX2_VERT", 45}, {"BOX3_TOP_LFT", 58},
        {"BOX4_CROSS", 77}, {"LPI1", 78}, {"LPI12", 84}, {"CPI5", 85}, {"CPI16", 88},
        {"POSTSCRIPT", 89}, {"ATTR_REFRESH", 90},
    };
    for (auto c : cases) EXPECT_EQ(print::keyword_slot(c.word), c.slot) << c.word;
    // With 91 keywords the slots are 0 to 90, and -1 is free to mean that a word is unknown.
    EXPECT_EQ(print::keywords.size(), 91u);
    EXPECT_EQ(print::keyword_slot("bold_on"), -1);   // keywords are matched exactly
    // Box sets count from 0 in box_slot, so 2 means BOX3.
    EXPECT_EQ(print::box_slot(2, print::box_part::rt_tee), print::keyword_slot("BOX3_RT_TEE"));
}

TEST(CapEscape, DecodesEscapesAndOctalCodes)
{
    // Some expected strings are written as two literals because a hex escape takes in all hex
    // digits after it: "\x1b1" would be read as one longer code. Values with a NUL are built with
    // a length for the same reason of keeping their bytes exact.
    const struct {
        const char *value;
        std::string bytes;
    } cases[] = {
        {"\\E\\033x", "\x1b\x1bx"},
        {"\\0331", std::string("\x1b" "1")},   // three octal digits at most
        {"\\0", std::string(1, '\0')},         // a NUL byte is kept in the count
        {"\\7A", "\x07" "A"},
        {"\\377", "\xff"},
        {"\\S\\b\\f\\n\\r\\t", " \b\f\n\r\t"},
        {"\\\\\\#\\q", "\\#q"},                // any other character stands for itself
        {"[1m", "[1m"},
        {"\\8", "8"},                          // 8 is not an octal digit
        {"ab\\", "ab\\"},                      // a backslash at the end stands for itself
    };
    for (auto &c : cases) EXPECT_EQ(print::cap_escape(c.value), c.bytes) << c.value;
}

TEST(CapNumber, KeepsTheLowByteOfTheDecimalNumber)
{
    // Reading stops at the first character that is not a digit, so "66abc" gives 66 and "abc"
    // gives 0. Larger values lose their upper bits: 300 - 256 = 44, and -1 becomes 255.
    const struct {
        const char *value;
        int number;
    } cases[] = {
        {"132", 132}, {"300", 44}, {"66abc", 66}, {"abc", 0}, {"-1", 255}, {"+12", 12},
        {"99999999999999999999", 255},   // too long for an int: 10^20 - 1 modulo 256
    };
    for (auto c : cases) EXPECT_EQ(print::cap_number(c.value), c.number) << c.value;
}

TEST(PrtcapEntry, DefaultsAreLinesColumnsCrAndLf)
{
    cap_table d = print::default_caps();
    int present = 0;
    for (auto &v : d) present += v.has_value();
    EXPECT_EQ(present, 4);
    // A number is stored as one byte with that value, not as its digits, so 66 lines is a string
    // of length 1.
    EXPECT_EQ(*d[cap::NUM_LINES], std::string(1, 66));
    EXPECT_EQ(*d[cap::NUM_COLS], std::string(1, 80));
    EXPECT_EQ(*d[cap::CR], "\r");
    EXPECT_EQ(*d[cap::LF], "\n");
}

TEST(PrtcapEntry, KeywordLinesSetTheirSlots)
{
    // An expected nullopt means that the capability is absent, which is how a keyword without a
    // value ends up, even for a number: NUM_LINES alone is absent, not 0. POSTSCRIPT and
    // ATTR_REFRESH are flags: naming them stores the byte 1, whatever follows, so even
    // "ATTR_REFRESH 0" turns the flag on.
    const struct {
        const char *lines;
        int slot;
        std::optional<std::string> value;
    } cases[] = {
        {"BOLD_ON \\E[1m\n", cap::BOLD_ON, "\x1b[1m"},
        {"  \tBOLD_ON\t\\EE   \n", cap::BOLD_ON, "\x1b" "E"},             // leading blanks and tabs
        {"BOLD_ON \\EE# a comment\n", cap::BOLD_ON, "\x1b" "E"},           // a value ends at '#'
        {"BOLD_ON #comment\n", cap::BOLD_ON, std::nullopt},               // no value: absent
        {"BOLD_ON\n", cap::BOLD_ON, std::nullopt},
        {"BOLD_ON a\nBOLD_ON b\n", cap::BOLD_ON, "b"},                    // the last one counts
        {"BOLD_ON a extra words\n", cap::BOLD_ON, "a"},
        {"NUM_COLS 132\n", cap::NUM_COLS, std::string(1, static_cast<char>(132))},
        {"NUM_LINES 300\n", cap::NUM_LINES, std::string(1, 44)},
        {"NUM_LINES\n", cap::NUM_LINES, std::nullopt},
        {"POSTSCRIPT\n", cap::POSTSCRIPT, std::string(1, 1)},
        {"POSTSCRIPT no\n", cap::POSTSCRIPT, std::string(1, 1)},
        {"ATTR_REFRESH 0\n", cap::ATTR_REFRESH, std::string(1, 1)},
        {"LF\n", cap::LF, std::nullopt},                                  // a default can be removed
        {"CR\r\nLF \\r\\n\r\n", cap::LF, "\r\n"},                         // CR LF line ends
        {"BOX1_HORIZ \\304\n", print::box_slot(0, print::box_part::horiz), "\xc4"},
        {"CPI12 \\E:\n", cap::CPI12, "\x1b:"},
    };
    for (auto &c : cases) EXPECT_EQ(value_of(c.lines, c.slot), c.value) << c.lines;
}

TEST(PrtcapEntry, CommentsAndEmptyLinesAreSkippedQuietly)
{
    // Comments are tried before the entry, in the first column and after a tab. "#BOLD_ON x" shows
    // that a keyword behind '#' is not taken.
    auto r = read("# printers\nBEGIN(TEST)\n# bold\n\n   \n\t# indented\n#BOLD_ON x\nUNDER_ON u\nEND\n");
    EXPECT_EQ(r.result, entry_result::status::loaded);
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_FALSE(r.caps[cap::BOLD_ON]);
    EXPECT_EQ(r.caps[cap::UNDER_ON], "u");
}

TEST(PrtcapEntry, UnknownTokensAreSkippedWithAWarning)
{
    // A known keyword stands between two unknown ones to show that reading goes on after a
    // warning. BOLD is only the start of BOLD_ON and is not accepted as a short form.
    auto r = read("BEGIN(TEST)\nBOLD x\nITALIC_ON i\nbold_on y\nEND\n");
    EXPECT_EQ(r.result, entry_result::status::loaded);
    ASSERT_EQ(r.warnings.size(), 2u);
    EXPECT_EQ(r.warnings[0], "WARNING: Skipping unrecognized token (BOLD).\n");
    EXPECT_EQ(r.warnings[1], "WARNING: Skipping unrecognized token (bold_on).\n");
    EXPECT_EQ(r.caps[cap::ITALIC_ON], "i");
}

TEST(PrtcapEntry, EndsAtEndOrAtTheNextBegin)
{
    // END may be indented. The line behind it belongs to no entry, so UNDER_ON stays absent.
    auto tab_end = read("BEGIN(TEST)\nBOLD_ON b\n\tEND\nUNDER_ON u\n");
    EXPECT_EQ(tab_end.result, entry_result::status::loaded);
    EXPECT_EQ(tab_end.caps[cap::BOLD_ON], "b");
    EXPECT_FALSE(tab_end.caps[cap::UNDER_ON]);

    // Inside an entry even an indented BEGIN( ends it. That differs from the search for an entry,
    // where an indented BEGIN( is not a heading.
    auto next = read("BEGIN(TEST)\nBOLD_ON b\n  BEGIN(OTHER)\nUNDER_ON u\nEND\n");
    EXPECT_EQ(next.result, entry_result::status::loaded);
    ASSERT_EQ(next.warnings.size(), 1u);
    EXPECT_EQ(next.warnings[0], "WARNING: BEGIN without END.  Assuming entry is complete.\n");
    EXPECT_EQ(next.caps[cap::BOLD_ON], "b");
    EXPECT_FALSE(next.caps[cap::UNDER_ON]);
}

TEST(PrtcapEntry, FindsTheEntryByItsExactName)
{
    // Both entries set the same capability, so the value shows which one was read.
    const std::string file = "BEGIN(EPSON)\nBOLD_ON e\nEND\nBEGIN(HP)\nBOLD_ON h\nEND\n";
    EXPECT_EQ(read(file, "HP").caps[cap::BOLD_ON], "h");
    EXPECT_EQ(read(file, "EPSON").caps[cap::BOLD_ON], "e");
    // Neither the start of a name nor a different case is enough for a match.
    EXPECT_EQ(read(file, "EPS").result, entry_result::status::missing);
    EXPECT_EQ(read(file, "epson").result, entry_result::status::missing);
    // Only a line that starts with BEGIN( in its first column heads an entry.
    EXPECT_EQ(read(" BEGIN(HP)\nEND\n", "HP").result, entry_result::status::missing);
    // An empty file has no entry at all, so the result is missing and not unexpected_eof.
    EXPECT_EQ(read("", "HP").result, entry_result::status::missing);
}

TEST(PrtcapEntry, AFileThatEndsInsideTheEntryIsUnexpectedEof)
{
    // This status needs the heading to have been found first; after that, the end of the file
    // before END or another BEGIN( is an error.
    EXPECT_EQ(read("BEGIN(TEST)\nBOLD_ON b\n").result, entry_result::status::unexpected_eof);
    EXPECT_EQ(read("BEGIN(TEST)").result, entry_result::status::unexpected_eof);
    // The last line counts even without a line end, so an END at the very end of the file
    // completes the entry.
    EXPECT_EQ(read("BEGIN(TEST)\nEND").result, entry_result::status::loaded);   // no final line end
}

TEST(PrtcapEntry, StartsFromTheTableItIsGiven)
{
    // The caller supplies the starting table, and the reader adds no defaults of its own. BS is no
    // default and is not named in the entry, so it can only come from this table.
    cap_table start = print::default_caps();
    start[cap::BS] = "\b";
    // The result is a table of its own with the entry's values laid over the given ones: BOLD_ON
    // is new, while BS and NUM_LINES come through unchanged.
    auto r = print::read_entry("BEGIN(TEST)\nBOLD_ON b\nEND\n", "TEST", start);
    EXPECT_EQ(r.caps[cap::BS], "\b");
    EXPECT_EQ(r.caps[cap::BOLD_ON], "b");
    EXPECT_EQ(r.caps[cap::NUM_LINES], std::string(1, 66));
}

TEST(PrtcapNames, ListsEveryEntryInFileOrder)
{
    using names = std::vector<std::string>;
    // The name ends at the closing parenthesis, so the CR of a CR LF line is not part of it. Empty
    // parentheses still count as an entry, with an empty name.
    EXPECT_EQ(print::entry_names("BEGIN(EPSON)\nEND\n# x\nBEGIN(HP LaserJet)\r\nEND\nBEGIN()\nEND\n", 65),
              (names{"EPSON", "HP LaserJet", ""}));
    // Both lines fail as headings: the first is indented, the second has no parenthesis after
    // BEGIN.
    EXPECT_EQ(print::entry_names("  BEGIN(X)\nBEGINX\n", 65), names{});
    // A heading with no closing parenthesis is still listed, here with nothing left for its name.
    EXPECT_EQ(print::entry_names("BEGIN(\n", 65), names{""});

    std::string many;
    for (int i = 1; i <= 70; ++i) many += "BEGIN(P" + std::to_string(i) + ")\nEND\n";
    // The limit is given by the caller. Of 70 entries the first 65 are returned in file order and
    // the rest are left out.
    names listed = print::entry_names(many, 65);
    ASSERT_EQ(listed.size(), 65u);
    EXPECT_EQ(listed.front(), "P1");
    EXPECT_EQ(listed.back(), "P65");
}

TEST(PrtcapReader, GarbageNeverBreaksTheReader)
{
    // Deterministic noise, with the characters the reader cares about made common.
    const std::string alphabet = std::string("BEGIN(TEST)END#\\\t \n\r0123457E") + std::string(1, '\0') + "\xff";
    // A fixed seed gives the same 300 inputs on each run, so a failure can be repeated.
    unsigned seed = 12345;
    for (int round = 0; round < 300; ++round) {
        // Odd rounds begin with a valid heading, so the noise is read as capability lines. Even
        // rounds begin with noise and mostly exercise the search for a heading.
        std::string file = round % 2 ? "BEGIN(TEST)\n" : "";
        for (int i = 0; i < 400; ++i) {
            // The arithmetic is unsigned, so running over is well defined and simply wraps.
            seed = seed * 1103515245u + 12345u;
            // The upper bits are used because the low bits of such a generator repeat after short
            // cycles.
            file += alphabet[(seed >> 16) % alphabet.size()];
        }
        auto r = read(file);
        for (auto &v : r.caps) {
            if (v) {
                // Users of the table may therefore read the first byte of a present value without
                // checking its length.
                EXPECT_FALSE(v->empty());   // a present capability always has its bytes
            }
        }
        EXPECT_LE(print::entry_names(file, 65).size(), 65u);
        // The results are not looked at: for these two calls it is enough that they return on any
        // input.
        print::cap_escape(file);
        print::cap_number(file);
    }
}
