// PostScript output: the prolog with its procedures and the LineChars fonts,
// and one PostScript page per print page, read as text.
#include "tests/runtime/print/print_fixture.h"

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits at CR LF only, so a bare LF stays inside its line. Text after the last CR LF is kept as a
// final line, but an ending CR LF adds no empty one.
std::vector<std::string> split_lines(const std::string &text)
{
    std::vector<std::string> out;
    std::size_t start = 0, end;
    while ((end = text.find("\r\n", start)) != std::string::npos) {
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

// Ends each line with a plain LF, so that expected text can be written without the CRs. This also
// hides a missing last line end, which EveryLineEndsWithCrLf checks on the raw bytes.
std::string joined(const std::vector<std::string> &lines)
{
    std::string out;
    for (const auto &l : lines) out += l + "\n";
    return out;
}

// Holds its own line end, so the text after it starts exactly at the first page.
const std::string prolog_end = "% End of Prolog\r\n";

}

// Prints through an entry that has the POSTSCRIPT switch and hands back the result in three cuts:
// output() gives the raw bytes, pages() what follows the prolog, and prolog() the file of a job
// without pages. The first and last keep CR LF, while pages() has LF only.
class PostScript : public PrintTest {
protected:
    std::string output(const std::function<void()> &draw, int pages = 1, const std::string &extra = "")
    {
        return print_entry("POSTSCRIPT\n" + extra, draw, pages);
    }
    // The pages after the prolog, one line a line.
    std::string pages(const std::function<void()> &draw, int count = 1, const std::string &extra = "")
    {
        const std::string out = output(draw, count, extra);
        const std::size_t at = out.find(prolog_end);
        EXPECT_NE(at, std::string::npos);
        return joined(split_lines(out.substr(at + prolog_end.size())));
    }
    std::string prolog()
    {
        // With zero pages the fixture never draws or prints, yet the page is allocated and the
        // file holds the prolog.
        const std::string out = output([] {}, 0);
        return out;
    }
};

TEST_F(PostScript, EveryLineEndsWithCrLf)
{
    const std::string out = output([] { xdisp_p(1, 1, P_BOLD, "x"); }, 2);
    // Checks the pair from both sides: an LF needs a CR before it, and a CR needs an LF after it,
    // which also catches a CR as the last byte.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') {
            ASSERT_TRUE(i > 0 && out[i - 1] == '\r') << "bare LF at " << i;
        }
        if (out[i] == '\r') {
            ASSERT_TRUE(i + 1 < out.size() && out[i + 1] == '\n') << "bare CR at " << i;
        }
    }
    // "showpage pg restore" has 19 characters, and CR LF makes 21.
    EXPECT_EQ(out.substr(out.size() - 21), "showpage pg restore\r\n");
}

TEST_F(PostScript, ThePrologComesOnceBeforeThePages)
{
    const std::string out = output([] { xdisp_p(1, 1, P_NORMAL, "x"); }, 3);
    // rfind with position 0 can match only at the start, so this tests the first line. The search
    // from position 1 then rules out a second header.
    EXPECT_EQ(out.rfind("%!PS-Adobe\r\n", 0), 0u);
    EXPECT_EQ(out.find("%!PS-Adobe", 1), std::string::npos);
    EXPECT_LT(out.find(prolog_end), out.find("% Beginning of Page"));
    int pages = 0;
    // Stepping on by one after each match keeps find from returning the same place for ever.
    for (std::size_t at = 0; (at = out.find("showpage pg restore", at)) != std::string::npos; ++at) ++pages;
    EXPECT_EQ(pages, 3);
    // Without the switch the same page is printer text.
    EXPECT_EQ(print_entry("NUM_LINES 1\n", [] { xdisp_p(1, 1, P_NORMAL, "x"); }), "x\r\n");
}

