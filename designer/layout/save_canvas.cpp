// Writing the layout text file from the page work file. The new file is made
// whole under a temporary name and then takes the old one's place: a failure
// on the way (a full disk too) leaves the old layout text file as it was, and
// the new file holds exactly the bytes written, however long the old one was.
#include "designer/layout/layout_messages.h"
#include "designer/layout/layout_names.h"
#include "designer/layout/layout_text.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "runtime/platform/whole_file.h"
#include "runtime/rle/rle_io.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

int not_saved(const std::string &text)
{
    errmsg(layout_msg::not_saved, file_part(text.c_str()));
    return -1;
}

// The packer's runs are kept in memory and written whole below: through the
// file table a short write would end the program.
std::string packed;

int keep(long at, const void *bytes, int len)
{
    const auto from = static_cast<std::size_t>(at), n = static_cast<std::size_t>(len);
    if (packed.size() < from + n) packed.resize(from + n);
    std::memcpy(packed.data() + from, bytes, n);
    return len;
}

const rle::rle_io pack_in_memory = {
    sizef,
    get_rec,
    [](int, int n, const void *pair) { return keep(2L * n, pair, 2); },
    abs_get_rec,
    [](int, long offset, int len, const void *bytes) { return keep(offset, bytes, len); },
    [](const char *text) { errmsg("%s", text); },
};

// What the layout text file is to hold; false after a message.
bool layout_bytes(std::string &bytes)
{
    if (env_compress) {
        packed.clear();
        std::vector<unsigned char> buffer(static_cast<std::size_t>(cnv.plane_size) + 1);
        const int written = rle::pack(pack_in_memory, -1, cnv.page_fd, buffer.data(), cnv.plane_size);
        bytes.swap(packed);
        packed.clear();
        if (written < 0) errmsg("%s", layout_msg::compression_failed);
        return written >= 0;
    }
    bytes.assign(static_cast<std::size_t>(sizef(cnv.page_fd)), '\0');
    if (!bytes.empty()) abs_get_rec(cnv.page_fd, 0, static_cast<int>(bytes.size()), bytes.data());
    return true;
}

}

int write_canvas(layout_def &ld, platform::whole_file &out)
{
    close_work();
    if (open_work_file() < 0) return not_saved(text_path(ld));
    std::string bytes;
    if (!layout_bytes(bytes)) return -1;
    constexpr std::size_t chunk = 4096;
    for (std::size_t at = 0; at < bytes.size() && out.ok(); at += chunk)
        out.put(static_cast<std::int64_t>(at), bytes.data() + at, std::min(chunk, bytes.size() - at));
    return 0;
}

void saved_canvas()
{
    cnv.page = 0;
    load_page();
}

int save_canvas(layout_def &ld)
{
    const std::string text = text_path(ld);
    platform::whole_file out(text);
    if (write_canvas(ld, out) != 0) return -1;
    // In one step: there is never a moment without a layout text file.
    if (!out.commit()) return not_saved(text);
    saved_canvas();
    return 0;
}
