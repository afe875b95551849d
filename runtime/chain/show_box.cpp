// The box goes through errmsg, which falls back to the error stream while the
// window system is not up.
#include "runtime/chain/show_box.h"
#include "wexlo.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace msg {

void show_box(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    va_list again;
    va_copy(again, ap);
    const int n = std::vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    errmsg("%s", text.c_str());
}

}
