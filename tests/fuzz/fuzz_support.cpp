/*
 * Holds the state the fuzz targets share within one process: the headless screen and the work
 * directory are set up on first use and kept for later inputs. A fatal call in the library becomes
 * an exception a target can catch, while a failed check aborts the process.
 */
#include "tests/fuzz/fuzz_support.h"
#include "runtime/keys/key_state.h"
#include "runtime/mouse/mouse_state.h"
#include "runtime/platform/bios_video.h"
#include "runtime/platform/headless.h"
#include "wexlo.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// The targets link with --wrap=fatal: the library's calls land here.
extern "C" [[noreturn]] void __wrap_fatal(const char *, ...)
{
    throw fuzz::fatal_exit{};
}

namespace fuzz {

void start_screen(std::string_view answer)
{
    static bool started = false;
    if (started) return;
    started = true;
    platform::headless_options opts;
    platform::use_headless("", opts);
    // The callback runs after this function has returned, so the keys are copied into static
    // storage; only the first call's answer counts.
    static const std::string keys(answer);
    platform::on_script_used_up([] { platform::headless_type(keys); });
    platform::video() = {};
    platform::video().mode = 3;
    wexlo::clear_type_ahead();
    wexlo::mouse() = {};
    mouse_delete_level(0);
    mouse_level = 0;
    init_w(24, 80);
    mouse_init();
}

const temp_dir &work_dir()
{
    static const temp_dir dir;
    return dir;
}

std::string take_part(std::string_view &rest)
{
    constexpr std::string_view mark = "\n--part--\n";
    const auto cut = rest.find(mark);
    std::string part(rest.substr(0, cut));
    // Without a mark the part is everything left and rest becomes empty, so later calls return
    // empty strings.
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + mark.size());
    return part;
}

void fault(const char *what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}

#include "runtime/env/env_settings.h"

namespace fuzz {

void use_work_dir_everywhere()
{
    env::env_rec r;
    env::give_settings(r);
    for (auto &d : r.directories) d = work_dir().path.string();
    env::take_settings(r);
}

}
