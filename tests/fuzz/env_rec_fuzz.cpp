// The environment record: any 2048 bytes decode, what was decoded encodes and
// decodes back to the same values, and the library takes the settings.
#include "tests/fuzz/fuzz_support.h"
#include "runtime/env/env_rec.h"
#include "runtime/env/env_settings.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    env::env_bytes b{};
    std::copy_n(data, std::min(size, b.size()), b.begin());
    if (size >= 2) (void)env::env_version_of(std::span(data, size));
    const env::env_rec r = env::decode_env_rec(b);
    // Bytes after a text's NUL and the reserved ones are not kept, so the
    // values go round, not the bytes: encode is one to one on decoded values,
    // so equal encodings mean equal values.
    const env::env_bytes once = env::encode_env_rec(r);
    const env::env_bytes twice = env::encode_env_rec(env::decode_env_rec(once));
    if (once != twice) fuzz::fault("environment record changes on the way round");
    env::take_settings(r);
    env::env_rec given;
    env::give_settings(given);
    env::set_env_defaults();
    return 0;
}
