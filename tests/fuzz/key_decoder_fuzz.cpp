// Terminal input: every byte string decodes into keys, mouse reports and
// skipped bytes, each step taking at least one byte and never more than there
// are, and with no more bytes coming nothing is left waiting.
#include "tests/fuzz/fuzz_support.h"
#include "runtime/platform/key_decoder.h"

namespace {

void decode_all(std::string_view bytes, const platform::key_sequences &seqs)
{
    while (!bytes.empty()) {
        platform::decoded d = platform::decode_input(bytes, seqs, false);
        if (d.kind == platform::decoded_kind::incomplete) d = platform::decode_input(bytes, seqs, true);
        if (d.kind == platform::decoded_kind::incomplete) fuzz::fault("incomplete after the last byte");
        if (d.length == 0 || d.length > bytes.size()) fuzz::fault("consumed length out of range");
        if (d.kind == platform::decoded_kind::mouse) {
            const platform::mouse_report &m = d.mouse;
            if (m.row < 1 || m.col < 1 || m.button < 0 || m.button > 3) fuzz::fault("mouse report out of range");
        }
        bytes.remove_prefix(d.length);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const platform::key_sequences defaults = platform::default_key_sequences();
    std::string_view bytes = fuzz::as_text(data, size);
    decode_all(bytes, defaults);

    // Input starting "caps:" first lays terminfo strings over the table: one
    // "name=value" a line up to an empty line, then the bytes to decode.
    if (bytes.starts_with("caps:")) {
        bytes.remove_prefix(5);
        std::vector<std::pair<std::string, std::string>> caps;
        while (!bytes.empty()) {
            const auto end = bytes.find('\n');
            const std::string_view line = bytes.substr(0, end);
            bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
            if (line.empty()) break;
            const auto eq = line.find('=');
            caps.emplace_back(std::string(line.substr(0, eq)),
                              eq == std::string_view::npos ? std::string() : std::string(line.substr(eq + 1)));
        }
        platform::key_sequences seqs = defaults;
        platform::add_terminfo_sequences(seqs, caps);
        decode_all(bytes, seqs);
    }
    return 0;
}
