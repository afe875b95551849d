// Bytes the escape writer sends for screens users meet: the report designer's
// first screen, a small generated menu program's first screen, a one-item
// highlight move in that menu, and leaving (the screen cleared). Each is
// measured for a terminal that erases in the current background (xterm) and
// for one that does not (tmux's own "screen" entries). The screens come from
// the real programs run headless; their dumps are replayed through the writer.
#include "tests/menu_generator/c_build.h"
#include "tests/menu_generator/trees.h"
#include "runtime/platform/cp437.h"
#include "runtime/platform/terminal_backend.h"
#include "runtime/platform/terminfo.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using platform::video_hardware;
using testing_support::screen_shot;

// Code points of a dump row back to CP437 bytes; ASCII wins where two bytes share a glyph.
std::map<char32_t, std::uint8_t> glyph_bytes()
{
    std::map<char32_t, std::uint8_t> m;
    for (int b = 255; b >= 0; --b) m[platform::cp437_to_unicode(static_cast<std::uint8_t>(b))] = static_cast<std::uint8_t>(b);
    for (int b = 0x20; b < 0x7F; ++b) m[static_cast<char32_t>(b)] = static_cast<std::uint8_t>(b);
    return m;
}

char32_t next_code_point(const std::string &s, std::size_t &i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    const int len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len && i + k < s.size(); ++k) c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return c;
}

video_hardware from_dump(const screen_shot &s)
{
    static const auto bytes = glyph_bytes();
    video_hardware hw;
    hw.vram.fill(0x0720);
    hw.cursor_shape = 0x2000;
    for (int r = 0; r < platform::screen_rows && r < static_cast<int>(s.rows.size()); ++r) {
        std::size_t i = 0;
        for (int c = 0; c < platform::screen_cols && i < s.rows[r].size(); ++c) {
            const char32_t cp = next_code_point(s.rows[r], i);
            const auto found = bytes.find(cp);
            const int ch = found != bytes.end() ? found->second : '?';
            const int attr = s.attr(r + 1, c + 1);
            hw.vram[r * platform::screen_cols + c] = static_cast<std::uint16_t>((attr < 0 ? 0x07 : attr) << 8 | ch);
        }
    }
    return hw;
}

video_hardware cleared()
{
    video_hardware hw;
    hw.vram.fill(0x0720);
    hw.cursor_shape = 0x2000;
    return hw;
}

struct screens {
    std::vector<video_hardware> designer;   // first screen
    std::vector<video_hardware> menu;       // first screen, after one Down
    std::string error;
};

const screens &recorded()
{
    static const screens s = [] {
        screens out;
        temp_dir ws;
        std::filesystem::copy(std::string(WEXLO_SOURCE_DIR) + "/sample/workspace", ws.path,
                              std::filesystem::copy_options::recursive);
        auto run = testing_support::run_program(testing_support::built_program("report-designer"), ws.path, "");
        if (run.screens.empty()) out.error = "the report designer showed no screen";
        else out.designer.push_back(from_dump(run.screens.front()));

        menu_fixture::tree_dir t;
        trees::single(t, 0);
        t.generate("main");
        c_build::built b = c_build::compile(t.src() / "main.c", "gcc", "-DMOUSE");
        if (!b.ok) {
            out.error = "the menu program did not build: " + b.log;
            return out;
        }
        auto r = t.run({b.exe}, "<Down>");
        auto shots = testing_support::parse_screens(r.screens);
        if (shots.size() < 2) out.error = "the menu program showed fewer than two screens";
        for (const auto &shot : shots) out.menu.push_back(from_dump(shot));
        return out;
    }();
    return s;
}

// What the terminal backend would take from the terminal's terminfo entry; read once.
const platform::term_caps &caps_of(const char *term)
{
    static std::map<std::string, platform::term_caps> known;
    auto found = known.find(term);
    if (found != known.end()) return found->second;
    unsetenv("NO_COLOR");
    if (!platform::terminfo_setup(1, term)) std::fprintf(stderr, "no terminfo entry for %s\n", term);
    return known.emplace(term, platform::terminal_caps()).first->second;
}

// Renders the screens in turn into one writer; the bytes of the last one.
unsigned long bytes_of_last(const char *term, const std::vector<const video_hardware *> &steps)
{
    platform::term_writer w(caps_of(term));
    std::size_t n = 0;
    for (const video_hardware *hw : steps) n = w.render(*hw).size();
    return n;
}

// A step of a measure: a recorded screen, or the cleared screen of leaving.
struct step {
    const std::vector<video_hardware> screens::*list = nullptr;   // null: cleared
    std::size_t index = 0;
};

void measure(benchmark::State &state, const char *term, std::vector<step> steps)
{
    const screens &rec = recorded();
    static const video_hardware blank = cleared();
    std::vector<const video_hardware *> shown;
    for (const step &s : steps) {
        if (s.list == nullptr) {
            shown.push_back(&blank);
            continue;
        }
        const auto &list = rec.*s.list;
        if (s.index >= list.size()) {
            state.SkipWithError(rec.error.empty() ? "a screen is missing" : rec.error.c_str());
            return;
        }
        shown.push_back(&list[s.index]);
    }
    unsigned long n = 0;
    for (auto _ : state) n = bytes_of_last(term, shown);
    state.counters["bytes"] = static_cast<double>(n);
    state.SetLabel("bytes " + std::to_string(n));   // the counter column rounds to thousands
}

const char *const terminals[] = {"xterm-256color", "screen-256color"};

void register_all()
{
    const step designer{&screens::designer, 0}, menu{&screens::menu, 0}, moved{&screens::menu, 1}, leave{};
    const std::pair<const char *, std::vector<step>> cases[] = {
        {"ReportDesignerFirstScreen", {designer}},
        {"ReportDesignerLeaving", {designer, leave}},
        {"MenuFirstScreen", {menu}},
        {"MenuHighlightMove", {menu, moved}},
        {"MenuLeaving", {menu, moved, leave}},
    };
    for (const char *term : terminals)
        for (const auto &[name, steps] : cases)
            benchmark::RegisterBenchmark((std::string(name) + "/" + term).c_str(),
                                         [term, steps = steps](benchmark::State &st) { measure(st, term, steps); })
                ->Iterations(20);
}

const bool registered = (register_all(), true);

}
