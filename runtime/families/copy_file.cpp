// Copying one file's bytes into another.
#include "wexlo.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/dos_truename.h"
#include "runtime/platform/whole_file.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr unsigned piece = 1024;

struct free_buffer {
    void operator()(void *p) const { std::free(p); }
};

}

// The copy is written beside the target and takes its place only when whole:
// a full disk or a failed read leaves an old target as it was, and no cut-short
// new one.
extern "C" int copy_file(const char *to, const char *from)
{
    if (to == nullptr || from == nullptr) return 1;
    // Replacing the target would replace the source too.
    if (platform::same_file(to, from)) return 1;
    if (const auto st = platform::file_status(to); st && st->directory) return 1;
    platform::file_handle in(platform::open_existing(from, platform::file_access::read));
    if (!in) return 1;
    platform::whole_file out(to);
    if (!out.ok()) return 1;

    std::unique_ptr<void, free_buffer> buffer(xalloc(piece));
    std::int64_t at = 0;
    for (;;) {
        const long got = platform::read(in.get(), buffer.get(), piece);
        if (got < 0) return 1;
        if (got == 0) break;
        if (!out.put(at, buffer.get(), static_cast<std::size_t>(got))) return 1;
        at += got;
    }
    return out.commit() ? 0 : 1;
}