TEST_F(PostScript, TheProceduresCarryTheirCommentsInColumn27)
{
    const std::vector<std::string> lines = split_lines(prolog());
    const struct {
        const char *name, *comment;
    } procedures[] = {
        {"undershow", "show with underline"}, {"uline", "do the underlining"},
        {"dbl-height", "double the y-scale"}, {"half-height", "half the y-scale"},
        {"dbl-width", "double the x-scale"}, {"half-width", "half the x-scale"},
        {"condense", "2/3 the x-scale"}, {"expand", "3/2 the x-scale"},
    };
    std::size_t at = 0;
    for (auto p : procedures) {
        std::string head = "/" + std::string(p.name) + " {";
        // Padding to 26 characters puts the percent sign in column 27: "/undershow {" has 12
        // characters and gets 14 spaces.
        head += std::string(26 - head.size(), ' ') + "% " + p.comment;
        // Each search starts where the previous procedure was found, so a procedure out of order
        // is reported as missing.
        auto found = std::find(lines.begin() + static_cast<long>(at), lines.end(), head);
        ASSERT_NE(found, lines.end()) << head;   // and in this order
        at = static_cast<std::size_t>(found - lines.begin());
    }
    const std::string text = joined(lines);
    // undershow expects a number below the string on the stack. It measures the string, rolls the
    // number to the top for uline, and leaves the string for show.
    EXPECT_NE(text.find("/undershow {              % show with underline\n"
                        "\tdup stringwidth pop\n\t3 -1 roll\n\tuline\n\tshow\n\t} def\n"),
              std::string::npos);
    EXPECT_NE(text.find("/condense {               % 2/3 the x-scale\n\t2 3 div 1 scale\n\t} def\n"),
              std::string::npos);
    EXPECT_NE(text.find("\t/UnderlinePosition get ps mul 1000 div 0 exch rmoveto exch 0 rlineto\n"),
              std::string::npos);
    EXPECT_NE(text.find("% Define the PC line drawing character set (LineChars),\n"
                        "% and the bold equivalent (LineChars-Bold).\n%\n"),
              std::string::npos);
}

