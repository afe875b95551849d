// The printer capability file: any text gives its entry names and every entry
// loads, with the value escapes read from what the file holds.
#include "tests/fuzz/fuzz_support.h"
#include "runtime/print/prtcap_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view file = fuzz::as_text(data, size);
    for (const std::string &name : print::entry_names(file, 32)) (void)print::read_entry(file, name, print::default_caps());
    (void)print::read_entry(file, "", print::default_caps());
    (void)print::cap_escape(file);
    (void)print::cap_number(file);
    return 0;
}
