// The codec of the element dictionary record: any bytes decode, and decoded
// values go round.
#include "tests/fuzz/fuzz_support.h"
#include "designer/dictionary/eltrec.h"

using designer::eltrec;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::check_round_trip<eltrec>(fuzz::record_of<designer::eltrec_size>(data, size));
    return 0;
}