TEST_F(PostScript, LineCharsEncodesTheLineDrawingCodes)
{
    const std::string text = joined(split_lines(prolog()));
    const std::regex encoding("Encoding 16#([0-9a-f]{2}) /([a-z_]+) put\n");
    std::vector<std::string> codes;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), encoding); m != std::sregex_iterator(); ++m)
        codes.push_back((*m)[1]);
    // The list is in the order the prolog writes, where b6 comes before b5. With the run from c0
    // to dc and the final df it has 44 codes. Others, such as b1, b2, dd and de, keep the /.notdef
    // that the loop over 0 to 255 puts in first.
    std::vector<std::string> expected = {"b0", "b3", "b4", "b6", "b5", "b7", "b8", "b9", "ba", "bb", "bc",
                                         "bd", "be", "bf"};
    for (int c = 0xc0; c <= 0xdc; ++c) {
        // Room for two hex digits and the terminating zero.
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", c);
        expected.push_back(hex);
    }
    expected.push_back("df");
    EXPECT_EQ(codes, expected);
    for (const char *line : {"Encoding 16#b0 /shade_block put\n", "Encoding 16#c4 /horizontal put\n",
                             "Encoding 16#cd /dhorizontal put\n", "Encoding 16#db /solid_block put\n",
                             "Encoding 16#df /top_block put\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Glyphs are drawn on a 1000 by 1000 grid. At 12 points the matrix makes a cell 1000 * .0006 *
    // 12 = 7.2 points wide, the same as a Courier character, and 12 points high, the same as the
    // line spacing, so lines in neighbouring cells meet.
    EXPECT_NE(text.find("10 dict dup begin\n/FontType 3 def\n/FontMatrix [.0006 0 0 .001 0 0] def\n"
                        "/FontBBox [0 0 1000 1000] def\n/Encoding 256 array def\n"
                        "0 1 255 { Encoding exch /.notdef put } for\n"),
              std::string::npos);
}

TEST_F(PostScript, LineCharsDefinesOneProcedurePerGlyphInItsOrder)
{
    const std::string text = joined(split_lines(prolog()));
    const std::size_t begin = text.find("CharProcs begin           % The functions for each character\n");
    ASSERT_NE(begin, std::string::npos);
    const std::size_t end = text.find("\nend\n", begin);
    // The extra character keeps the line end before "end", so the last procedure is still followed
    // by one.
    const std::string procs = text.substr(begin, end + 1 - begin);
    // The name pattern has no dot, so .notdef is not collected here and is looked for separately
    // below.
    const std::regex head("\n/([a-z_]+) \\{");
    std::vector<std::string> names;
    for (auto m = std::sregex_iterator(procs.begin(), procs.end(), head); m != std::sregex_iterator(); ++m)
        names.push_back((*m)[1]);
    const std::vector<std::string> expected = {
        "solid_block", "shade_block", "horizontal", "dhorizontal", "vertical", "dvertical", "cross",
        "dcross", "dscross", "top_left", "dtop_left", "dstop_left", "sdtop_left", "top_right",
        "sdtop_right", "dtop_right", "bot_right", "dbot_right", "sdbot_right", "bot_left", "dbot_left",
        "dsbot_left", "dsbot_right", "dstop_right", "sdbot_left", "left_tee", "dleft_tee", "sdleft_tee",
        "sdright_tee", "dsleft_tee", "sdcross", "right_tee", "dright_tee", "dsright_tee", "up_tee",
        "dup_tee", "dsup_tee", "sdup_tee", "down_tee", "ddown_tee", "dsdown_tee", "sddown_tee",
        "top_block", "bot_block"};
    // The 44 names match in number the 44 codes that the encoding test expects.
    EXPECT_EQ(names, expected);
    EXPECT_NE(procs.find("\n/.notdef {} def\n"), std::string::npos);
    // The stroke runs the full width of the cell at half height. The corner turns at the same
    // middle point, 500 500, so both join without a gap.
    EXPECT_NE(procs.find("/horizontal {\n\tnewpath\n\t0 500 moveto\n\t1000 500 lineto\n\tstroke\n} def\n"),
              std::string::npos);
    EXPECT_NE(procs.find("/top_right {\n\tnewpath\n\t0 500 moveto\n\t500 500 lineto\n\t500 0 lineto\n"
                         "\tstroke\n} def\n"),
              std::string::npos);
    EXPECT_NE(procs.find("/bot_block {\n\tnewpath\n\t0 500 moveto\n\t1000 500 lineto\n\t1000 0 lineto\n"
                         "\t0 0 lineto\n\tclosepath\n\tfill\n} def\n"),
              std::string::npos);
    // The shade: 32 short strokes.
    const std::size_t shade = procs.find("/shade_block {");
    // Cut at the first "} def", so that strokes of the following glyphs are not counted. Each
    // stroke begins with one moveto.
    const std::string shade_body = procs.substr(shade, procs.find("} def", shade) - shade);
    int strokes = 0;
    for (std::size_t at = 0; (at = shade_body.find("moveto", at)) != std::string::npos; ++at) ++strokes;
    EXPECT_EQ(strokes, 32);
    EXPECT_NE(shade_body.find("\t875 930 moveto\n\t1000 930 lineto\n"), std::string::npos);
}

TEST_F(PostScript, TheBoldFontIsACopyWithWiderLines)
{
    const std::string text = joined(split_lines(prolog()));
    const std::size_t font = text.find("/LineChars exch definefont pop\n");
    ASSERT_NE(font, std::string::npos);
    // Searching backwards from the definefont line finds the BuildChar of the normal font, not
    // that of the bold copy further on. Its line width of 40 is 40 * .001 * 12 = 0.48 points for a
    // horizontal line at 12 points.
    EXPECT_NE(text.rfind("/BuildChar {\n\t40 setlinewidth\n\t1000 0\n\t0 0 1000 1000\n\tsetcachedevice\n"
                         "\texch\n\tbegin\n\tEncoding exch get\n\tCharProcs exch get\n\tend\n\texec\n\t} def\n"
                         "end\n",
                         font),
              std::string::npos);
    const std::size_t bold = text.find("% Now copy the LineChars font and modify the line width for -Bold\n"
                                       "/makelinecharsbolddict 7 dict def\n/MakeLineChars-BoldFont {");
    ASSERT_NE(bold, std::string::npos);
    EXPECT_LT(font, bold);
    const std::string rest = text.substr(bold);
    // The copy has to leave out FID, the entry definefont adds to a font, because definefont makes
    // a new one for the bold font.
    EXPECT_NE(rest.find("/FID ne"), std::string::npos);
    EXPECT_NE(rest.find("\t80 setlinewidth\n"), std::string::npos);
    EXPECT_NE(rest.find("/LineChars-Bold linecharsbolddict definefont pop\n"), std::string::npos);
    // Defining the procedure creates no font by itself, so the prolog must also call it before it
    // ends.
    EXPECT_NE(rest.find("\nMakeLineChars-BoldFont\n\n% End of Prolog\n"), std::string::npos);
}

TEST_F(PostScript, AWordInBoldOnTheFirstLine)
{
    // The blank cells after the word are not shown. The position comes first and then the font,
    // since show needs both.
    EXPECT_EQ(pages([] { xdisp_p(1, 1, P_BOLD, "Total"); }),
              "% Beginning of Page\n"
              "/pg save def\n"
              "18 756 moveto\n"
              "/Courier-Bold findfont 12 scalefont setfont\n"
              "(Total) show\n"
              "showpage pg restore\n");
}

TEST_F(PostScript, AnEmptyPageIsOnlyItsFrame)
{
    // A blank cell leaves no trace even when it has an attribute: neither a position nor a font is
    // written.
    EXPECT_EQ(pages([] { poke_p(3, 5, P_BOLD, ' '); }), "% Beginning of Page\n/pg save def\nshowpage pg restore\n");
}

TEST_F(PostScript, LinesStartTwelvePointsApartAndRunsFollowTheAttributes)
{
    // Row n starts at 756 - 12 * (n - 1): row 3 at 732, and row 70 at 756 - 828 = -72. NUM_LINES
    // 70 is needed for the page to have that row. Row 2 is empty and gets no moveto. In row 3 the
    // untouched first column is a normal blank, so Courier is selected for it before the italic d.
    EXPECT_EQ(pages([] {
                  xdisp_p(1, 1, P_NORMAL, "ab");
                  xdisp_p(1, 3, P_ITALIC, "c");
                  xdisp_p(3, 2, P_ITALIC, "d");   // same attribute as before: no font line
                  xdisp_p(70, 1, P_NORMAL, "z");
              }, 1, "NUM_LINES 70\n"),
              "% Beginning of Page\n/pg save def\n"
              "18 756 moveto\n/Courier findfont 12 scalefont setfont\n(ab) show\n"
              "/Courier-Oblique findfont 12 scalefont setfont\n(c) show\n"
              "18 732 moveto\n/Courier findfont 12 scalefont setfont\n( ) show\n"
              "/Courier-Oblique findfont 12 scalefont setfont\n(d) show\n"
              "18 -72 moveto\n/Courier findfont 12 scalefont setfont\n(z) show\n"
              "showpage pg restore\n");
}

TEST_F(PostScript, TextIsEscapedForPostScriptStrings)
{
    // Parentheses and backslashes get a backslash, and bytes outside printable ASCII become three
    // octal digits: 0x82 is 202. The percent sign needs nothing inside a string. Of the two spaces
    // before \202, the first is the untouched column 11 and the second is the zero byte in column
    // 12.
    EXPECT_EQ(pages([] {
                  xdisp_p(1, 1, P_NORMAL, "100% (a\\b)");
                  poke_p(1, 12, P_NORMAL, 0);
                  poke_p(1, 13, P_NORMAL, 0x82);
                  poke_p(1, 14, P_NORMAL, '\t');
                  poke_p(1, 15, P_NORMAL, '~');
              }),
              "% Beginning of Page\n/pg save def\n18 756 moveto\n"
              "/Courier findfont 12 scalefont setfont\n"
              "(100% \\(a\\\\b\\)  \\202\\011~) show\n"
              "showpage pg restore\n");
}

TEST_F(PostScript, EachPageSelectsItsFontAgain)
{
    // Each page lies between save and restore, and restore takes back the font chosen inside it.
    // The second page therefore has to select the font again even though the attribute is the
    // same.
    EXPECT_EQ(pages([] { xdisp_p(1, 1, P_BOLD, "x"); }, 2),
              "% Beginning of Page\n/pg save def\n18 756 moveto\n"
              "/Courier-Bold findfont 12 scalefont setfont\n(x) show\nshowpage pg restore\n"
              "% Beginning of Page\n/pg save def\n18 756 moveto\n"
              "/Courier-Bold findfont 12 scalefont setfont\n(x) show\nshowpage pg restore\n");
}

TEST_F(PostScript, BoxCellsAreShownInLineChars)
{
    // Octal 304 is 0xC4, so the capability and the poked cell name the same character. underln_p
    // is given only P_BOLD, yet its cells come out in LineChars-Bold, so they count as box cells.
    const std::string out = pages([] {
        poke_p(1, 1, P_BOX, 0xC4);
        underln_p(2, 1, P_BOLD, 3);   // no tee capabilities: '+' then the horizontal
    }, 1, "BOX1_HORIZ \\304\n");
    EXPECT_EQ(out,
              "% Beginning of Page\n/pg save def\n"
              "18 756 moveto\n/LineChars findfont 12 scalefont setfont\n(\\304) show\n"
              "18 744 moveto\n/LineChars-Bold findfont 12 scalefont setfont\n(+\\304+) show\n"
              "showpage pg restore\n");
}

TEST_F(PostScript, ScaledRunsAreWrappedInTheirScaling)
{
    // Each scaling before the text has its inverse after it: 2 * 1/2 for width and height, and 2/3
    // * 3/2 for the condensed width. Without these the scale would carry over into the next run.
    EXPECT_EQ(pages([] {
                  xdisp_p(1, 1, P_DBL_WIDE | P_DBL_HIGH | P_CONDENSED | P_UNDER | P_CPI16, "w");
              }),
              "% Beginning of Page\n/pg save def\n18 756 moveto\n"
              "/Courier findfont 8 scalefont setfont\n"
              "dbl-width\ndbl-height\ncondense\n12 (w) undershow\nhalf-width\nhalf-height\nexpand\n"
              "showpage pg restore\n");
}

TEST_F(PostScript, UnderlinedBoxCellsAreShownWithoutTheUnderline)
{
    // With the box bit set the underline bit is ignored, and plain show is used instead of
    // undershow.
    EXPECT_EQ(pages([] { poke_p(1, 1, P_BOX | P_UNDER, 0xC4); }),
              "% Beginning of Page\n/pg save def\n18 756 moveto\n"
              "/LineChars findfont 12 scalefont setfont\n(\\304) show\n"
              "showpage pg restore\n");
}

TEST_F(PostScript, FontsFollowTheAttributeBits)
{
    write_entry("POSTSCRIPT\n");
    // ps_font is called directly here, without alloc_page or print_page. The file then has no
    // prolog, only the lines ps_font writes.
    load_prtcap("TEST");
    // 12 points is ten characters to the inch, as a Courier character is 7.2 points wide and 72 /
    // 7.2 = 10. When two pitch bits are set the wider pitch wins: 5 over 16, and 12 over 16. A box
    // cell uses LineChars whatever the P_PS and italic bits say; only bold still counts.
    const struct {
        int attr;
        const char *line;
    } cases[] = {
        {P_NORMAL, "/Courier findfont 12 scalefont setfont"},
        {P_BOLD, "/Courier-Bold findfont 12 scalefont setfont"},
        {P_ITALIC, "/Courier-Oblique findfont 12 scalefont setfont"},
        {P_BOLD | P_ITALIC, "/Courier-BoldOblique findfont 12 scalefont setfont"},
        {P_PS, "/Helvetica findfont 12 scalefont setfont"},
        {P_PS | P_BOLD | P_ITALIC, "/Helvetica-BoldOblique findfont 12 scalefont setfont"},
        {P_PS | P_ITALIC | P_CPI12, "/Helvetica-Oblique findfont 10 scalefont setfont"},
        {P_BOX | P_PS | P_ITALIC, "/LineChars findfont 12 scalefont setfont"},
        {P_BOX | P_BOLD | P_ITALIC, "/LineChars-Bold findfont 12 scalefont setfont"},
        {P_CPI5 | P_CPI16, "/Courier findfont 24 scalefont setfont"},
        {P_CPI12 | P_CPI16, "/Courier findfont 10 scalefont setfont"},
        {P_CPI16, "/Courier findfont 8 scalefont setfont"},
        {P_CPI10, "/Courier findfont 12 scalefont setfont"},
    };
    for (auto c : cases) {
        std::string name = dir / "font.ps";
        ASSERT_EQ(open_outdev(name.data(), ""), 1);
        // Starting from another font makes each case write a font line, the normal one included.
        ps_font(P_PS | P_BOLD | P_CPI5, 0);   // a font none of the cases has
        ps_font(c.attr, 0);
        ps_font(c.attr, c.attr);              // the same font again: nothing
        free_page(0);
        const auto lines = split_lines(dir.read("font.ps"));
        // One line for the starting font and one for the case; a third would mean the repeated
        // call wrote something.
        ASSERT_EQ(lines.size(), 2u) << std::hex << c.attr;
        EXPECT_EQ(lines[1], c.line) << std::hex << c.attr;
    }
}

TEST_F(PostScript, SubscriptAndSuperscriptShiftTheBaseline)
{
    write_entry("POSTSCRIPT\n");
    load_prtcap("TEST");
    // The shift depends on both the old and the new attributes, because leaving a raised or
    // lowered run must move the baseline back. A change that keeps the subscript, such as adding
    // bold, moves nothing.
    const struct {
        int old_attr, new_attr;
        const char *shifts;
    } cases[] = {
        {P_NORMAL, P_SUBSCRIPT, "0 -3 rmoveto\n"},
        {P_SUBSCRIPT, P_NORMAL, "0 3 rmoveto\n"},
        {P_NORMAL, P_SUPERSCRIPT, "0 3 rmoveto\n"},
        {P_SUPERSCRIPT, P_NORMAL, "0 -3 rmoveto\n"},
        {P_SUBSCRIPT, P_SUPERSCRIPT, "0 3 rmoveto\n"},   // one shift only
        {P_SUPERSCRIPT, P_SUBSCRIPT, "0 -3 rmoveto\n"},
        {P_SUBSCRIPT, P_SUBSCRIPT | P_BOLD, ""},
        {0x8000, P_NORMAL, ""},
    };
    for (auto c : cases) {
        std::string name = dir / "shift.ps";
        ASSERT_EQ(open_outdev(name.data(), ""), 1);
        ps_font(c.new_attr, c.old_attr);
        free_page(0);
        std::string shifts;
        // Font lines are left out, as a case may also select a font.
        for (const auto &l : split_lines(dir.read("shift.ps")))
            if (l.find("rmoveto") != std::string::npos) shifts += l + "\n";
        EXPECT_EQ(shifts, c.shifts) << std::hex << c.old_attr << " to " << c.new_attr;
    }
}

TEST_F(PostScript, AFormulaWithSubscriptAndSuperscript)
{
    // Each change of attribute ends the string and moves the baseline before the next one. The
    // font is selected once, since subscript and superscript use the same font and size as normal
    // text.
    EXPECT_EQ(pages([] {
                  xdisp_p(1, 1, P_NORMAL, "H");
                  xdisp_p(1, 2, P_SUBSCRIPT, "2");
                  xdisp_p(1, 3, P_SUPERSCRIPT, "3");
                  xdisp_p(1, 4, P_NORMAL, "O");
              }),
              "% Beginning of Page\n/pg save def\n18 756 moveto\n"
              "/Courier findfont 12 scalefont setfont\n(H) show\n"
              "0 -3 rmoveto\n(2) show\n"
              "0 3 rmoveto\n(3) show\n"
              "0 -3 rmoveto\n(O) show\n"
              "showpage pg restore\n");
}
