// The menu generator on the largest tree it accepts: a main menu and 17
// sub-menus (every menu number in use), 20 prompts each, every page full of
// text and boxes; the whole program written, the status window kept up to date.
#include "menu_generator/gen_driver.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/mxt_loader.h"
#include "menu_generator/output_file.h"
#include "menu_generator/src_writer.h"
#include "menu_generator/status_window.h"
#include "tests/menu_generator/menu_fixture.h"
#include "tests/support/screen_fixture.h"
#include "runtime/env/env_path.h"
#include "wexlo.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace menu_fixture;

// Random but repeatable pages feed a tree of menu files that is written to disk once, and the
// benchmark then generates from those same files on every pass. The generator, its output buffer
// and the windows are global state, so each pass resets the generator, opens memory output,
// generates, reads the size, discards the output and rebuilds the windows. Only the loop is timed;
// building the tree and loading the options happen before it.
screen_image full_page(std::mt19937 &rng)
{
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    screen_image p;
    for (int r = 1; r <= menugen::page_rows; ++r)
        for (int c = 1; c <= menugen::page_cols; ++c) {
            // Four cells in five get a printable character and the fifth a space.
            p.c(r, c) = static_cast<std::uint8_t>(pick(0, 4) ? pick(33, 126) : ' ');
            p.a(r, c) = static_cast<std::uint8_t>(pick(0, 3) ? 1 : pick(1, 15));
        }
    for (int i = 0; i < 25; ++i) {
        int h = pick(4, 12), w = pick(5, 40);
        // The start is limited by the box size so that every box fits: a height of 12 may start no
        // lower than page_rows - 11.
        put_box(p, pick(1, menugen::page_rows - h + 1), pick(1, menugen::page_cols - w + 1), h, w, pick(0, 6), pick(1, 15));
    }
    return p;
}

struct largest_tree {
    tree_dir dir;
    largest_tree()
    {
        // The fixed seed gives the same pages in each run, so timings can be compared.
        std::mt19937 rng(42);
        std::vector<mnu_prompt> main;
        for (int i = 0; i < 17; ++i) {
            const std::string name = "sub" + std::to_string(i);
            // Sub-menu prompts take rows 2 to 18; the three programs added later take rows 20 to
            // 22, which makes 20 prompts.
            main.push_back(submenu(name, "Sub-menu " + name, 2 + i, 2, 3, 3));
            std::vector<mnu_prompt> prompts;
            for (int k = 0; k < 20; ++k) prompts.push_back(program("p" + std::to_string(k), "Program " + std::to_string(k), 2 + k, 5));
            write_mnu(dir.menus(), name, mnu_header{}, prompts);
            write_mxt(dir.menus(), name, {full_page(rng)});
        }
        for (int k = 0; k < 3; ++k) main.push_back(program("q" + std::to_string(k), "Main program " + std::to_string(k), 20 + k, 40));
        mnu_header h;
        h.next_program = "tavik";
        write_mnu(dir.menus(), "main", h, main, {{"now", "HH:NN", 1, 70, 1, true}});
        write_mxt(dir.menus(), "main", {full_page(rng)});
        options o;
        o.crlf = true;
        dir.set_options(o);
    }
};

void BM_GenerateLargestTree(benchmark::State &state)
{
    // Static because the library may call this function several times while it settles on an
    // iteration count; the files are written only once.
    static largest_tree tree;
    testing_support::start_headless("");
    // HOME must point into the tree before the environment is read and the options are taken from
    // it.
    setenv("HOME", tree.dir.root().c_str(), 1);
    env::forget_home();
    read_env();
    menugen::take_options();
    std::size_t bytes = 0;
    for (auto _ : state) {
        menugen::reset_generator();
        menugen::gen.main_name = "main";
        menugen::open_output_memory();
        menugen::status_win(0);
        menugen::set_ticking(false);
        // A failed work file skips generation, but the rest of the body still runs, so the cleanup
        // below happens either way.
        if (!menugen::make_work_file() || !menugen::generate_tree()) state.SkipWithError("generation failed");
        menugen::set_ticking(true);
        menugen::del_work_file(menugen::gen.work_name);
        // The size has to be read before the output is discarded. It is assigned, not summed, so
        // the counter shows one generation.
        bytes = menugen::output_text().size();
        menugen::discard_output();
        free_windows();
        init_w(24, 80);
    }
    state.counters["source_bytes"] = static_cast<double>(bytes);
    state.counters["lines"] = static_cast<double>(menugen::counters().lines);
    testing_support::stop_headless();
}

}

BENCHMARK(BM_GenerateLargestTree)->Unit(benchmark::kMillisecond);
