// Text at a position of the current window: plain, formatted, cut, padded, centred.
#include "wexlo.h"
#include "runtime/platform/error_stream.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

extern "C" {
char vdispbuffer[151];
}

namespace {

// Formats into vdispbuffer, never past its 150 characters. A format that is
// vdispbuffer itself is reported and copied first, so the formatting does not
// read what it overwrites.
int format_into_buffer(const char *who, const char *format, va_list ap)
{
    std::string copy;
    if (format == vdispbuffer) {
        platform::report_errorf("\r\n%s(): called with target vdispbuffer\r\n", who);
        copy = format;
        format = copy.c_str();
    }
    int n = std::vsnprintf(vdispbuffer, sizeof vdispbuffer, format, ap);
    if (n < 0) {
        vdispbuffer[0] = '\0';
        return 0;
    }
    return n < static_cast<int>(sizeof vdispbuffer) ? n : static_cast<int>(sizeof vdispbuffer) - 1;
}

int write_text(int row, int col, int attr, int limit, const char *text)
{
    int n = 0;
    if (text == nullptr) return 0;
    for (; text[n] != '\0' && (limit < 0 || n < limit); ++n)
        poke_w(row, col + n, attr, static_cast<signed char>(text[n]));
    return n;
}

void blanks(int row, int col, int attr, int n)
{
    for (int i = 0; i < n; ++i) poke_w(row, col + i, attr, ' ');
}

}

extern "C" {

int xdisp_w(int row, int col, int attr, const char *text)
{
    return write_text(row, col, attr, -1, text);
}

int ndisp_w(int row, int col, int attr, int n, const char *text)
{
    return write_text(row, col, attr, n < 0 ? 0 : n, text);
}

int disp_w(int row, int col, int attr, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    format_into_buffer("disp_w", format, ap);
    va_end(ap);
    return write_text(row, col, attr, -1, vdispbuffer);
}

int bdisp_w(int row, int col, int attr, int width, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    format_into_buffer("bdisp_w", format, ap);
    va_end(ap);
    const int n = write_text(row, col, attr, width < 0 ? 0 : width, vdispbuffer);
    blanks(row, col + n, NORMAL, width - n);
    return n;
}

int ndispb_w(int row, int col, int attr, int width, const char *text)
{
    const int n = write_text(row, col, attr, width < 0 ? 0 : width, text);
    blanks(row, col + n, attr, width - n);
    return width;
}

int cdisp_w(int row, int col, int attr, int width, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const int len = format_into_buffer("cdisp_w", format, ap);
    va_end(ap);
    // A text longer than the width starts at col and is cut to the width.
    const int start = len < width ? col + (width - len) / 2 : col;
    write_text(row, start, attr, width < 0 ? 0 : width, vdispbuffer);
    return width;
}

}
