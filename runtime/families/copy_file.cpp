// Copying one file's bytes into another.
#include "wexlo.h"
#include "runtime/platform/dos_file_end.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/dos_truename.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr unsigned piece = 1024;

struct free_buffer {
    void operator()(void *p) const { std::free(p); }
};

}

extern "C" int copy_file(const char *to, const char *from)
{
    if (to == nullptr || from == nullptr) return 1;
    // Emptying the target first would empty the source too.
    if (platform::same_file(to, from)) return 1;
    platform::file_handle in(platform::open_existing(from, platform::file_access::read));
    if (!in) return 1;
    platform::file_handle out(platform::open_or_create(to));
    if (!out) return 1;
    if (platform::set_file_end(out.get()) != 0) return 1;

    std::unique_ptr<void, free_buffer> buffer(xalloc(piece));
    int errors = 0;
    for (;;) {
        const long got = platform::read(in.get(), buffer.get(), piece);
        if (got < 0) {
            errors = 1;
            break;
        }
        if (got == 0) break;
        // A full disk gives a short write: the copy is not whole.
        if (platform::write(out.get(), buffer.get(), static_cast<std::size_t>(got)) != got) {
            errors = 1;
            break;
        }
    }
    if (platform::close(out.release()) != 0) errors = 1;
    return errors;
}
