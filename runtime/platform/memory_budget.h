// Free far memory has no meaning here: a fixed budget stands in for it, which
// tests lower to reach the low-memory paths.
#pragma once
#include <cstddef>

namespace platform {

long memory_left();
void set_memory_left(long bytes);   // tests; a negative value restores the default
bool budget_allows(std::size_t bytes);

}
