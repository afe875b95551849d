// The bytes a character printer receives for a page, through an entry of the
// test's own "prtcap".
#include "tests/runtime/print/print_fixture.h"
#include "runtime/print/page_state.h"

#include <string>

namespace {

// Every attribute code as readable text.
const std::string codes =
    "NUM_LINES 3\n"
    "ITALIC_ON <i>\nITALIC_OFF </i>\nBOLD_ON <b>\nBOLD_OFF </b>\nUNDER_ON <u>\nUNDER_OFF </u>\n"
    "LQ_ON <lq>\nLQ_OFF </lq>\nPS_ON <ps>\nPS_OFF </ps>\nSUBSCRIPT_ON <sub>\nSUBSCRIPT_OFF </sub>\n"
    "SUPERSCRIPT_ON <sup>\nSUPERSCRIPT_OFF </sup>\nDBL_WIDE_ON <dw>\nDBL_WIDE_OFF </dw>\n"
    "DBL_HIGH_ON <dh>\nDBL_HIGH_OFF </dh>\nCONDENSED_ON <c>\nCONDENSED_OFF </c>\n"
    "CPI5 <5>\nCPI10 <10>\nCPI12 <12>\nCPI16 <16>\nBOX_ON <box>\nBOX_OFF </box>\nLF |\\n\n";

}

using PrinterOutput = PrintTest;

TEST_F(PrinterOutput, APageIsExactlyItsLinesEachEndedByLf)
{
    // The defaults: 66 lines; the blanks after the last character are not sent.
    const std::string out = print_pages("", [] { xdisp_p(1, 1, P_NORMAL, "ab   "); xdisp_p(66, 2, P_NORMAL, "z"); });
    // The 65 line ends close rows 1 to 65. On row 66 the first cell was never written and goes out
    // as a blank in front of the z.
    EXPECT_EQ(out, "ab" + line_ends(65) + " z\r\n");
}

TEST_F(PrinterOutput, NulCellsPrintAsBlanksAndTrailingCellsAreDropped)
{
    const std::string out = print_entry("NUM_LINES 2\n", [] {
        poke_p(1, 3, P_NORMAL, 'x');
        poke_p(1, 4, P_BOLD, ' ');   // an attribute alone does not make a cell printed
        poke_p(1, 5, P_BOLD, 0);
    });
    // Columns 1 and 2 are sent as blanks because a printed cell follows them. Row 2 is empty and
    // still gets its line end.
    EXPECT_EQ(out, "  x\r\n\r\n");
}

TEST_F(PrinterOutput, EveryLineFeedReachesThePrinterAsCrLf)
{
    const std::string out = print_entry("NUM_LINES 2\nBOLD_ON \\E\\n\nBOLD_OFF \\n\\r\\n\nLF \\r\\n\n", [] {
        // Bold stays on across both line ends, so BOLD_OFF goes out last: its 10 13 10 arrives as
        // 13 10 13 13 10.
        xdisp_p(1, 1, P_BOLD, "a");
    });
    // LF "\r\n" becomes 13 13 10; a code holding 10 gets its 13 as well.
    EXPECT_EQ(out, "\x1b\r\na\r\r\n\r\r\n\r\n\r\r\n");
}

TEST_F(PrinterOutput, AttributesWithoutCodesPrintPlainOrOverstruck)
{
    // The five cells cover bold, an underlined blank, another attribute than bold or underline,
    // two attributes at once, and bold again at the end of the line.
    auto draw = [] {
        poke_p(1, 1, P_BOLD, 'a');
        poke_p(1, 2, P_UNDER, ' ');
        poke_p(1, 3, P_LQ, 'q');
        poke_p(1, 4, P_UNDER | P_BOLD, 'u');
        poke_p(1, 5, P_BOLD, 'z');
    };
    // Without BS there is no way to overstrike, so the characters go out plain and even the
    // underlined blank stays a blank.
    EXPECT_EQ(print_entry("NUM_LINES 1\n", draw), "a quz\r\n");
    // Bold and P_LQ print the character twice, underline sends '_' first, and both together give
    // _, u, u with a backspace between them.
    EXPECT_EQ(print_entry("NUM_LINES 1\nBS \\b\n", draw), "a\ba_\b q\bq_\bu\buz\bz\r\n");
    // A code of its own takes the place of overstriking.
    EXPECT_EQ(print_entry("NUM_LINES 1\nBS <bs>\nBOLD_ON <b>\n", draw), "<b>a_<bs> q<bs>q<b>_<bs>uz\r\n");
}

TEST_F(PrinterOutput, CodesGoOutWhereTheAttributeChanges)
{
    // Turning a pitch off sends the CPI10 code: going from P_CPI12 to P_CPI16 gives <10> and then
    // <16>. Cells with the same attribute, such as a and b, share one code.
    const std::string out = print_entry(codes, [] {
        xdisp_p(1, 1, P_BOLD, "ab");
        xdisp_p(1, 3, P_NORMAL, "c");
        poke_p(1, 4, P_CPI12, '1');
        poke_p(1, 5, P_CPI16, '2');
        poke_p(1, 6, P_CPI5 | P_ITALIC, '3');
        poke_p(1, 7, P_NORMAL, '4');
    });
    EXPECT_EQ(out, "<b>ab</b>c<12>1<10><16>2<i><5><10>3</i><10>4|\r\n|\r\n|\r\n");
}

