// The codec of the element record: any bytes decode, and decoded values go round.
#include "tests/fuzz/fuzz_support.h"
#include "model/records/elemrec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::check_round_trip<elemrec>(fuzz::record_of<elemrec_size>(data, size));
    return 0;
}
