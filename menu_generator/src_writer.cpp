/*
 * Formats the lines of the generated program, indents them by nesting level and passes them to the
 * output, counting lines and comments on the way. Most text goes through src_line, and src_nl ends
 * each of its lines and feeds the echo and status windows. The nesting level, counters and pending
 * comment persist between calls, so reset_writer has to run before a new output.
 */
#include "menu_generator/src_writer.h"
#include "menu_generator/echo_window.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/output_file.h"
#include "menu_generator/status_window.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace menugen {

namespace {

int level = 0;
bool line_ended = false;
src_counters count;
std::string pending;          // the trailing comment, empty when none
std::string echo;             // the line being written, for the echo window
bool ticking_off = true;      // set at load, cleared by the driver's start-up

constexpr std::size_t echo_size = 256;

std::string vformat(const char *format, va_list ap)
{
    // Formatting uses up a va_list, so the measuring pass works on a copy and the second pass on
    // the original.
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string s(n > 0 ? n : 0, '\0');
    if (n > 0) std::vsnprintf(s.data(), s.size() + 1, format, ap);
    return s;
}

void put(const std::string &text)
{
    if (text.empty()) return;
    out_bytes(text);
    line_ended = false;
    if (gen.display_mode != 1) return;
    // A piece that would bring the echo to 255 characters or more replaces what was collected,
    // starting again with the current indentation.
    if (!echo.empty() && echo.size() + text.size() < echo_size - 1)
        echo += text;
    else
        echo = std::string(level * 3, ' ') + text;
}

}

void reset_writer()
{
    level = 0;
    line_ended = false;
    count = {};
    pending.clear();
    echo.clear();
}

const src_counters &counters() { return count; }
int nesting() { return level; }
void set_ticking(bool off) { ticking_off = off; }

void add_comment_counts(long lines, long comments)
{
    if (!output_open()) return;
    count.comment_lines += lines;
    count.comments += comments;
}

void src_nl()
{
    if (!output_open()) return;
    out_bytes(gen.crlf ? "\r\n" : "\n");
    ++count.lines;
    // The flag is still set when no text was put since the last line end, so this line is blank.
    // The first line end of an output finds it clear and is not counted as blank.
    if (line_ended) ++count.blank_lines;
    line_ended = true;
    if (gen.display_mode == 1 && !echo.empty()) {
        echo_line(echo);
        echo.clear();
    }
    if (!ticking_off) status_win(3);
}

void src_line(int indent, int ends, const char *format, ...)
{
    if (!output_open()) return;
    va_list ap;
    va_start(ap, format);
    std::string text = vformat(format, ap);
    va_end(ap);
    std::string blanks(indent >= 0 ? indent : level * 3, ' ');
    // Indentation bypasses put, so a line holding only blanks still counts as blank.
    out_bytes(blanks);
    put(text);
    if (ends > 0) put(";");
    // The note follows the semicolon and is cleared at once, so it appears on one line only.
    if (!pending.empty()) {
        put(pending);
        pending.clear();
    }
    if (ends < 0) return;
    // With ends 3 there are three line ends: one for this line and two blank lines.
    int n = ends <= 1 ? 1 : ends;
    for (int i = 0; i < n; ++i) src_nl();
}

void src_comment(const char *format, ...)
{
    if (!output_open()) return;
    va_list ap;
    va_start(ap, format);
    std::string text = vformat(format, ap);
    va_end(ap);
    src_nl();
    src_line(0, 0, "/*");
    // The finished text is passed as an argument, so a percent sign in it is not taken for a
    // format.
    src_line(0, 0, "* %s", text.c_str());
    src_line(0, 0, "*/");
    ++count.comment_lines;
    ++count.comments;
}

void src_note(const char *format, ...)
{
    if (!output_open()) return;
    va_list ap;
    va_start(ap, format);
    std::string text = vformat(format, ap);
    va_end(ap);
    pending = " /* " + text + " */";
    ++count.comment_lines;
    ++count.comments;
}

void src_block(int indent, std::initializer_list<const char *> texts)
{
    if (!output_open()) return;
    src_line(indent, 0, "/*");
    for (const char *t : texts) {
        src_line(indent, 0, " * %s", t);
        ++count.comment_lines;
    }
    src_line(indent, 0, "*/");
    ++count.comment_lines;
    ++count.comments;
}

void src_open(bool write)
{
    if (write) src_line(-1, 0, "{");
    // Raised after the brace is written and lowered before the closing one, so both braces stand
    // at the same indentation.
    ++level;
}

void src_close(bool write, int ends)
{
    // A negative level would turn into a huge string length when the indentation is built.
    if (level > 0) --level;
    if (write) src_line(-1, ends, "}");
}

std::string pad_str(const std::string &text, std::size_t length)
{
    std::string s = text;
    if (s.size() < length) s.append(length - s.size(), ' ');
    return s;
}

}
