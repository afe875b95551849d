// The library's reports on the error stream. While the display owns the
// terminal they would scroll its picture and stay there, so they go out only
// when the error stream is something else (a file, a pipe) or once the
// terminal has been handed back.
#pragma once
#include <cstdarg>
#include <string_view>

namespace platform {

void report_error(std::string_view text);
[[gnu::format(printf, 1, 2)]] void report_errorf(const char *format, ...);
void report_errorv(const char *format, va_list ap);

// Before a report that ends the program: the terminal is handed back, the
// cursor at the start of the line below the display, so the report is seen
// there in the terminal's own modes.
void leave_for_report();

}
