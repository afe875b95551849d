// The glyphs of the LineChars font: the PC line-drawing characters drawn on a
// 1000 by 1000 square, x to the right, y upward.
#include "runtime/print/line_chars.h"

#include <cstdio>

namespace print {

namespace {

// Each stroke is a polyline: "x y x y ..." joined by lineto; strokes are
// separated by ';'. Block glyphs are filled instead of stroked.
struct glyph {
    // Character code, used as the lookup key for the encoding lines and as the index written in
    // them.
    unsigned code;
    std::string_view name;
    // Holds at least two points per stroke where it is not empty; an empty string draws nothing by
    // itself.
    std::string_view strokes;
    bool filled = false;
};

// Single lines run at 500. Double lines run at x 400 and 600, or at y 500 and 700, and reach 0 or
// 1000 so that neighbouring cells join. Each code in encoding_order and each name in
// procedure_order must be found here, because the writers dereference the lookup result directly.
constexpr glyph glyphs[] = {
    {0xb0, "shade_block", ""},   // drawn by shade_strokes()
    {0xb3, "vertical", "500 0 500 1000"},
    {0xb4, "right_tee", "500 0 500 1000; 500 500 0 500"},
    {0xb5, "sdright_tee", "0 500 500 500; 0 700 500 700; 500 0 500 1000"},
    {0xb6, "dsright_tee", "600 0 600 1000; 400 0 400 1000; 400 500 0 500"},
    {0xb7, "sdtop_right", "400 500 400 0; 0 500 600 500 600 0"},
    {0xb8, "dstop_right", "0 700 500 700 500 0 500 500 0 500"},
    {0xb9, "dright_tee", "600 1000 600 0; 400 1000 400 700 0 700; 0 500 400 500 400 0"},
    {0xba, "dvertical", "400 0 400 1000; 600 0 600 1000"},
    {0xbb, "dtop_right", "0 700 600 700 600 0; 0 500 400 500 400 0"},
    {0xbc, "dbot_right", "0 700 400 700 400 1000; 0 500 600 500 600 1000"},
    {0xbd, "sdbot_right", "400 500 400 1000; 0 500 600 500 600 1000"},
    {0xbe, "dsbot_right", "500 700 0 700; 500 1000 500 500 0 500"},
    {0xbf, "top_right", "0 500 500 500 500 0"},
    {0xc0, "bot_left", "500 1000 500 500 1000 500"},
    {0xc1, "up_tee", "0 500 1000 500; 500 500 500 1000"},
    {0xc2, "down_tee", "0 500 1000 500; 500 500 500 0"},
    {0xc3, "left_tee", "500 0 500 1000; 500 500 1000 500"},
    {0xc4, "horizontal", "0 500 1000 500"},
    {0xc5, "cross", "0 500 1000 500; 500 0 500 1000"},
    {0xc6, "sdleft_tee", "500 0 500 1000; 500 500 1000 500; 500 700 1000 700"},
    {0xc7, "dsleft_tee", "400 0 400 1000; 600 0 600 1000; 600 500 1000 500"},
    {0xc8, "dbot_left", "600 1000 600 700 1000 700; 400 1000 400 500 1000 500"},
    {0xc9, "dtop_left", "400 0 400 700 1000 700; 600 0 600 500 1000 500"},
    {0xca, "dup_tee", "0 700 400 700 400 1000; 600 1000 600 700 1000 700; 0 500 1000 500"},
    {0xcb, "ddown_tee", "0 700 1000 700; 0 500 400 500 400 0; 600 0 600 500 1000 500"},
    {0xcc, "dleft_tee", "400 0 400 1000; 600 0 600 500 1000 500; 1000 700 600 700 600 1000"},
    {0xcd, "dhorizontal", "0 500 1000 500; 0 700 1000 700"},
    {0xce, "dcross",
     "0 500 400 500 400 0; 0 700 400 700 400 1000; 600 0 600 500 1000 500; 600 1000 600 700 1000 700"},
    {0xcf, "dsup_tee", "0 700 1000 700; 0 500 1000 500; 500 700 500 1000"},
    {0xd0, "sdup_tee", "0 500 1000 500; 400 500 400 1000; 600 500 600 1000"},
    {0xd1, "dsdown_tee", "0 500 1000 500; 500 500 500 0; 0 700 1000 700"},
    {0xd2, "sddown_tee", "0 500 1000 500; 400 500 400 0; 600 500 600 0"},
    {0xd3, "sdbot_left", "400 1000 400 500 1000 500; 600 1000 600 500"},
    {0xd4, "dsbot_left", "500 700 1000 700; 500 1000 500 500 1000 500"},
    {0xd5, "dstop_left", "500 0 500 700 1000 700; 500 500 1000 500"},
    {0xd6, "sdtop_left", "400 0 400 500 1000 500; 600 0 600 500"},
    {0xd7, "sdcross", "400 0 400 1000; 600 0 600 1000; 0 500 1000 500"},
    {0xd8, "dscross", "0 500 1000 500; 0 700 1000 700; 500 0 500 1000"},
    {0xd9, "bot_right", "0 500 500 500 500 1000"},
    {0xda, "top_left", "500 0 500 500 1000 500"},
    {0xdb, "solid_block", "0 0 1000 0 1000 1000 0 1000", true},
    {0xdc, "bot_block", "0 500 1000 500 1000 0 0 0", true},
    {0xdf, "top_block", "0 500 1000 500 1000 1000 0 1000", true},
};

// The order in which the glyph procedures are defined.
constexpr std::string_view procedure_order[] = {
    "solid_block", "shade_block", "horizontal", "dhorizontal", "vertical", "dvertical", "cross",
    "dcross", "dscross", "top_left", "dtop_left", "dstop_left", "sdtop_left", "top_right",
    "sdtop_right", "dtop_right", "bot_right", "dbot_right", "sdbot_right", "bot_left", "dbot_left",
    "dsbot_left", "dsbot_right", "dstop_right", "sdbot_left", "left_tee", "dleft_tee", "sdleft_tee",
    "sdright_tee", "dsleft_tee", "sdcross", "right_tee", "dright_tee", "dsright_tee", "up_tee",
    "dup_tee", "dsup_tee", "sdup_tee", "down_tee", "ddown_tee", "dsdown_tee", "sddown_tee",
    "top_block", "bot_block",
};

// The order of the Encoding lines: b5 and b6 change places.
constexpr unsigned encoding_order[] = {
    0xb0, 0xb3, 0xb4, 0xb6, 0xb5, 0xb7, 0xb8, 0xb9, 0xba, 0xbb, 0xbc, 0xbd, 0xbe, 0xbf,
    0xc0, 0xc1, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xcb, 0xcc, 0xcd, 0xce, 0xcf,
    0xd0, 0xd1, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xdb, 0xdc, 0xdf,
};

// Catches a glyph added to one list and forgotten in another. It compares counts only, so a
// misspelt name or a repeated code still compiles.
static_assert(std::size(glyphs) == 44 && std::size(procedure_order) == 44 && std::size(encoding_order) == 44);

// The result points into the constant table, so it stays valid for the whole run.
const glyph *find_glyph(unsigned code)
{
    for (const glyph &g : glyphs)
        if (g.code == code) return &g;
    return nullptr;
}

const glyph *find_glyph(std::string_view name)
{
    for (const glyph &g : glyphs)
        if (g.name == name) return &g;
    return nullptr;
}

// One path step as a line of PostScript: point(500, 0, "moveto") gives a tab, then "500 0 moveto"
// and a newline.
std::string point(int x, int y, const char *op)
{
    // Two ints of at most 11 characters, a six-letter operator, the separators and the terminator
    // come to 33 bytes.
    char text[40];
    std::snprintf(text, sizeof text, "\t%d %d %s\n", x, y, op);
    return text;
}

// The shade: rows of short dashes, every other row shifted by a quarter.
std::string shade_strokes()
{
    std::string out;
    // Eight rows, y 0 to 868. The dashes are 125 long and start 500 apart, so the pattern carries
    // on evenly into the cell beside it.
    for (int y = 0; y <= 868; y += 124) {
        out += point(125, y, "moveto") + point(250, y, "lineto");
        out += point(625, y, "moveto") + point(750, y, "lineto");
    }
    // The shifted rows lie halfway between the others, 62 higher, with each dash 250 further
    // right: 125 becomes 375.
    for (int y = 62; y <= 930; y += 124) {
        out += point(375, y, "moveto") + point(500, y, "lineto");
        out += point(875, y, "moveto") + point(1000, y, "lineto");
    }
    return out;
}

// Turns "500 0 500 1000; 500 500 0 500" into four steps: moveto 500 0, lineto 500 1000, moveto 500
// 500, lineto 0 500.
std::string polylines(std::string_view strokes)
{
    std::string out;
    while (!strokes.empty()) {
        std::size_t cut = strokes.find(';');
        // Without a further ';' cut is npos, and substr then takes all that is left; the next line
        // empties strokes, which ends the loop.
        std::string_view one = strokes.substr(0, cut);
        strokes = cut == std::string_view::npos ? std::string_view() : strokes.substr(cut + 1);
        int x = 0, y = 0, n = 0, used = 0;
        // sscanf needs a terminated string, which a slice of a string_view is not.
        std::string part(one);
        const char *p = part.c_str();
        // %n stores the characters consumed and is not counted in the result, so 2 means a whole
        // point was read. The end of the text gives another result and stops the loop.
        while (std::sscanf(p, "%d %d%n", &x, &y, &used) == 2) {
            // n starts at 0 for each stroke, so the pen is lifted between strokes instead of
            // drawing a joining line.
            out += point(x, y, n++ == 0 ? "moveto" : "lineto");
            p += used;
        }
    }
    return out;
}

std::string procedure(const glyph &g)
{
    std::string out = "/" + std::string(g.name) + " {\n\tnewpath\n";
    // The shade has no strokes in the table; polylines would give it an empty path.
    out += g.code == 0xb0 ? shade_strokes() : polylines(g.strokes);
    // Nothing is painted until this operator. The filled outlines list just their four corners,
    // and closepath supplies the last edge.
    out += g.filled ? "\tclosepath\n\tfill\n" : "\tstroke\n";
    out += "} def\n";
    return out;
}

}

std::string line_chars_encoding()
{
    std::string out;
    for (unsigned code : encoding_order) {
        char line[64];
        // The name here must match the one procedure() defines, or the code would select no
        // drawing: b3 gives "Encoding 16#b3 /vertical put". The copy into a string gives %s its
        // terminator.
        std::snprintf(line, sizeof line, "Encoding 16#%x /%s put\n", code, std::string(find_glyph(code)->name).c_str());
        out += line;
    }
    return out;
}

std::string line_chars_procedures()
{
    std::string out;
    // Output follows procedure_order, not the table, so moving table rows leaves the text
    // unchanged.
    for (std::string_view name : procedure_order) out += procedure(*find_glyph(name));
    return out;
}

}
