// The source writer: every line of the generated program goes out through it.
// Templates are printf formats written without their ';'; texts from a menu
// definition only ever arrive as arguments.
#pragma once
#include <initializer_list>
#include <string>

#if defined(__GNUC__)
#define MG_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define MG_PRINTF(f, a)
#endif

namespace menugen {

struct src_counters {
    long lines = 0, blank_lines = 0, comment_lines = 0, comments = 0;
};

// indent >= 0: that many blanks, < 0: the nesting level x 3; ends > 0 adds ';';
// ends 0 and 1 end the line once, 2 and 3 leave one or two blank lines after
// it, -1 leaves the line open.
void src_line(int indent, int ends, const char *format, ...) MG_PRINTF(3, 4);
void src_nl();
// A block comment at column 1 after a blank line.
void src_comment(const char *format, ...) MG_PRINTF(1, 2);
// The trailing comment of the next line written.
void src_note(const char *format, ...) MG_PRINTF(1, 2);
// A block comment at indent, one " * " line per text.
void src_block(int indent, std::initializer_list<const char *> texts);
void src_open(bool write);
void src_close(bool write, int ends);
std::string pad_str(const std::string &text, std::size_t length);

// Writer state for a new output: counters, nesting and the pending comment.
void reset_writer();
const src_counters &counters();
int nesting();
// Comment lines and comments written as plain lines (the header block).
void add_comment_counts(long lines, long comments);
// While set, line ends do not update the status window.
void set_ticking(bool off);

}
