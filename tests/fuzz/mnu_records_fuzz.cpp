// The menu definition's records: any 92 bytes decode as a header and as a
// prompt, and decoded values go round.
#include "tests/fuzz/fuzz_support.h"
#include "menu_generator/mnu_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto b = fuzz::record_of<menugen::mnu_reclen>(data, size);
    // Encodings are compared: the records hold no == and encoding is one to
    // one on decoded values.
    const auto header_once = menugen::encode_header(menugen::decode_header(b));
    if (menugen::encode_header(menugen::decode_header(header_once)) != header_once)
        fuzz::fault("menu header changes on the way round");
    const auto prompt_once = menugen::encode_prompt(menugen::decode_prompt(b));
    if (menugen::encode_prompt(menugen::decode_prompt(prompt_once)) != prompt_once)
        fuzz::fault("menu prompt changes on the way round");
    return 0;
}
