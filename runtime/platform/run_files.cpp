#include "runtime/platform/run_files.h"
#include "runtime/platform/console.h"
#include "runtime/platform/dos_names.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

// Fixed storage: the signal path may not allocate.
struct run_file {
    char path[PATH_MAX];
    volatile std::sig_atomic_t used;
};
run_file noted[16];
pid_t owner = 0;

// One spelling per file: the real path of its directory and its own name, so
// that "reports/x" and "./REPORTS/x" meet, and a later change of the current
// directory does not move it.
std::string canonical(std::string_view name)
{
    const std::string path = resolve_existing(name);
    const std::size_t cut = path.find_last_of('/');
    const std::string dir = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
    const std::string file = cut == std::string::npos ? path : path.substr(cut + 1);
    char real[PATH_MAX];
    if (::realpath(dir.c_str(), real) == nullptr) return {};
    return std::string(real) + (real[1] == '\0' ? "" : "/") + file;
}

run_file *find(const std::string &path)
{
    if (path.empty()) return nullptr;
    for (run_file &f : noted)
        if (f.used && path == f.path) return &f;
    return nullptr;
}

void remove_at_exit() { remove_run_files(); }

}

void note_run_file(std::string_view name)
{
    const std::string path = canonical(name);
    if (path.empty() || path.size() >= PATH_MAX) return;
    if (owner != ::getpid()) {
        // A fresh table in a process of its own (the first note, or a forked child).
        for (run_file &f : noted) f.used = 0;
        if (owner == 0) std::atexit(remove_at_exit);
        owner = ::getpid();
        install_leave_handlers();
    }
    if (find(path) != nullptr) return;
    for (run_file &f : noted)
        if (!f.used) {
            std::memcpy(f.path, path.c_str(), path.size() + 1);
            f.used = 1;
            return;
        }
}

void forget_run_file(std::string_view name)
{
    if (owner != ::getpid()) return;
    if (run_file *f = find(canonical(name))) f->used = 0;
}

bool is_run_file(std::string_view name) { return owner == ::getpid() && find(canonical(name)) != nullptr; }

void remove_run_files()
{
    if (owner == 0 || ::getpid() != owner) return;
    for (run_file &f : noted)
        if (f.used) {
            f.used = 0;
            ::unlink(f.path);
        }
}

}
