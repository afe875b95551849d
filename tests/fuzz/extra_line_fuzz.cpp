// The codec of an element's extra line: any bytes decode, and decoded values go round.
#include "fuzz_support.h"
#include "records/extra_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::check_round_trip<extra_line>(fuzz::record_of<extra_line_size>(data, size));
    return 0;
}
