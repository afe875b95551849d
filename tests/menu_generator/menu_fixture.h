// Menu trees for the generator's tests: ".mnu" and ".mxt" files written from
// their record layouts, an environment file with the generator's options, and
// runs of the real menu-generator with stand-ins for the suite's programs.
#pragma once
#include "menu_generator/mnu_records.h"
#include "menu_generator/page_image.h"
#include "runtime/env/env_rec.h"
#include "tests/runtime/chain/standin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace menu_fixture {

namespace fs = std::filesystem;
using menugen::mnu_header;
using menugen::mnu_prompt;
using menugen::screen_image;

struct date_rec {
    std::string name, mask;
    int row = 1, col = 1, attr = 1;
    bool shown = true;
};

// Row, column and screen are narrowed to one byte, so values must lie in 0 to 255.
inline mnu_prompt program(const std::string &name, const std::string &text, int row, int col, int screen = 1)
{
    mnu_prompt p;
    p.name = name, p.text = text, p.row = static_cast<std::uint8_t>(row), p.col = static_cast<std::uint8_t>(col);
    p.screen = static_cast<std::uint8_t>(screen);
    return p;
}
// Starts from a plain program prompt and adds the sub-menu mark. The window position is kept in 16
// signed bits, unlike the prompt's own one-byte row and column.
inline mnu_prompt submenu(const std::string &name, const std::string &text, int row, int col, int wrow, int wcol,
                          int screen = 1)
{
    mnu_prompt p = program(name, text, row, col, screen);
    p.submenu = 'Y', p.sub_row = static_cast<std::int16_t>(wrow), p.sub_col = static_cast<std::int16_t>(wcol);
    return p;
}
inline mnu_prompt command(const std::string &name, const std::string &text, int row, int col)
{
    mnu_prompt p = program(name, text, row, col);
    p.command = 'Y';
    return p;
}

// Writes NAME.mnu: the header, the prompts and the date/time pair.
inline void write_mnu(const fs::path &dir, const std::string &name, mnu_header h, const std::vector<mnu_prompt> &prompts,
                      std::vector<date_rec> dates = {})
{
    // The count is one more than the prompts, so four prompts give 5. The two date records written
    // at the end are not counted.
    h.count = static_cast<std::int16_t>(prompts.size() + 1);
    if (h.text_name.empty()) h.text_name = name;
    std::ofstream out(dir / (name + ".mnu"), std::ios::binary);
    auto put = [&](const menugen::mnu_bytes &b) { out.write(reinterpret_cast<const char *>(b.data()), b.size()); };
    put(encode_header(h));
    for (const mnu_prompt &p : prompts) put(encode_prompt(p));
    // Exactly two records close the file: missing ones are filled in as not shown, and a third or
    // later one is dropped.
    dates.resize(2, date_rec{"", "", 1, 1, 1, false});
    for (const date_rec &d : dates) {
        // A date or time field is stored in the prompt layout, with its mask in the text and its
        // visibility in the flags.
        mnu_prompt p;
        p.name = d.name, p.text = d.mask, p.row = static_cast<std::uint8_t>(d.row);
        p.col = static_cast<std::uint8_t>(d.col), p.attr = static_cast<std::int16_t>(d.attr);
        p.flags = d.shown ? menugen::show_datefld : 0;
        put(encode_prompt(p));
    }
}

// The bytes of pages as a page file, plain or RLE-packed (runs within a record).
inline std::string page_bytes(const std::vector<screen_image> &pages, bool packed)
{
    // Each page contributes all its characters first and then all its attributes, not pairs of the
    // two.
    std::string plain;
    for (const screen_image &p : pages) {
        plain.append(reinterpret_cast<const char *>(p.ch.data()), p.ch.size());
        plain.append(reinterpret_cast<const char *>(p.at.data()), p.at.size());
    }
    if (!packed) return plain;
    // The length is given because the fourth byte is a NUL, which would otherwise end the literal
    // early.
    std::string out("RLE\0", 4);
    for (std::size_t block = 0; block < plain.size(); block += menugen::page_cells)
        for (std::size_t i = block; i < block + menugen::page_cells;) {
            // A run is stored as the byte and then its length, which has to fit in one byte. 300
            // equal cells therefore become a run of 255 and one of 45, and a single cell still
            // takes two bytes.
            std::size_t n = 1;
            while (n < 255 && i + n < block + menugen::page_cells && plain[i + n] == plain[i]) ++n;
            out += plain[i];
            out += static_cast<char>(n);
            i += n;
        }
    return out;
}

inline void write_mxt(const fs::path &dir, const std::string &name, const std::vector<screen_image> &pages,
                      bool packed = true)
{
    std::ofstream(dir / (name + ".mxt"), std::ios::binary) << page_bytes(pages, packed);
}

