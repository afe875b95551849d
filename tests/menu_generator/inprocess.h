// The generator's passes run in this process on a tree, with its options and
// a fixed clock: the source they write, or the message they stop with.
#pragma once
#include "menu_generator/gen_driver.h"
#include "menu_generator/gen_exits.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/mxt_loader.h"
#include "menu_generator/output_file.h"
#include "tests/menu_generator/trees.h"
#include "tests/support/screen_fixture.h"
#include "wexlo.h"
#include "runtime/env/env_path.h"
#include "runtime/platform/clock.h"

namespace inprocess {

// Runs the generator's passes on a tree inside the test process, where global state outlives a
// call. So generate sets up environment, options, generator state, failure mode, clock and memory
// output before the first pass, and TearDown resets the failure mode, clock and output.
class InProcess : public testing_support::ScreenTest {
protected:
    void TearDown() override
    {
        menugen::discard_output();
        menugen::throw_on_failure(false);
        platform::clear_test_clock();
        ScreenTest::TearDown();
    }
    std::string generate(const menu_fixture::tree_dir &t, const std::string &name)
    {
        // HOME must name the tree before read_env, since set_options wrote tavik.env there.
        setenv("HOME", t.root().c_str(), 1);
        env::forget_home();
        read_env();
        menugen::take_options();
        menugen::reset_generator();
        menugen::throw_on_failure(true);
        platform::set_test_clock({2024, 1, 3, 9, 5, 0});
        menugen::open_output_memory();
        menugen::gen.main_name = name;
        failure.clear();
        try {
            if (!menugen::make_work_file()) ADD_FAILURE() << "no work file";
            menugen::generate_tree();
            menugen::del_work_file(menugen::gen.work_name);
        } catch (const menugen::gen_failure &f) {
            // An empty message is replaced so that a non-empty failure tells a stop from a
            // success.
            failure = f.message.empty() ? "(failure exit)" : f.message;
            return "";
        }
        return menugen::output_text();
    }
    std::string failure;
};

}
