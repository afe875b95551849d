// The block buffer's transforms: alignment, case and fill.
#include "painter/block/block_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

block_buffer row_of(const std::string &text, std::uint8_t attr = 3)
{
    block_buffer b;
    b.width = static_cast<int>(text.size());
    b.height = 1;
    b.row = b.col = 1;
    // The buffer keeps its characters first and the attributes after them, one byte each. The
    // whole store is filled with the attribute, then the loop overwrites the first half with the
    // text.
    b.cells.assign(2 * text.size(), attr);
    for (std::size_t i = 0; i < text.size(); ++i) b.cells[i] = static_cast<std::uint8_t>(text[i]);
    return b;
}

std::string text_of(block_buffer &b) { return std::string(reinterpret_cast<const char *>(b.chars()), static_cast<std::size_t>(b.width * b.height)); }

struct align_case {
    const char *in;
    align_kind kind;
    const char *out;
};

}

TEST(BlockText, AlignRowByRow)
{
    // Justifying shares out all the blanks of a row, trailing ones included: "a b c d e   " has 4
    // + 3 = 7, laid out as 2, 2, 2 and 1. Left and right alignment squeeze inner runs to one
    // space.
    const align_case cases[] = {
        {"ab  cd     ef", align_kind::both, "ab   cd    ef"},   // seven spaces: 3 then 4
        {"  one  ", align_kind::both, "  one  "},                // one word: left alone
        {"a b c d e   ", align_kind::both, "a  b  c  d e"},      // 7 spaces over 4 gaps
        {"  ab   cd   ", align_kind::left, "ab cd       "},
        {"  ab   cd   ", align_kind::right, "       ab cd"},
        {"            ", align_kind::right, "            "},
    };
    for (const align_case &c : cases) {
        block_buffer b = row_of(c.in);
        align_block(b, c.kind, 7);
        EXPECT_EQ(text_of(b), c.out) << c.in;
    }
}

TEST(BlockText, AlignedSpacesTakeTheCurrentAttributeWordsKeepTheirs)
{
    block_buffer b = row_of("  ab   cd   ", 3);
    align_block(b, align_kind::left, 7);
    EXPECT_EQ(b.at(0, 0), 3);
    // The row is now "ab cd" and seven blanks, so cell 2 is the gap and cell 11 the padding, both
    // in attribute 7.
    EXPECT_EQ(b.at(0, 2), 7);
    EXPECT_EQ(b.at(0, 3), 3);
    EXPECT_EQ(b.at(0, 11), 7);
}

TEST(BlockText, CaseChangesLeaveBoxCellsAlone)
{
    block_buffer b = row_of("hello wORLD x");
    b.at(0, 12) = 0x10 | 3;   // a box cell whose code happens to be 'x'
    upper_block(b);
    EXPECT_EQ(text_of(b), "HELLO WORLD x");
    lower_block(b);
    EXPECT_EQ(text_of(b), "hello world x");
    caps_first_block(b);
    EXPECT_EQ(text_of(b), "Hello World x");
}

TEST(BlockText, CapsFirstTakesTheFirstCellOfEveryRow)
{
    // The same six cells are read as two rows of three. The "d" follows a letter in the store but
    // begins a row, so it becomes a capital.
    block_buffer b = row_of("abcdef");
    b.width = 3;
    b.height = 2;
    caps_first_block(b);
    EXPECT_EQ(text_of(b), "AbcDef");
}
