// The library's last-resort exit and its allocator.
#include "wexlo.h"
#include "runtime/platform/memory_budget.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
[[noreturn]] void out_of_memory()
{
    std::fputs("\nOut of memory", stderr);
    std::fflush(stderr);
    std::exit(255);
}

// The library's own C++ allocations end the program the way xalloc does.
const bool new_handler_set = (std::set_new_handler(out_of_memory), true);
}

extern "C" void fatal(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::vfprintf(stderr, format, ap);
    va_end(ap);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::exit(1);
}

extern "C" void *xalloc(unsigned int n)
{
    void *p = platform::budget_allows(n) ? std::calloc(n ? n : 1, 1) : nullptr;
    if (p == nullptr) out_of_memory();
    return p;
}

extern "C" long mem_left(void)
{
    return platform::memory_left();
}
