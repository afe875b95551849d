// The headless backend: video memory is kept, not shown; keys and mouse events
// come from a key script. Tests drive the library with it, and the real
// programs run on it when WEXLO_KEYS names a script file (WEXLO_SCREENS, when
// set, names a file that each run starts afresh and that gets a dump of the
// screen at every wait for input).
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// A program whose key script is used up ends with this status, after a last dump.
constexpr int script_used_up_status = 99;

struct headless_options {
    bool mouse = true;
    bool colour = true;          // false: the monochrome text mode
    std::string dump_path;       // empty: no dumps
};

// Makes the headless backend current with a script (replacing any left).
// Returns false (and queues nothing) when the script does not parse.
bool use_headless(std::string_view script, const headless_options &opts = {});
// Appends to the script of the current headless backend.
bool headless_type(std::string_view script);
std::size_t headless_events_left();
unsigned long headless_waits();   // how often the program waited for input
// Runs instead of ending the program when the script is used up (tests).
void on_script_used_up(std::function<void()> handler);

// From the environment, at start-up; false when WEXLO_KEYS is not set.
bool headless_from_environment();

}
