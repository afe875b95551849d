// The help store's records: any 40 characters decode as a message header and
// its values go round; an index record keeps all six bytes.
#include "tests/fuzz/fuzz_support.h"
#include "runtime/help/help_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text = fuzz::as_text(data, size);
    help::helpsetup s = help::default_setup();
    int number = -1;
    help::decode_header(text, s, number);
    if (text.size() >= help::header_len) {
        const help::helphdr once = help::encode_header(s, number);
        help::helpsetup s2;
        int number2 = -1;
        help::decode_header(std::string_view(once.data(), once.size()), s2, number2);
        if (help::encode_header(s2, number2) != once || number2 != number) fuzz::fault("help header changes on the way round");
    }
    const auto b = fuzz::record_of<help::ndx_reclen>(data, size);
    if (help::encode_ndxrec(help::decode_ndxrec(b)) != b) fuzz::fault("index record changes on the way round");
    (void)help::stored_length(help::decode_ndxrec(b).length);
    return 0;
}
