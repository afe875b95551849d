// The table file's records: any bytes decode into a dictionary name of at most
// 14 characters and a prompt that ends inside its field.
#include "tests/fuzz/fuzz_support.h"
#include "designer/dictionary/tblrec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto b = fuzz::record_of<designer::tblrec_size>(data, size);
    const designer::tbl_head h = designer::decode_tbl_head(b);
    if (h.dict_name.size() > 14) fuzz::fault("dictionary name longer than its field");
    designer::tblrec r{};
    designer::decode(b, r);
    if (r.prompt.back() != '\0') fuzz::fault("prompt without its end");
    return 0;
}
