// Random bytes for salts and tickets, from the system's random source.
#pragma once
#include <cstddef>

namespace platform {

// Fills buffer from /dev/urandom; false when it cannot be read in full.
bool random_bytes(void *buffer, std::size_t count);

}
