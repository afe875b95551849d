// Random input never crashes the decoder, never stalls it and never makes it
// read past the bytes it is given.
#include "tests/runtime/platform/key_decoder/decode_helpers.h"

#include <memory>
#include <random>

using namespace key_decoder_test;

namespace {

// Bytes that make up sequences are drawn far more often than plain noise.
constexpr std::string_view alphabet = "\x1b\x1b\x1b[[[OOO<<;;;0123456789~~MmMu$^@ABCDHFPZ\x7f\x03\r\xc3\xa9\xe2\x94\x82\xf0";

void decode_through(std::string_view bytes, const platform::key_sequences &seqs)
{
    bool final = false;
    while (!bytes.empty()) {
        const decoded d = platform::decode_input(bytes, seqs, final);
        if (d.kind == decoded_kind::incomplete) {
            ASSERT_FALSE(final) << "incomplete although final";
            ASSERT_EQ(d.length, 0u);
            final = true;   // the Alt delay passes
            continue;
        }
        ASSERT_GE(d.length, 1u);
        ASSERT_LE(d.length, bytes.size());
        bytes.remove_prefix(d.length);
        final = false;
    }
}

}

TEST(Garbage, RandomBytesAlwaysMakeProgress)
{
    platform::key_sequences seqs = platform::default_key_sequences();
    platform::add_terminfo_sequences(seqs, {{"kf1", "\x01@\r"}, {"kbs", "\x08"}, {"kcuu1", "\x1b" "A"}});
    std::mt19937 rng(20240611);
    for (int round = 0; round < 5000; ++round) {
        const std::size_t n = 1 + rng() % 48;
        // an allocation of exactly n bytes, so that a read past them is caught
        auto buf = std::make_unique<char[]>(n);
        for (std::size_t i = 0; i < n; ++i)
            buf[i] = (rng() % 4 == 0) ? static_cast<char>(rng() & 0xFF) : alphabet[rng() % alphabet.size()];
        const std::string_view bytes(buf.get(), n);
        decode_through(bytes, seqs);
        // with final every suffix decides at once
        for (std::size_t i = 0; i < n; ++i) {
            const decoded d = platform::decode_input(bytes.substr(i), seqs, true);
            ASSERT_NE(d.kind, decoded_kind::incomplete);
            ASSERT_GE(d.length, 1u);
            ASSERT_LE(d.length, n - i);
        }
        if (HasFatalFailure()) {
            ADD_FAILURE() << "input " << testing::PrintToString(std::string(bytes));
            return;
        }
    }
}
