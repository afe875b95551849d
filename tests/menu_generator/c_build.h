// Generated programs built as a user builds them: the library installed into
// a prefix of its own, the source compiled as gnu89 C through pkg-config.
#pragma once
#include "tests/menu_generator/menu_fixture.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace c_build {

namespace fs = std::filesystem;

inline std::string shell(const std::string &command, int *status = nullptr)
{
    std::string out;
    FILE *p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return "popen failed";
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int st = pclose(p);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
    return out;
}

inline bool sanitized()
{
    std::ifstream in(std::string(WEXLO_BINARY_DIR) + "/CMakeCache.txt");
    std::string line;
    while (std::getline(in, line))
        if (line == "WEXLO_SANITIZE:BOOL=ON") return true;
    return false;
}

// The prefix the library is installed into, once per test program.
class prefix {
public:
    static prefix &get()
    {
        static prefix p;
        return p;
    }
    // The flags pkg-config gives, with or without the libraries.
    std::string flags(bool libs) const { return libs ? cflags_ + " " + libs_ : cflags_; }
    bool ok() const { return ok_; }
    std::string error;

private:
    prefix()
    {
        std::string t = (fs::temp_directory_path() / "wexlo_prefix_XXXXXX").string();
        dir_ = ::mkdtemp(t.data());
        int st = 0;
        error = shell("cmake --install '" + std::string(WEXLO_BINARY_DIR) + "' --prefix '" + dir_.string() + "'", &st);
        ok_ = st == 0;
        const std::string pc = "PKG_CONFIG_PATH='" + (dir_ / "lib" / "pkgconfig").string() + "' pkg-config ";
        cflags_ = shell(pc + "--cflags wexlo");
        libs_ = shell(pc + "--libs wexlo");
        for (std::string *s : {&cflags_, &libs_})
            while (!s->empty() && (s->back() == '\n' || s->back() == ' ')) s->pop_back();
    }
    ~prefix()
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
    std::string cflags_, libs_;
    bool ok_ = false;
};

struct built {
    bool ok = false;
    std::string exe, log;
};

// Compiles source with cc (gcc or clang) in gnu89; links unless the sanitizer
// build's clang (whose C driver lacks the C++ sanitizer run-time) is asked.
inline built compile(const fs::path &source, const std::string &cc, const std::string &defines, bool link = true)
{
    built b;
    prefix &p = prefix::get();
    if (!p.ok()) {
        b.log = p.error;
        return b;
    }
    const bool asan = sanitized();
    if (asan && cc == "clang") link = false;
    b.exe = source.string() + "." + cc + (link ? "" : ".o");
    std::string cmd = cc + " -std=gnu89 " + defines + " " + (asan && link ? "-fsanitize=address,undefined " : "") +
                      (link ? "" : "-c ") + "-o '" + b.exe + "' '" + source.string() + "' " + p.flags(link);
    int st = 0;
    b.log = shell(cmd, &st);
    b.ok = st == 0;
    return b;
}

}
