// The codec of an element's extra line: any bytes decode, decoded values go
// round, and the line shown as a pseudo element keeps a prompt that ends
// inside its field.
#include "tests/fuzz/fuzz_support.h"
#include "model/records/elemrec.h"
#include "model/records/extra_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto b = fuzz::record_of<extra_line_size>(data, size);
    fuzz::check_round_trip<extra_line>(b);
    extra_line x{};
    decode(b, x);
    elemrec pseudo{};
    copy_extra_line(pseudo, x);
    if (pseudo.prompt.back() != '\0' || !(pseudo.place == x.place)) fuzz::fault("pseudo element differs from its line");
    return 0;
}
