/*
 * Runs a program from a key script instead of a terminal. use_headless parses the script, resets
 * the input queue, video mode and mouse driver, and installs the backend. From then on pump_input
 * calls headless_fill whenever the input queue is empty, and each call moves one event from the
 * script to that queue, dumping the screen first if a dump path is set. Script, options and wait
 * counter live in one static state.
 */
#include "runtime/platform/headless.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/bios_video.h"
#include "runtime/platform/key_script.h"
#include "runtime/platform/mouse_driver.h"
#include "runtime/platform/screen_dump.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

struct headless_state {
    std::deque<input_event> script;
    headless_options opts;
    unsigned long waits = 0;
    // use_headless does not reset this, so a handler stays in force for later scripts.
    std::function<void()> used_up;
};

headless_state &state()
{
    static headless_state s;
    return s;
}

void dump(const char *why)
{
    auto &s = state();
    if (s.opts.dump_path.empty()) return;
    // Opening and closing the file for each dump keeps the earlier dumps on disk if the program
    // dies before the next one.
    if (std::FILE *f = std::fopen(s.opts.dump_path.c_str(), "ae")) {
        std::fprintf(f, "=== %s %lu\n", why, s.waits);
        const std::string d = screen_dump(video());
        std::fwrite(d.data(), 1, d.size(), f);
        std::fclose(f);
    }
}

void headless_present() {}

void headless_fill(int timeout_ms)
{
    auto &s = state();
    if (!s.script.empty()) {
        // A poll with timeout 0 takes an event and counts as a wait too, as long as the script has
        // events.
        ++s.waits;
        dump("wait");
        queue_input(s.script.front());
        s.script.pop_front();
        return;
    }
    // A poll on an empty script just finds no input; the program ends only once it blocks.
    if (timeout_ms == 0) return;
    dump("end");
    // bios_read_key calls back in until a key is queued, so a handler that returns without adding
    // one is run again.
    if (s.used_up) {
        s.used_up();
        return;
    }
    std::fflush(stdout);
    std::exit(script_used_up_status);
}

void headless_nothing() {}

const backend headless_backend{"headless", headless_present, headless_fill, headless_nothing, headless_nothing};

bool load(std::string_view script, std::deque<input_event> &into)
{
    key_script parsed = parse_key_script(script);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return false;
    }
    into.insert(into.end(), parsed.events.begin(), parsed.events.end());
    return true;
}

}

bool use_headless(std::string_view script, const headless_options &opts)
{
    auto &s = state();
    // Parsing into a local first leaves the old script and backend untouched when the new script
    // is bad.
    std::deque<input_event> events;
    if (!load(script, events)) return false;
    s.script = std::move(events);
    s.opts = opts;
    s.waits = 0;
    clear_input();
    set_backend(headless_backend);
    video().mode = opts.colour ? 3 : 7;
    mouse_driver() = {};
    mouse_driver().present = opts.mouse;
    return true;
}

bool headless_type(std::string_view script) { return load(script, state().script); }

std::size_t headless_events_left() { return state().script.size(); }

unsigned long headless_waits() { return state().waits; }

void on_script_used_up(std::function<void()> handler) { state().used_up = std::move(handler); }

bool headless_from_environment()
{
    const char *path = std::getenv("WEXLO_KEYS");
    if (path == nullptr || *path == '\0') return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read the key script %s\n", path);
        std::exit(1);
    }
    std::ostringstream text;
    text << in.rdbuf();
    headless_options opts;
    const char *screens = std::getenv("WEXLO_SCREENS");
    if (screens != nullptr && *screens != '\0') {
        opts.dump_path = screens;
        // Each run starts its own dump; the waits below only append to it.
        if (std::FILE *f = std::fopen(screens, "we")) std::fclose(f);
    }
    const char *nomouse = std::getenv("WEXLO_NOMOUSE");
    opts.mouse = nomouse == nullptr || *nomouse == '\0';
    const char *nocolor = std::getenv("NO_COLOR");
    opts.colour = nocolor == nullptr || *nocolor == '\0';
    if (!use_headless(text.str(), opts)) std::exit(1);
    return true;
}

}
