// The menu generator's readers: a menu definition "main.mnu", its screen text
// "main.mxt" and a sub-menu's pair "sub.mnu", "sub.mxt", parts of the input
// split by lines "--part--"; a fifth part, not empty, says the screen texts
// are stored plain. The whole generation runs on them in memory; a broken file
// ends it with its message.
#include "tests/fuzz/fuzz_support.h"
#include "menu_generator/gen_driver.h"
#include "menu_generator/gen_exits.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/mxt_loader.h"
#include "menu_generator/output_file.h"
#include "runtime/env/env_path.h"
#include "runtime/env/env_rec.h"
#include "runtime/platform/clock.h"
#include "wexlo.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// An environment file whose menus and source directories are the target's own.
void write_env(const temp_dir &dir)
{
    env::env_rec r;
    for (int i = 0; i < 16; ++i) r.colour_map[static_cast<std::size_t>(i)] = r.mono_map[static_cast<std::size_t>(i)] = 0x07;
    for (auto &d : r.directories) d = dir.path.string();
    r.directories[2] = (dir.path / "menus").string();
    r.directories[6] = (dir.path / "src").string();
    for (int i = 0; i < 256; ++i) r.ttykeys[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 256);
    r.env_opts = {0, 95, 0, 0, 1, 1, 0, 0, 1, 0};
    r.env_compress = 1;
    const env::env_bytes b = env::encode_env_rec(r);
    std::ofstream(dir.path / "tavik.env", std::ios::binary).write(reinterpret_cast<const char *>(b.data()), b.size());
}

void setup(const temp_dir &dir)
{
    static bool done = false;
    if (done) return;
    done = true;
    std::filesystem::create_directories(dir.path / "menus");
    std::filesystem::create_directories(dir.path / "src");
    write_env(dir);
    setenv("HOME", dir.path.c_str(), 1);
    env::forget_home();
    read_env();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::start_screen();
    const temp_dir &dir = fuzz::work_dir();
    setup(dir);
    std::string_view rest = fuzz::as_text(data, size);
    const std::filesystem::path menus = dir.path / "menus";
    for (const char *name : {"main.mnu", "main.mxt", "sub.mnu", "sub.mxt"}) {
        const std::string part = fuzz::take_part(rest);
        std::ofstream(menus / name, std::ios::binary | std::ios::trunc) << part;
    }
    const bool plain = !fuzz::take_part(rest).empty();
    menugen::take_options();
    menugen::gen.compress = !plain;
    menugen::reset_generator();
    menugen::throw_on_failure(true);
    platform::set_test_clock({2024, 1, 3, 9, 5, 0});
    menugen::open_output_memory();
    menugen::gen.main_name = "main";
    // FUZZ_VERBOSE set: how each input ended, to see what the seeds reach.
    const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;
    try {
        if (menugen::make_work_file()) {
            menugen::generate_tree();
            if (verbose) std::fprintf(stderr, "generated %zu bytes\n", menugen::output_text().size());
            menugen::del_work_file(menugen::gen.work_name);
        }
    } catch (const menugen::gen_failure &f) {
        if (verbose) std::fprintf(stderr, "refused: %s\n", f.message.c_str());
    } catch (const fuzz::fatal_exit &) {
        if (verbose) std::fprintf(stderr, "fatal\n");
        menugen::del_work_file(menugen::gen.work_name);
    }
    menugen::discard_output();
    menugen::reset_generator();
    closeall();
    return 0;
}
