// The library's last-resort exit and its allocator.
#include "wexlo.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/error_stream.h"
#include "runtime/platform/memory_budget.h"

#include <cstdarg>
#include <cstdlib>
#include <new>

namespace {
// The program ends next: the terminal is handed back before the message, so
// that it is seen below the last screen. A failed C++ allocation cannot draw.
[[noreturn]] void out_of_memory(bool can_draw)
{
    if (can_draw)
        platform::leave_for_report();
    else
        platform::release_terminal();
    platform::report_error("\nOut of memory");
    std::exit(255);
}

[[noreturn]] void new_failed() { out_of_memory(false); }

// The library's own C++ allocations end the program the way xalloc does.
const bool new_handler_set = (std::set_new_handler(new_failed), true);
}

extern "C" void fatal(const char *format, ...)
{
    platform::leave_for_report();
    va_list ap;
    va_start(ap, format);
    platform::report_errorv(format, ap);
    va_end(ap);
    platform::report_error("\n");
    std::exit(1);
}

extern "C" void *xalloc(unsigned int n)
{
    void *p = platform::budget_allows(n) ? std::calloc(n ? n : 1, 1) : nullptr;
    if (p == nullptr) out_of_memory(true);
    return p;
}

extern "C" long mem_left(void)
{
    return platform::memory_left();
}
