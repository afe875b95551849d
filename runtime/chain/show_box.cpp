// Until the message boxes are in the library the text goes to the error
// stream, so that it is never lost.
#include "chain/show_box.h"

#include <cstdarg>
#include <cstdio>

namespace msg {

void show_box(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::fputc('\n', stderr);
    std::vfprintf(stderr, format, ap);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    va_end(ap);
}

}