TEST_F(PrinterOutput, WithoutRefreshAnAttributeStaysOnIntoTheNextLine)
{
    const std::string out = print_entry(codes, [] {
        xdisp_p(1, 1, P_UNDER, "ab");
        xdisp_p(2, 1, P_UNDER, "cd");
        xdisp_p(3, 1, P_UNDER | P_BOX, "e");
    });
    EXPECT_EQ(out, "<u>ab|\r\ncd|\r\n<box>e|\r\n</u></box>");
}

TEST_F(PrinterOutput, WithRefreshEveryLineEndsWithAllAttributesOff)
{
    const std::string out = print_entry(codes + "ATTR_REFRESH\n", [] {
        xdisp_p(1, 1, P_UNDER, "ab");
        xdisp_p(2, 1, P_UNDER, "cd");
        xdisp_p(3, 1, P_NORMAL, "e");
    });
    EXPECT_EQ(out, "<u>ab</u>|\r\n<u>cd</u>|\r\ne|\r\n");
}

TEST_F(PrinterOutput, PutAttrsSendsEachChangedBitInOrder)
{
    write_entry(codes);
    load_prtcap("TEST");
    // Codes follow a fixed order of attributes, and on and off codes are mixed in it: <lq> comes
    // before </ps>. The value 0x8000 has no code, so it acts like P_NORMAL on either side.
    const struct {
        int old_attr, new_attr;
        const char *bytes;
    } cases[] = {
        {0x8000, P_NORMAL, ""},
        {0x8000, P_BOLD | P_ITALIC, "<i><b>"},
        {P_BOLD | P_ITALIC, 0x8000, "</i></b>"},
        {P_SUBSCRIPT, P_SUPERSCRIPT, "</sub><sup>"},
        {P_PS | P_DBL_WIDE | P_DBL_HIGH | P_CONDENSED, P_LQ, "<lq></ps></dw></dh></c>"},
        {P_NORMAL, P_CPI10, "<10>"},
        {P_CPI10, P_NORMAL, "<10>"},
        {P_CPI5 | P_CPI12, P_CPI16, "<10><10><16>"},
        {P_NORMAL, P_BOX | P_UNDER, "<u><box>"},
        {P_BOX, P_BOX, ""},
    };
    for (auto &c : cases) {
        // open_outdev is given a writable character buffer, so each job needs a non-const string
        // of its own.
        std::string name = dir / "attrs";
        ASSERT_EQ(open_outdev(name.data(), ""), 1);
        // The new attribute is returned, so a caller can keep the result as its current state.
        EXPECT_EQ(put_attrs(c.old_attr, c.new_attr), c.new_attr);
        // No page was allocated here; this call is for the output opened above, and it comes
        // before the file is read back.
        free_page(0);
        EXPECT_EQ(dir.read("attrs"), c.bytes) << std::hex << c.old_attr << " to " << c.new_attr;
    }
}

TEST_F(PrinterOutput, PutCapWritesTheCountedBytes)
{
    // The NUL in the middle shows that the length comes from the stored count. Output that stopped
    // at a NUL would send only the first form feed.
    write_entry("FF \\f\\0\\f\n");
    load_prtcap("TEST");
    std::string name = dir / "cap";
    ASSERT_EQ(open_outdev(name.data(), ""), 1);
    put_cap(print::cap::FF);
    put_cap(print::cap::BS);   // absent: nothing
    put_cap(-1);
    // The slots run from 0 to 90, so -1 and 91 each miss the table by one and send nothing.
    put_cap(91);
    free_page(0);
    // The explicit length 3 is needed, as a string built from the literal alone would end at the
    // NUL.
    EXPECT_EQ(dir.read("cap"), std::string("\f\0\f", 3));
}

TEST_F(PrinterOutput, PagesFollowOneAnother)
{
    int page = 0;
    // The drawing function runs once for each of the two pages, so the counter gives "page 1" and
    // "page 2".
    const std::string out = print_entry("NUM_LINES 2\n", [&] { disp_p(1, 1, P_NORMAL, "page %d", ++page); }, 2);
    EXPECT_EQ(out, "page 1\r\n\r\npage 2\r\n\r\n");
}

TEST_F(PrinterOutput, APageAllocatedSmallerStillSendsTheEntrysLineCount)
{
    write_entry("NUM_LINES 4\nNUM_COLS 10\n");
    load_prtcap("TEST");
    std::string name = dir / "small";
    ASSERT_EQ(open_outdev(name.data(), ""), 1);
    alloc_page(2, 3);
    fill_p(1, 1, P_NORMAL, 4, 10, 'x');
    print_page();
    free_page(0);
    EXPECT_EQ(dir.read("small"), "xxx\r\nxxx\r\n\r\n\r\n");
}

TEST_F(PrinterOutput, TheAlignmentPageMarksTopAndBottomOfForm)
{
    write_entry("NUM_LINES 6\nNUM_COLS 12\nBOLD_ON <b>\nBOLD_OFF </b>\n");
    load_prtcap("TEST");
    std::string name = dir / "align";
    ASSERT_EQ(open_outdev(name.data(), ""), 1);
    alloc_page(6, 12);
    // The six lines are top mark, an empty line, the hundreds, tens and units of the column
    // numbers, and bottom mark. The tens line has blanks up to column 9, then 1 for columns 10 to
    // 12.
    align_page(6, 12);
    EXPECT_EQ(print::cell_char(1, 1), 0);   // printed, then cleared
    free_page(0);
    EXPECT_EQ(dir.read("align"),
              "+--<b> TOF </b>---+\r\n"
              "\r\n"
              "\r\n"   // no column reaches 100
              "         111\r\n"
              "123456789012\r\n"
              "+--<b> BOF </b>---+\r\n");
}
