#include "menu_generator/mxt_loader.h"
#include "menu_generator/gen_exits.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/menu_file.h"
#include "menu_generator/page_image.h"
#include "menu_generator/page_source.h"
#include "wexlo.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/run_files.h"
#include "runtime/rle/rle_io.h"

#include <algorithm>
#include <cstring>

#include <vector>

namespace menugen {

namespace {

int fd = -1;          // while the screen text is loaded into it
bool loaded = false;  // the work file holds the current menu's pages
bool made = false;    // the work file is ours to delete

const char *work_path() { return dir_path(gen.work_name.c_str(), 3); }

// A fresh, empty work file of our own: never a file that was already there.
bool create_fresh()
{
    std::string path = work_path();
    int h = platform::create_new(path);
    if (h < 0) return false;
    platform::close(h);
    platform::note_run_file(path);
    made = true;
    return true;
}

// The screen text is expanded in memory by the library's own unpacker: record
// by record through the file table, a page of two-byte runs would cost
// thousands of reads.
std::string packed, expanded;
constexpr int from_mem = 0, to_mem = 1;

const rle::rle_io in_memory = {
    [](int fd) -> long { return fd == from_mem ? static_cast<long>(packed.size()) : static_cast<long>(expanded.size()); },
    [](int fd, int n, void *buffer) {
        const std::string &b = fd == from_mem ? packed : expanded;
        const std::size_t len = fd == from_mem ? 2 : page_cells, at = static_cast<std::size_t>(n) * len;
        std::memcpy(buffer, b.data() + at, std::min(len, b.size() - std::min(at, b.size())));
        return 1;
    },
    [](int, int n, const void *buffer) {
        const std::size_t at = static_cast<std::size_t>(n) * page_cells;
        if (expanded.size() < at + page_cells) expanded.resize(at + page_cells);
        std::memcpy(expanded.data() + at, buffer, page_cells);
        return 1;
    },
    [](int, long offset, int len, void *buffer) {
        std::memcpy(buffer, packed.data() + offset, static_cast<std::size_t>(len));
        return 1;
    },
    [](int, long offset, int len, const void *buffer) {
        const std::size_t at = static_cast<std::size_t>(offset);
        if (expanded.size() < at + len) expanded.resize(at + len);
        std::memcpy(expanded.data() + at, buffer, static_cast<std::size_t>(len));
        return 1;
    },
    [](const char *text) { errmsg("%s", text); },
};

std::string read_all(int handle)
{
    std::string bytes(static_cast<std::size_t>(sizef(handle)), '\0');
    if (!bytes.empty()) abs_get_rec(handle, 0, static_cast<int>(bytes.size()), bytes.data());
    return bytes;
}

}

bool work_loaded() { return loaded; }

std::string work_file_path() { return work_path(); }

bool make_work_file()
{
    std::string name = ltocon(static_cast<std::uint32_t>(today()), "HHNNSS", 1);
    gen.work_name = name + ".tmp";
    if (create_fresh()) return true;
    // Taken (another run in the same second, or a file of the user's): a name
    // of our own making instead.
    std::string tmpl = dir_path("mgXXXXXX", 3);
    int h = platform::create_temp(tmpl);
    if (h < 0) return false;
    platform::close(h);
    std::size_t cut = tmpl.find_last_of("/\\");
    gen.work_name = cut == std::string::npos ? tmpl : tmpl.substr(cut + 1);
    made = true;
    return true;
}

void close_work()
{
    if (fd >= 0) closef(fd);
    fd = -1;
    loaded = false;
    close_page_store();
}

void load_mxt()
{
    close_work();
    // Pages of an earlier menu must not show through a shorter screen text.
    if (made) {
        platform::unlink(work_path());
        made = false;
    }
    create_fresh();
    int h;
    if (openf(work_path(), 1, page_cells, &h) < 0 && openf(work_path(), 2, page_cells, &h) < 0) back_to_designer();
    fd = h;

    std::string mxt = cur_header().text_name + ".mxt";
    int in;
    if (openf(dir_path(mxt.c_str(), 3), 1, 2, &in) < 0)
        gen_fail("Menu %s not yet defined - abandoning generation.", mxt.c_str());
    if (sizef(in) == 0) {
        closef(in);
        gen_fail("Menu %s not yet defined - abandoning generation.", mxt.c_str());
    }
    packed = read_all(in);
    closef(in);
    expanded.clear();
    if (gen.compress) {
        if (rle::unpack(in_memory, from_mem, to_mem, page_cells) < 0) gen_fail("Decompression Failed !");
    } else {
        expanded.swap(packed);
    }
    if (!expanded.empty()) abs_put_rec(fd, 0, static_cast<int>(expanded.size()), expanded.data());
    packed.clear();
    expanded.clear();
    // The page store reads the pages from here on.
    closef(fd);
    fd = -1;
    loaded = true;
}

void del_work_file(const std::string &name)
{
    if (!made || name.empty() || name != gen.work_name) return;
    close_work();
    platform::unlink(work_path());
    made = false;
}

}