// Text runs along one row without wrapping, so the caller picks a column from which it fits.
inline void put_text(screen_image &im, int row, int col, const std::string &text, int attr = 1)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        im.c(row, col + static_cast<int>(i)) = static_cast<std::uint8_t>(text[i]);
        im.a(row, col + static_cast<int>(i)) = static_cast<std::uint8_t>(attr);
    }
}
// A box of set s drawn as the painter stores it.
inline void put_box(screen_image &im, int row, int col, int h, int w, int s = 0, int attr = 1)
{
    // b and r are the last row and column, inclusive: row 5 with height 3 ends at row 7. The
    // attribute gets bit 0x10 added, so 1 is stored as 0x11.
    const int a = attr | 0x10, b = row + h - 1, r = col + w - 1;
    for (int c = col; c <= r; ++c) im.c(row, c) = im.c(b, c) = static_cast<std::uint8_t>(s * 11 + 7);
    for (int k = row; k <= b; ++k) im.c(k, col) = im.c(k, r) = static_cast<std::uint8_t>(s * 11 + 8);
    // Each set takes 11 codes, so the top left corner is 2 in set 0 and 13 in set 1. The edge
    // loops above also cover the corner cells, so the corners must be written after them.
    im.c(row, col) = static_cast<std::uint8_t>(s * 11 + 2), im.c(row, r) = static_cast<std::uint8_t>(s * 11 + 1);
    im.c(b, col) = static_cast<std::uint8_t>(s * 11 + 3), im.c(b, r) = static_cast<std::uint8_t>(s * 11 + 4);
    for (int c = col; c <= r; ++c) im.a(row, c) = im.a(b, c) = static_cast<std::uint8_t>(a);
    for (int k = row; k <= b; ++k) im.a(k, col) = im.a(k, r) = static_cast<std::uint8_t>(a);
}

// The defaults are what the tree_dir constructor writes. Indexes in keys must lie in 0 to 255, the
// range set_options fills.
struct options {
    int dialect = 0;
    bool help = true;
    bool crlf = false;
    int display = 0;
    bool compress = true;
    std::string editor;
    bool lefty = false;
    std::vector<std::pair<int, int>> keys;   // ttykeys entries: index, translation
};

