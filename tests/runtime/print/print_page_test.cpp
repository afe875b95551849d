// The print page drawn with the _p calls: what each cell holds afterwards.
#include "tests/runtime/print/print_fixture.h"
#include "runtime/print/page_state.h"

#include <string>

namespace {

// The characters of a page line from col, n cells, NUL shown as '.'.
std::string text(int row, int col, int n)
{
    // An untouched cell holds 0 and reads as '.', while a written blank stays a blank, so the
    // expected strings can tell padding from cells that were never drawn.
    std::string out;
    for (int c = col; c < col + n; ++c) {
        unsigned char ch = print::cell_char(row, c);
        out += ch == 0 ? '.' : static_cast<char>(ch);
    }
    return out;
}

int attr(int row, int col) { return print::cell_attr(row, col); }

}

class PrintPage : public PrintTest {
protected:
    // The entry must be loaded before the page is allocated, because the page takes its size from
    // it. With no lines given the defaults apply, so the page is 66 lines by 80 columns.
    void page(const std::string &entry_lines = "")
    {
        write_entry(entry_lines);
        load_prtcap("TEST");
        alloc_page(print::entry_lines(), print::entry_cols());
    }
};

TEST_F(PrintPage, StartsClearAndClearsAgain)
{
    page("NUM_LINES 10\nNUM_COLS 20\n");
    EXPECT_EQ(text(1, 1, 20), std::string(20, '.'));
    // The arguments after the attribute are the height and the width, so this covers the whole 10
    // by 20 page; row 10 is checked to show that the last line is reached.
    fill_p(1, 1, P_BOLD, 10, 20, 'x');
    EXPECT_EQ(text(10, 1, 20), std::string(20, 'x'));
    clear_page();
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(text(r, 1, 20), std::string(20, '.'));
        // Clearing has to reset the attributes as well as the characters. The last column stands
        // for the line here.
        EXPECT_EQ(attr(r, 20), P_NORMAL);
    }
}

TEST_F(PrintPage, CellsOutsideThePageChangeNothing)
{
    page("NUM_LINES 10\nNUM_COLS 20\n");
    // Rows and columns count from 1. The four pokes each miss the page by exactly one cell: above,
    // left, right (column 21 of 20) and below (row 11 of 10).
    poke_p(0, 1, P_BOLD, 'a');
    poke_p(1, 0, P_BOLD, 'a');
    poke_p(1, 21, P_BOLD, 'a');
    poke_p(11, 1, P_BOLD, 'a');
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(text(r, 1, 20), std::string(20, '.'));
    rephoriz_p(1, 18, P_NORMAL, 5, 'r');   // the run is clipped at the page's right edge
    // Only rows 9 and 10 are left for a run of five, so two characters are stored and the other
    // three dropped.
    repvert_p(9, 1, P_NORMAL, 5, 'v');
    EXPECT_EQ(text(1, 16, 5), "..rrr");
    EXPECT_EQ(text(9, 1, 1) + text(10, 1, 1), "vv");
    // Drawing with no page allocated is ignored as well.
    free_page(0);
    poke_p(1, 1, P_NORMAL, 'z');
    xdisp_p(1, 1, P_NORMAL, "zz");
    EXPECT_EQ(print::cell_char(1, 1), 0);
}

TEST_F(PrintPage, APageSmallerThanTheEntryIsNeverWrittenPast)
{
    write_entry("NUM_LINES 10\nNUM_COLS 20\n");
    load_prtcap("TEST");
    // The page is deliberately smaller than the 10 by 20 entry, so clipping has to follow the
    // allocated size and not the entry's numbers.
    alloc_page(5, 8);
    fill_p(1, 1, P_NORMAL, 10, 20, 'x');
    EXPECT_EQ(text(5, 1, 8), "xxxxxxxx");
    // Row 6 and column 9 are the first cells outside the 5 by 8 page, and reading them gives 0.
    EXPECT_EQ(print::cell_char(6, 1), 0);
    EXPECT_EQ(print::cell_char(1, 9), 0);
}

