// The process bits and the labels the process panel and the document show.
#include "model/records/pflags.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks pflag_label against a table that pairs each PF_ constant with its bit number and label
// text: one test walks the table, the other asks for numbers outside it.
struct bit_case {
    std::uint32_t flag;
    int bit;
    const char *label;
};

constexpr bit_case process_bits[] = {
    {PF_PROTECTED, 0, "Protected"},
    {PF_POPUP, 1, "Popup screen (%s)"},
    {PF_RANGE, 2, "Range (%s) - (%s)"},
    {PF_CONDITION, 3, "Condition"},
    {PF_COPY, 4, "Copy (%s)%s%s from (%s)"},
    {PF_SET, 5, "Set to (%s)"},
    {PF_INCREMENT, 6, "Increment from (%s)"},
    {PF_FUNCTION, 7, "Function (%s)"},
    {PF_PICK, 8, "Pick list (%s)"},
    {PF_XREF_INPUT, 9, "X-ref Input (%s)"},
    {PF_XREF_UPDATE, 10, "X-ref Update (%s)"},
    {PF_JOIN, 11, "Join"},
    {PF_WRAP, 12, "Overflow Wrap"},
    {PF_GOTO, 13, "Goto"},
    {PF_SPACE, 14, "Space list (%s)"},
    {PF_USED, 15, "Used"},
    {PF_DYN_RANGE, 16, "Dynamic Range Selection"},
    {PF_SUB_TOTALS, 17, "Sub Totals"},
    {PF_GRAND_TOTAL, 18, "Grand Total"},
    {PF_BREAK, 19, "Break on Change of Value"},
    {PF_GROUP_FOOTER, 20, "Group Footer ( on Break )"},
    {PF_FORM_FEEDS, 21, "Form Feed(s) (%d) ( on Break )"},
    {PF_XREF_OUTPUT, 22, "X-ref Output (%s)"},
    {PF_XREF_APPEND, 23, "X-ref Append (%s)"},
    {PF_DELETE, 24, "Delete"},
};

TEST(Pflags, EachProcessHasItsBitAndLabel)
{
    for (const auto &c : process_bits) {
        // A constant has to be the one bit of its number, so PF_COPY at bit 4 must equal 16.
        EXPECT_EQ(c.flag, 1u << c.bit) << c.label;
        ASSERT_NE(pflag_label(c.bit), nullptr) << c.bit;
        // Compared as raw text, so a changed %s or %d placeholder fails as well.
        EXPECT_EQ(std::string(pflag_label(c.bit)), c.label);
    }
}

TEST(Pflags, BitsWithoutAProcessHaveNoLabel)
{
    // 25 is the first number after the last process, 24; 32 and -1 are no bit of a 32-bit word at
    // all.
    for (int bit : {25, 28, 31, 32, -1}) EXPECT_EQ(pflag_label(bit), nullptr) << bit;
}

}
