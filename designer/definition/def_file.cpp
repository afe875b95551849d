/*
 * Opens, creates, closes and deletes the files of a definition, and moves its header between
 * record 0 and memory. Paths go through def_dir_path, so that each file lands in the directory of
 * the current designer kind. Handles are negative when closed, and names that come out empty are
 * turned away before a file is touched.
 */
#include "designer/definition/def_file.h"
#include "model/kind/designer_kind.h"
#include "designer/definition/def_state.h"
#include "designer/startup/designer_state.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

#include <array>
#include <cstdint>

namespace designer {

namespace {

using record = std::array<std::uint8_t, def_reclen>;
// The header fills record 0 exactly, so one record buffer serves as the span for both decode and
// encode.
static_assert(defhdr_size == def_reclen);

}

std::string def_dir_path(const std::string &file)
{
    return dir_path(plain_name(file).c_str(), kind().layout.dir_kind);
}

std::string def_file_path(const std::string &name)
{
    return def_dir_path(plain_name(name) + kind().def_ext);
}

int open_def_file(const char *name, int *handle)
{
    if (name == nullptr || plain_name(name).empty()) return 0;
    // A missing file shows nothing: the picker asks again.
    return openf(def_file_path(name).c_str(), 3, def_reclen, handle) >= 0 ? 1 : 0;
}

// Differs from open_def_file in the open mode, 2 in place of 3, which makes a missing file.
int create_def_file(const char *name, int *handle)
{
    if (name == nullptr || plain_name(name).empty()) return 0;
    return openf(def_file_path(name).c_str(), 2, def_reclen, handle) >= 0 ? 1 : 0;
}

// Meant to be assigned back, as in def_fd = close_def_file(def_fd); a second call then does
// nothing.
int close_def_file(int handle)
{
    if (handle >= 0) closef(handle);
    return -1;
}

void del_def_file(const char *file)
{
    // Without a name the path would have no file part.
    if (file == nullptr || plain_name(file).empty()) return;
    platform::unlink(def_dir_path(file));
}

void del_def_set(const char *name)
{
    const std::string base = name == nullptr ? std::string{} : plain_name(name);
    if (!base.empty()) {
        del_def_file((base + kind().def_ext).c_str());
        del_def_file((base + ".co").c_str());
        del_def_file((base + kind().layout.text_ext).c_str());
    }
    // The page work file has a fixed name and goes even when no definition name is given.
    del_def_file(work_name);
}

void read_def_hdr(int handle, defhdr &h)
{
    record b{};
    get_rec(handle, 0, b.data());
    decode(std::span<const std::uint8_t, defhdr_size>(b), h);
}

void write_def_hdr(int handle, const defhdr &h)
{
    record b{};
    encode(h, std::span<std::uint8_t, defhdr_size>(b));
    put_rec(handle, 0, b.data());
}

}