TEST_F(PrintPage, TextCallsWriteAndCount)
{
    page();
    EXPECT_EQ(xdisp_p(1, 1, P_BOLD, "Total"), 5);
    EXPECT_EQ(text(1, 1, 6), "Total.");
    EXPECT_EQ(attr(1, 5), P_BOLD);
    EXPECT_EQ(attr(1, 6), P_NORMAL);

    // The number is an upper limit: three of six characters are written here, and a limit of 9
    // with "ab" on the next line writes two and adds no padding.
    EXPECT_EQ(ndisp_p(2, 1, P_NORMAL, 3, "abcdef"), 3);
    EXPECT_EQ(ndisp_p(2, 10, P_NORMAL, 9, "ab"), 2);
    EXPECT_EQ(text(2, 1, 4) + "|" + text(2, 10, 3), "abc.|ab.");

    // This call fills up to the width with blanks and counts them, so two characters in a width of
    // 6 return 6.
    EXPECT_EQ(ndispb_p(3, 1, P_UNDER, 6, "ab"), 6);
    EXPECT_EQ(text(3, 1, 7), "ab    .");
    EXPECT_EQ(attr(3, 6), P_UNDER);   // the padding keeps the attribute

    EXPECT_EQ(disp_p(4, 2, P_ITALIC, "Page %2d of %s", 7, "x"), 12);
    EXPECT_EQ(text(4, 1, 14), ".Page  7 of x.");

    // The line is padded to 8 cells, but the result counts only the three characters of text,
    // unlike ndispb_p above.
    EXPECT_EQ(bdisp_p(5, 1, P_BOLD, 8, "%s", "abc"), 3);
    EXPECT_EQ(text(5, 1, 9), "abc     .");
    EXPECT_EQ(attr(5, 3), P_BOLD);
    EXPECT_EQ(attr(5, 4), P_NORMAL);   // the padding is plain
    // Text longer than the width is cut, and the result is then the cut length: 3 of the 6 digits.
    EXPECT_EQ(bdisp_p(6, 1, P_BOLD, 3, "%d", 123456), 3);
    EXPECT_EQ(text(6, 1, 4), "123.");
}

TEST_F(PrintPage, CdispCentresInTheWidth)
{
    page();
    // The result is the width, not the length of the text. The integer division gives 75 / 2 = 37,
    // hence column 38.
    EXPECT_EQ(cdisp_p(1, 1, P_NORMAL, 80, "%s", "abcde"), 80);
    EXPECT_EQ(text(1, 38, 5), "abcde");   // 1 + (80 - 5) / 2
    EXPECT_EQ(text(1, 37, 1), ".");
    cdisp_p(2, 10, P_NORMAL, 6, "%s", "abc");
    EXPECT_EQ(text(2, 11, 3), "abc");      // 10 + 3 / 2
    // A text wider than width starts left of col: 10 + (4 - 9) / 2 = 8.
    cdisp_p(3, 10, P_NORMAL, 4, "%s", "123456789");
    // The division drops the fraction towards zero: -5 / 2 is -2, giving column 8. Rounding down
    // would give column 7.
    EXPECT_EQ(text(3, 8, 9), "123456789");
}

TEST_F(PrintPage, FormattedTextWiderThanThePageIsClipped)
{
    page("NUM_COLS 10\n");
    const std::string wide(300, 'w');
    // The result is the length of the formatted text, 300, although only ten cells exist to take
    // it.
    EXPECT_EQ(disp_p(1, 1, P_NORMAL, "%s", wide.c_str()), 300);
    EXPECT_EQ(text(1, 1, 10), std::string(10, 'w'));
    // The centred start is 1 + (10 - 300) / 2 = -144, so the text is clipped on both sides and
    // still covers columns 1 to 10.
    EXPECT_EQ(cdisp_p(2, 1, P_NORMAL, 10, "%s", wide.c_str()), 10);
    EXPECT_EQ(text(2, 1, 10), std::string(10, 'w'));
}

