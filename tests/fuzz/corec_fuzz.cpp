// The codec of a computes file record: any bytes decode, and decoded values go round.
#include "tests/fuzz/fuzz_support.h"
#include "model/records/corec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::check_round_trip<corec>(fuzz::record_of<corec_size>(data, size));
    return 0;
}
