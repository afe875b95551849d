// The terminal backend writing into a pseudo-terminal: bytes for a one-cell
// change and for a full repaint of a busy screen, and the time refresh_w takes
// with ten overlapping windows.
#include "wexlo.h"
#include "runtime/platform/bios_video.h"
#include "runtime/platform/cp437.h"
#include "runtime/platform/terminal_backend.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pty.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<bool> draining{true};

// Puts a pseudo-terminal under standard input and output and drains its master,
// so the backend writes as it would to a real terminal.
void start_on_pty()
{
    static bool done = false;
    if (done) return;
    done = true;
    int master = -1, slave = -1;
    winsize ws{25, 80, 0, 0};
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
        std::perror("openpty");
        std::exit(1);
    }
    setenv("TERM", "xterm-256color", 1);
    unsetenv("NO_COLOR");
    unsetenv("WEXLO_KEYS");
    std::thread([master] {
        char buf[65536];
        while (draining) {
            if (read(master, buf, sizeof buf) <= 0) break;
        }
    }).detach();
    platform::start_terminal_backend(slave, slave);
    init_w(24, 80);
    refresh_w();
}

// Several overlapping coloured windows with boxes and text in every style.
void busy_screen(int windows)
{
    static int handles[32];
    const int attrs[] = {NORMAL, REVVID, BOLD, USRCOL1, USRCOL2, USRCOL3, USRCOL4, USRCOL5, USRCOL6, USRCOL7};
    for (int i = 0; i < windows; ++i) {
        handles[i] = 0;
        ncreate_w(1 + i * 2 % 14, 1 + i * 7 % 44, 10, 36, &handles[i]);
        clear_w(attrs[i % 10], ' ');
        boxset = i % 4;
        box_w(1, 1, attrs[i % 10], 10, 36);
        for (int r = 2; r < 10; ++r) disp_w(r, 3, attrs[(i + r) % 10], "Window %d row %d \x9a\xe1\xb0", i, r);
    }
}

unsigned long bytes() { return platform::terminal_bytes_written(); }

void BM_OneCellChange(benchmark::State &state)
{
    start_on_pty();
    busy_screen(4);
    refresh_w();
    unsigned long worst = 0;
    int n = 0;
    for (auto _ : state) {
        const unsigned long before = bytes();
        poke_w(3 + n % 5, 5 + n % 20, (n & 1) ? BOLD : USRCOL3, 'A' + n % 26);
        refresh_w();
        worst = std::max(worst, bytes() - before);
        ++n;
    }
    state.counters["bytes_worst"] = static_cast<double>(worst);
    if (worst > 20) state.SkipWithError("a one-cell change wrote more than 20 bytes");
}

void BM_FullRepaintBusyScreen(benchmark::State &state)
{
    start_on_pty();
    busy_screen(6);
    refresh_w();
    // The budget: the glyph bytes plus one colour change per run of equal colours.
    const auto &hw = platform::video();
    unsigned long glyphs = 0, runs = 0;
    int last_attr = -1;
    for (int i = 0; i < platform::screen_rows * platform::screen_cols; ++i) {
        std::string g;
        platform::append_cp437(g, static_cast<std::uint8_t>(hw.vram[i] & 0xFF));
        glyphs += g.size();
        const int a = hw.vram[i] >> 8;
        if (a != last_attr) ++runs;
        last_attr = a;
    }
    const unsigned long colour_change = std::string("\x1b[97;44m").size();
    const double budget = 1.5 * static_cast<double>(glyphs + runs * colour_change);
    unsigned long written = 0;
    for (auto _ : state) {
        redraw_all();
        platform::terminal_forget_picture();
        const unsigned long before = bytes();
        refresh_w();
        written = bytes() - before;
    }
    state.counters["bytes"] = static_cast<double>(written);
    state.counters["budget"] = budget;
    state.counters["glyph_bytes"] = static_cast<double>(glyphs);
    state.counters["colour_runs"] = static_cast<double>(runs);
    if (static_cast<double>(written) > budget) state.SkipWithError("a full repaint went over its byte budget");
}

void BM_RefreshTenOverlappingWindows(benchmark::State &state)
{
    start_on_pty();
    busy_screen(10);
    refresh_w();
    int n = 0;
    static int bottom = 0;
    for (auto _ : state) {
        // A change in a covered window: the rows are composed again from the stack.
        redraw_all();
        poke_w(2, 2, BOLD, 'a' + n++ % 26);
        refresh_w();
    }
    (void)bottom;
}

}

BENCHMARK(BM_OneCellChange)->Iterations(200);
BENCHMARK(BM_FullRepaintBusyScreen)->Iterations(50);
BENCHMARK(BM_RefreshTenOverlappingWindows)->MeasureProcessCPUTime()->UseRealTime();
