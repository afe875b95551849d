// The codec of an element's placement: any bytes decode, and decoded values go round.
#include "tests/fuzz/fuzz_support.h"
#include "model/records/placement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::check_round_trip<placement>(fuzz::record_of<placement_size>(data, size));
    return 0;
}