TEST_F(PrintPage, BoxesWithoutBoxCapabilitiesUsePlainCharacters)
{
    page();
    // Height 4 and width 6 from row 2, column 3 give rows 2 to 5 and columns 3 to 8.
    box_p(2, 3, P_BOLD, 4, 6);
    EXPECT_EQ(text(2, 3, 6), "+----+");
    EXPECT_EQ(text(3, 3, 6), "|....|");
    EXPECT_EQ(text(4, 3, 6), "|....|");
    EXPECT_EQ(text(5, 3, 6), "+----+");
    for (int c = 3; c <= 8; ++c) EXPECT_EQ(attr(2, c), P_BOLD | P_BOX) << c;
    EXPECT_EQ(attr(3, 3), P_BOLD | P_BOX);
    // Only the border is drawn; the inside keeps its characters and attributes.
    EXPECT_EQ(attr(3, 4), P_NORMAL);

    underln_p(7, 1, P_NORMAL, 5);
    EXPECT_EQ(text(7, 1, 6), "+---+.");
    EXPECT_EQ(attr(7, 2), P_BOX);
    // This line runs downwards: a length of 4 covers rows 8 to 11, with a '+' at each end.
    upperln_p(8, 10, P_NORMAL, 4);
    EXPECT_EQ(text(8, 10, 1) + text(9, 10, 1) + text(10, 10, 1) + text(11, 10, 1), "+||+");
}

TEST_F(PrintPage, BoxesUseTheCharactersOfTheCurrentBoxSet)
{
    page("BOX1_TOP_LFT \\332\nBOX1_TOP_RT \\277\nBOX1_BOT_LFT \\300\nBOX1_BOT_RT \\331\n"
         "BOX1_HORIZ \\304xyz\nBOX1_VERT \\263\nBOX1_LFT_TEE \\303\nBOX1_RT_TEE \\264\n"
         "BOX1_TOP_TEE \\302\nBOX1_BOT_TEE \\301\n"
         "BOX2_TOP_LFT A\nBOX2_HORIZ B\nBOX2_LFT_TEE C\nBOX2_TOP_TEE D\nBOX2_BOT_TEE E\n");
    box_p(1, 1, P_NORMAL, 3, 4);
    EXPECT_EQ(text(1, 1, 4), "\xda\xc4\xc4\xbf");   // the first byte of each value
    EXPECT_EQ(text(2, 1, 4), "\xb3..\xb3");
    EXPECT_EQ(text(3, 1, 4), "\xc0\xc4\xc4\xd9");
    underln_p(5, 1, P_NORMAL, 3);
    EXPECT_EQ(text(5, 1, 3), "\xc3\xc4\xb4");
    upperln_p(6, 1, P_NORMAL, 2);
    // A vertical line of length 2 is just its two ends, the top tee and the bottom tee.
    EXPECT_EQ(text(6, 1, 1) + text(7, 1, 1), "\xc2\xc1");

    prt_boxset = 1;   // BOX2: what it lacks falls back to the plain characters
    box_p(10, 1, P_NORMAL, 2, 3);
    EXPECT_EQ(text(10, 1, 3), "AB+");
    // BOX2 has no bottom corners here, so both are '+', while its horizontal character B is still
    // used between them.
    EXPECT_EQ(text(11, 1, 3), "+B+");
    underln_p(12, 1, P_NORMAL, 3);
    EXPECT_EQ(text(12, 1, 3), "CB+");

    prt_boxset = 7;   // no such set: plain characters, nothing read out of range
    // A box of 2 by 2 consists of corners only.
    box_p(14, 1, P_NORMAL, 2, 2);
    EXPECT_EQ(text(14, 1, 2), "++");
}
