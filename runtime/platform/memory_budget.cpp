#include "runtime/platform/memory_budget.h"

namespace platform {

namespace {
constexpr long default_budget = 400L * 1024;   // what a DOS program had left, roughly
long budget = default_budget;
bool lowered = false;
}

long memory_left() { return budget; }

void set_memory_left(long bytes)
{
    lowered = bytes >= 0;
    budget = lowered ? bytes : default_budget;
}

// Only a lowered budget refuses allocations; the default one reports a figure.
bool budget_allows(std::size_t bytes)
{
    return !lowered || static_cast<long>(bytes) <= budget;
}

}
