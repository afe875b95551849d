/*
 * Writes reports to stderr unless the console owns it; formatted reports are built whole and then
 * pass through the same check. A report that ends the program needs leave_for_report first.
 */
#include "runtime/platform/error_stream.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/bios_video.h"
#include "runtime/platform/console.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace platform {

void report_error(std::string_view text)
{
    // The text is dropped, not kept for later.
    if (console_owns(STDERR_FILENO)) return;
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

void report_errorv(const char *format, va_list ap)
{
    // The measuring pass uses up ap, so the writing pass needs its own copy.
    va_list again;
    va_copy(again, ap);
    const int n = std::vsnprintf(nullptr, 0, format, ap);
    std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    report_error(text);
}

void report_errorf(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    report_errorv(format, ap);
    va_end(ap);
}

void leave_for_report()
{
    // The last line of the screen is nobody's: nothing the program drew is lost there.
    video_hardware &hw = video();
    hw.cursor_row = screen_rows - 1;
    hw.cursor_col = 0;
    hw.cursor_shape = hw.startup_shape;
    leave();
}

}
