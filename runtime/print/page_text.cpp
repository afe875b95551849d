// Text on the print page: plain, cut, padded, formatted and centred.
#include "runtime/print/page_state.h"
#include "wexlo.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// The whole formatted text: a text wider than the page is clipped cell by
// cell, never cut short in a buffer.
std::string format_text(const char *format, va_list ap)
{
    if (format == nullptr) return {};
    va_list again;
    va_copy(again, ap);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, format, ap);
    std::string out;
    if (n < 0) {
        out.clear();
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        out.assign(small, static_cast<std::size_t>(n));
    } else {
        out.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, again);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(again);
    return out;
}

// Writes at most limit characters (all when limit is negative); the number written.
int write_text(int row, int col, int attr, int limit, const char *text)
{
    if (text == nullptr) return 0;
    int n = 0;
    for (; text[n] != '\0' && (limit < 0 || n < limit); ++n) poke_p(row, col + n, attr, static_cast<unsigned char>(text[n]));
    return n;
}

void blanks(int row, int col, int attr, int n) { rephoriz_p(row, col, attr, n, ' '); }

}

extern "C" {

int xdisp_p(int row, int col, int attr, const char *text) { return write_text(row, col, attr, -1, text); }

int ndisp_p(int row, int col, int attr, int n, const char *text)
{
    return write_text(row, col, attr, n < 0 ? 0 : n, text);
}

int ndispb_p(int row, int col, int attr, int width, const char *text)
{
    const int n = write_text(row, col, attr, width < 0 ? 0 : width, text);
    blanks(row, col + n, attr, width - n);
    return width;
}

int disp_p(int row, int col, int attr, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = format_text(format, ap);
    va_end(ap);
    write_text(row, col, attr, -1, text.c_str());
    return static_cast<int>(text.size());
}

int bdisp_p(int row, int col, int attr, int width, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = format_text(format, ap);
    va_end(ap);
    const int n = write_text(row, col, attr, width < 0 ? 0 : width, text.c_str());
    blanks(row, col + n, P_NORMAL, width - n);
    return n;
}

int cdisp_p(int row, int col, int attr, int width, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = format_text(format, ap);
    va_end(ap);
    // Truncating division: a text wider than width starts left of col.
    const int start = col + (width - static_cast<int>(text.size())) / 2;
    write_text(row, start, attr, -1, text.c_str());
    return width;
}

}
