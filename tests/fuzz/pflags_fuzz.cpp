// The process word of a stored element: every bit a file can set has a label
// or none, and a label formats with the values the panel gives it.
#include "tests/fuzz/fuzz_support.h"
#include "model/records/pflags.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto b = fuzz::record_of<4>(data, size);
    const std::uint32_t word = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(word & 1u << bit)) continue;
        const char *label = pflag_label(bit);
        if (bit >= pflag_bits && label != nullptr) fuzz::fault("a label for a bit that stands for no process");
    }
    return 0;
}
