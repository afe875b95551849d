// One print page as one PostScript page: each line from a fixed position, runs
// of equal attribute in the font the attribute asks for.
#include "runtime/print/capabilities.h"
#include "runtime/print/page_state.h"

#include <cstdio>
#include <string>

namespace {

constexpr int nothing_sent = 0x8000;

// The font selected last on this page; the page's save and restore undo it.
struct font_state {
    std::string name;
    int size = 0;
};
font_state last_font;

void line(const std::string &text) { print::out_write(text + "\n"); }

// A cell as PostScript string text.
void escape_into(std::string &run, unsigned char c)
{
    if (c == 0) c = ' ';
    if (c < 32 || c > 126) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "\\%03o", c);
        run += octal;
        return;
    }
    if (c == '\\' || c == '(' || c == ')') run += '\\';
    run += static_cast<char>(c);
}

void show_run(const std::string &run, int state)
{
    if (run.empty()) return;
    if (state & P_DBL_WIDE) line("dbl-width");
    if (state & P_DBL_HIGH) line("dbl-height");
    if (state & P_CONDENSED) line("condense");
    // The underline is placed and sized for 12 points whatever the font size.
    // LineChars has no FontInfo to place it by, so box cells are never
    // underlined: uline would stop the printer's whole job.
    const bool underline = (state & P_UNDER) && !(state & P_BOX);
    line(underline ? "12 (" + run + ") undershow" : "(" + run + ") show");
    if (state & P_DBL_WIDE) line("half-width");
    if (state & P_DBL_HIGH) line("half-height");
    if (state & P_CONDENSED) line("expand");
}

}

extern "C" {

void ps_font(int new_attr, int old_attr)
{
    std::string name = new_attr & P_BOX ? "LineChars" : new_attr & P_PS ? "Helvetica" : "Courier";
    if (new_attr & P_BOLD) name += "-Bold";
    if ((new_attr & P_ITALIC) && !(new_attr & P_BOX)) name += new_attr & P_BOLD ? "Oblique" : "-Oblique";
    const int size = new_attr & P_CPI5 ? 24 : new_attr & P_CPI12 ? 10 : new_attr & P_CPI16 ? 8 : 12;
    if (name != last_font.name || size != last_font.size) {
        line("/" + name + " findfont " + std::to_string(size) + " scalefont setfont");
        last_font = {name, size};
    }
    const auto has = [](int attr, int bit) { return (attr & bit) != 0; };
    if ((has(old_attr, P_SUBSCRIPT) && !has(new_attr, P_SUBSCRIPT)) ||
        (has(new_attr, P_SUPERSCRIPT) && !has(old_attr, P_SUPERSCRIPT)))
        line("0 3 rmoveto");
    if ((has(new_attr, P_SUBSCRIPT) && !has(old_attr, P_SUBSCRIPT)) ||
        (has(old_attr, P_SUPERSCRIPT) && !has(new_attr, P_SUPERSCRIPT)))
        line("0 -3 rmoveto");
}

void ps_page(void)
{
    line("% Beginning of Page");
    line("/pg save def");
    int state = nothing_sent;
    last_font = {};
    for (int i = 0; i < print::entry_lines(); ++i) {
        const int row = i + 1;
        const int length = print::printed_length(row);
        if (length == 0) continue;
        line("18 " + std::to_string(756 - 12 * i) + " moveto");
        std::string run;
        for (int col = 1; col <= length; ++col) {
            const int attr = print::cell_attr(row, col);
            if (attr != state) {
                show_run(run, state);
                run.clear();
                ps_font(attr, state);
                state = attr;
            }
            escape_into(run, print::cell_char(row, col));
        }
        show_run(run, state);
    }
    line("showpage pg restore");
}

}