// A home with tavik.env whose menus and source directories are dir/menus and
// dir/src, and stand-ins for tavik and dovrin.
class tree_dir {
public:
    // Leaves a tree that can be generated from at once, with default options. A later set_options
    // replaces that environment file as a whole.
    tree_dir()
    {
        fs::create_directories(menus());
        fs::create_directories(src());
        standin::write_program(bin(), "tavik", 0);
        standin::write_program(bin(), "dovrin", 0);
        set_options({});
    }
    fs::path root() const { return dir_.path; }
    fs::path menus() const { return dir_.path / "menus"; }
    fs::path src() const { return dir_.path / "src"; }
    fs::path bin() const { return dir_.path; }
    // A source that was not generated reads as an empty string, not as an error.
    std::string source(const std::string &name) const
    {
        std::ifstream in(src() / (name + ".c"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void set_options(const options &o)
    {
        env::env_rec r;
        const std::uint8_t colours[16] = {0x00, 0x17, 0x30, 0x47, 0x17, 0x1F, 0x30, 0x4F,
                                          0x1F, 0x19, 0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F};
        const std::uint8_t mono[16] = {0x00, 0x07, 0x70, 0x01, 0x87, 0x0F, 0xF0, 0x09,
                                       0x8F, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07};
        std::copy(colours, colours + 16, r.colour_map.begin());
        std::copy(mono, mono + 16, r.mono_map.begin());
        r.editorname = o.editor;
        const char *dirs[8] = {".\\", ".\\exe", "menus", ".\\records", ".\\reports", ".\\screens", "src", ".\\batches"};
        for (int i = 0; i < 8; ++i) r.directories[i] = dirs[i];
        // The menu and source slots get absolute paths, so they don't depend on the working
        // directory.
        r.directories[2] = menus().string();
        r.directories[6] = src().string();
        // Each key first gets its index plus 256, and the test's entries then replace single ones:
        // {5, 256 + 40} turns entry 5 from 261 into 296.
        for (int i = 0; i < 256; ++i) r.ttykeys[i] = static_cast<std::int16_t>(i + 256);
        for (auto [i, v] : o.keys) r.ttykeys[i] = static_cast<std::int16_t>(v);
        // The values are placed by position: dialect is first, help fifth, crlf seventh and
        // display eighth.
        r.env_opts = {static_cast<std::int16_t>(o.dialect), 95, 0, 0, static_cast<std::int16_t>(o.help), 1,
                      static_cast<std::int16_t>(o.crlf), static_cast<std::int16_t>(o.display), 1, 0};
        r.env_compress = o.compress ? 1 : 0;
        const char *words[18] = {"Accept", "Cancel", "Exit", "Help", "Menu", "No", "Ok", "Popup", "Select",
                                 "Toggle", "Yes", "Resize", "Move", "Choices", "Scroll", "Rescan", "Invoke", "Continue"};
        for (int i = 0; i < 18; ++i) r.words[i] = words[i];
        r.lefty_mouse = o.lefty ? 1 : 0;
        env::env_bytes b = env::encode_env_rec(r);
        std::ofstream(dir_.path / "tavik.env", std::ios::binary).write(reinterpret_cast<const char *>(b.data()), b.size());
    }

    struct run_result {
        int status = -1;
        std::string screens;   // the dumps of every wait for input
        std::string err;
    };

    // Runs a program with HOME and the stand-ins set up and keys as its script.
    run_result run(const std::vector<std::string> &argv, const std::string &keys = "<Enter>",
                   const std::vector<std::string> &env_extra = {}, long file_limit = -1) const
    {
        std::ofstream(dir_.path / "keys") << keys;
        // Dumps of an earlier run are removed, so a program that writes none gives empty screens.
        fs::remove(dir_.path / "screens");
        pid_t pid = fork();
        if (pid == 0) {
            // The child leaves by _exit, which skips the test process's exit handlers and doesn't
            // flush its copied buffers. 126, 125 and 127 mark a failed chdir, stderr redirection
            // and exec.
            if (::chdir(dir_.path.c_str()) != 0) _exit(126);
            setenv("HOME", dir_.path.c_str(), 1);
            std::string path = dir_.path.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
            setenv("PATH", path.c_str(), 1);
            setenv("WEXLO_KEYS", (dir_.path / "keys").c_str(), 1);
            setenv("WEXLO_SCREENS", (dir_.path / "screens").c_str(), 1);
            // putenv keeps the pointer it is given, hence the copy. Coming last, these entries can
            // override the variables set above.
            for (const std::string &e : env_extra) putenv(strdup(e.c_str()));
            if (file_limit >= 0) {
                // Ignoring the signal, which lasts through exec, makes a write past the limit fail
                // with an error instead of killing the program. The limit also holds for its
                // screens and stderr files.
                signal(SIGXFSZ, SIG_IGN);
                rlimit rl{static_cast<rlim_t>(file_limit), static_cast<rlim_t>(file_limit)};
                setrlimit(RLIMIT_FSIZE, &rl);
            }
            if (!freopen((dir_.path / "stderr").c_str(), "w", stderr)) _exit(125);
            std::vector<char *> args;
            for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
            args.push_back(nullptr);
            // execv doesn't search PATH, so the first argument must be a path, and a relative one
            // is resolved from the tree's directory.
            execv(args[0], args.data());
            _exit(127);
        }
        int st = 0;
        waitpid(pid, &st, 0);
        run_result r;
        // Death by a signal is reported as in a shell: signal 9 gives 137.
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        std::ifstream in(dir_.path / "screens", std::ios::binary);
        r.screens.assign(std::istreambuf_iterator<char>(in), {});
        std::ifstream e(dir_.path / "stderr", std::ios::binary);
        r.err.assign(std::istreambuf_iterator<char>(e), {});
        return r;
    }

    run_result generate(const std::string &name, const std::string &keys = "<Enter>", long file_limit = -1) const
    {
        // Arguments left by an earlier run are removed, so chained reports only what this run
        // started.
        fs::remove(dir_.path / "tavik.args");
        fs::remove(dir_.path / "dovrin.args");
        return run({generator(), name}, keys, {}, file_limit);
    }
    static std::string generator() { return std::string(WEXLO_BINARY_DIR) + "/programs/menu-generator"; }

    // The tests tell two cases apart: no value when the program was not started, and an empty list
    // when it was started without arguments.
    std::optional<std::vector<std::string>> chained(const std::string &program) const
    {
        return standin::received(dir_.path, program);
    }

private:
    standin::temp_dir dir_;
};

// The lines of a text between the first line holding from and the next line
// holding to (both included).
inline std::string section(const std::string &text, const std::string &from, const std::string &to)
{
    std::size_t a = text.find(from);
    if (a == std::string::npos) return "";
    a = text.rfind('\n', a);
    a = a == std::string::npos ? 0 : a + 1;
    // The search starts from.size() characters into the first line, so the section may be one line
    // long. With "x\nab\ncd\ne", from "b" and to "c", the result is "ab\ncd\n". Without a closing
    // match it runs to the end of the text.
    std::size_t b = text.find(to, a + from.size());
    if (b == std::string::npos) return text.substr(a);
    b = text.find('\n', b);
    return text.substr(a, b == std::string::npos ? std::string::npos : b - a + 1);
}

}
