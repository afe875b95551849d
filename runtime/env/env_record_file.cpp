/*
 * Moves the record at offset 0 as one block and leaves its layout to the codec. Loading looks at
 * the version word first, so that a file of another version is dropped whatever its length, and a
 * full record is demanded only after that. A file that cannot be opened is survivable in both
 * directions, but a short transfer is fatal.
 */
#include "runtime/env/env_record_file.h"
#include "runtime/chain/show_box.h"
#include "runtime/env/env_file_io.h"
#include "wexlo.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace env {

namespace {

// xalloc takes its memory from calloc, so it has to go back through free, not delete.
struct free_deleter {
    void operator()(void *p) const { std::free(p); }
};
using record_buffer = std::unique_ptr<std::uint8_t, free_deleter>;

record_buffer new_record() { return record_buffer(static_cast<std::uint8_t *>(xalloc(env_rec_size))); }

constexpr int head_size = 14;

}

std::optional<env_rec> load_env_record(const std::string &path)
{
    env_file_io file(path, env_file_io::mode::existing);
    if (!file.is_open()) {
        if (file.why() == env_file_io::failure::access_denied)
            msg::show_box("^%s^ could not be accessed.\nPlease check your path and/or permissions.",
                          path.c_str());
        return std::nullopt;
    }

    std::uint8_t head[head_size] = {};
    long got = file.read_at(0, head, head_size);
    // A file that holds no version word, or another one, is not ours to keep.
    // A failed read deletes nothing: the record read below reports it.
    if (got >= 0 && (got < 2 || env_version_of(head) != env_version)) {
        // Closed before its name is removed; the destructor's own close then finds no descriptor
        // and does nothing.
        file.close();
        env_file_io::remove(path);
        return std::nullopt;
    }

    record_buffer buf = new_record();
    got = file.read_at(0, buf.get(), env_rec_size);
    // A failed read counts as 0 bytes in the message, while a version-20 file of 1000 bytes
    // reports 1000 against 2048.
    if (got != env_rec_size)
        fatal("%s(): Read %d bytes from %s, expected %d", "get_rec", got < 0 ? 0 : static_cast<int>(got),
              path.c_str(), env_rec_size);
    env_bytes bytes;
    std::memcpy(bytes.data(), buf.get(), env_rec_size);
    env_rec r = decode_env_rec(bytes);
    // Catches another version when the first read failed and this one succeeded; here the file is
    // left in place.
    if (r.version != env_version) return std::nullopt;
    return r;
}

void store_env_record(const std::string &path, const env_rec &r)
{
    // Open an existing file first, so that its length and tail are kept.
    auto file = std::make_unique<env_file_io>(path, env_file_io::mode::existing);
    if (!file->is_open()) file = std::make_unique<env_file_io>(path, env_file_io::mode::create);
    if (!file->is_open()) return;

    record_buffer buf = new_record();
    env_bytes bytes = encode_env_rec(r);
    std::memcpy(buf.get(), bytes.data(), env_rec_size);
    long put = file->write_at(0, buf.get(), env_rec_size);
    if (put != env_rec_size)
        fatal("%s(): Wrote %d bytes to %s, expected %d", "put_rec", put < 0 ? 0 : static_cast<int>(put),
              path.c_str(), env_rec_size);
}

}
