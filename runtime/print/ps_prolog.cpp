// The PostScript prolog: the show-with-underline and scaling procedures, and
// the fonts LineChars and LineChars-Bold for the PC line-drawing characters.
#include "runtime/print/line_chars.h"
#include "runtime/print/page_state.h"
#include "wexlo.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// body only refers to its strings. The braces of the namespace-scope table keep them alive for the
// whole run; a procedure built inside a function would lose them when it returns.
struct procedure {
    std::string_view name;
    std::string_view comment;
    std::initializer_list<std::string_view> body;
};

// undershow is called with a size and a string, as in "12 (text) undershow". It works out the
// string's width, and uline consumes size and width and leaves the string for show. The grestore
// in uline puts the current point back, so the text starts where its underline did. uline may be
// defined after undershow because names are looked up on execution. The scaling pairs must cancel
// out: condense by 2/3, then expand by 3/2, gives 1.
const procedure procedures[] = {
    {"undershow", "show with underline", {"dup stringwidth pop", "3 -1 roll", "uline", "show"}},
    {"uline", "do the underlining",
     {"/ps exch def", "gsave", "currentfont /FontInfo get dup",
      "/UnderlinePosition get ps mul 1000 div 0 exch rmoveto exch 0 rlineto",
      "/UnderlineThickness get ps mul 1000 div setlinewidth stroke", "grestore"}},
    {"dbl-height", "double the y-scale", {"1 2 scale"}},
    {"half-height", "half the y-scale", {"1 .5 scale"}},
    {"dbl-width", "double the x-scale", {"2 1 scale"}},
    {"half-width", "half the x-scale", {".5 1 scale"}},
    {"condense", "2/3 the x-scale", {"2 3 div 1 scale"}},
    {"expand", "3/2 the x-scale", {"1.5 1 scale"}},
};

// A line with its comment starting in column 27.
std::string with_comment(std::string_view code, std::string_view comment)
{
    std::string line(code);
    // Pads to 26 characters, but keeps at least one blank: "/uline {" has 8 and gets 18 blanks,
    // while longer code pushes its comment to the right.
    line.resize(std::max<std::size_t>(line.size() + 1, 26), ' ');
    return line + "% " + std::string(comment) + "\n";
}

std::string comment(std::string_view text) { return text.empty() ? "%\n" : "% " + std::string(text) + "\n"; }

std::string procedure_text(const procedure &p)
{
    std::string out = with_comment("/" + std::string(p.name) + " {", p.comment);
    for (std::string_view line : p.body) out += "\t" + std::string(line) + "\n";
    return out + "\t} def\n";
}

// The body of BuildChar, entered with the font dictionary and a character code on the stack. It
// sets the line width, declares an advance of 1000 and the glyph box, then goes from code through
// Encoding to a name and through CharProcs to the procedure it runs.
std::string build_char(int line_width)
{
    std::string out = "\t" + std::to_string(line_width) + " setlinewidth\n";
    for (std::string_view line : {"1000 0", "0 0 1000 1000", "setcachedevice", "exch", "begin",
                                  "Encoding exch get", "CharProcs exch get", "end", "exec"})
        out += "\t" + std::string(line) + "\n";
    return out;
}

std::string line_chars_font()
{
    // Every code starts as .notdef, whose empty procedure is defined below, so a code without a
    // glyph draws nothing instead of raising an error. The x scale makes a cell 1000 × .0006 = 0.6
    // of the font size wide, 7.2 points at size 12.
    std::string out = "10 dict dup begin\n"
                      "/FontType 3 def\n"
                      "/FontMatrix [.0006 0 0 .001 0 0] def\n"
                      "/FontBBox [0 0 1000 1000] def\n"
                      "/Encoding 256 array def\n"
                      "0 1 255 { Encoding exch /.notdef put } for\n";
    out += print::line_chars_encoding();
    // The 45 entries must hold .notdef and every glyph procedure; a Level 1 interpreter stops with
    // dictfull when a dictionary overflows.
    out += "/CharProcs 45 dict def\n";
    out += with_comment("CharProcs begin", "The functions for each character");
    out += "/.notdef {} def\n";
    out += print::line_chars_procedures();
    out += "end\n";
    out += "/BuildChar {\n" + build_char(40) + "\t} def\n";
    // Closes the font dictionary; the copy left by "dup" is what definefont takes.
    out += "end\n";
    out += "/LineChars exch definefont pop\n";
    return out;
}

// A copy of LineChars whose glyphs are drawn with lines twice as wide.
std::string line_chars_bold_font()
{
    std::string out = comment("Now copy the LineChars font and modify the line width for -Bold");
    out += "/makelinecharsbolddict 7 dict def\n";
    out += with_comment("/MakeLineChars-BoldFont {", "LineChars with heavier lines");
    // Copies each entry except FID, which definefont supplies itself, then replaces BuildChar by
    // one with line width 80 instead of 40. The glyph procedures are shared with LineChars.
    out += "\tmakelinecharsbolddict begin\n"
           "\t/LineChars findfont dup\n"
           "\tmaxlength dict /linecharsbolddict exch def\n"
           "\t{ exch dup /FID ne { exch linecharsbolddict 3 1 roll put } { pop pop } ifelse } forall\n"
           "\tlinecharsbolddict /BuildChar {\n";
    out += build_char(80);
    out += "\t} put\n"
           "\t/LineChars-Bold linecharsbolddict definefont pop\n"
           "\tend\n"
           "\t} def\n"
           "MakeLineChars-BoldFont\n";
    return out;
}

}

extern "C" void ps_prolog(void)
{
    std::string out = "%!PS-Adobe\n\n";
    for (const procedure &p : procedures) out += procedure_text(p);
    out += "\n";
    for (std::string_view line : {"Define the PC line drawing character set (LineChars),",
                                  "and the bold equivalent (LineChars-Bold).", "",
                                  "The characters are drawn on a 1000 by 1000 square then the x is",
                                  "scaled by .0006 to make it line up with the courier character set."})
        out += comment(line);
    // LineChars has to be defined before the bold font, which looks it up with findfont as soon as
    // its procedure runs.
    out += "\n" + line_chars_font() + "\n" + line_chars_bold_font() + "\n" + comment("End of Prolog");
    // Written through the text stream: every line ends with CR LF.
    print::out_write(out);
}
