// The codec of the definition header: any bytes decode, and decoded values go round.
#include "tests/fuzz/fuzz_support.h"
#include "model/records/defhdr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::check_round_trip<defhdr>(fuzz::record_of<defhdr_size>(data, size));
    return 0;
}
