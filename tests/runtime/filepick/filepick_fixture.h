// A headless screen over a fresh directory of real files, with the configured
// screens, reports, menus and batches directories inside it.
#pragma once
#include "runtime/env/env_settings.h"
#include "field.h"
#include "tests/runtime/picklist/screens_at_waits.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace filepick_test {

class FileTest : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ichar = 0;
        for (const char *sub : {"screens", "reports", "menus", "batches"}) std::filesystem::create_directory(dir.path / sub);
        env::env_rec r;
        env::give_settings(r);
        r.directories[5] = dir / "screens";
        r.directories[4] = dir / "reports";
        r.directories[2] = dir / "menus";
        r.directories[7] = dir / "batches";
        env::take_settings(r);
    }
    void TearDown() override
    {
        env::set_env_defaults();
        ScreenTest::TearDown();
    }

    // The names of a directory list, in its order; the list is deleted.
    static std::vector<std::string> names_of(int list)
    {
        std::vector<std::string> out;
        for (void *e = seek_ll(list, 0, 0); e != nullptr; e = next_ll(list)) {
            const auto *d = static_cast<const dir_entry *>(e);
            out.push_back(std::string(d->name) + (d->kind == 2 ? "/" : ""));
        }
        delete_ll(list);
        return out;
    }

    // Every ll handle and every pick context free again: nothing was kept.
    static void expect_nothing_kept()
    {
        const int h = create_ll(nullptr, 4);
        EXPECT_EQ(h, 0) << "an ll list was kept";
        delete_ll(h);
        int windows[PICK_CONTEXTS] = {};
        for (int &w : windows) {
            ncreate_w(1, 1, 2, 2, &w);
            EXPECT_NE(get_pick(&w), nullptr) << "a pick context was kept";
        }
        for (int &w : windows) {
            free_pick(&w);
            sel_w(&w);
            delete_w();
        }
    }

    temp_dir dir;
};

using names = std::vector<std::string>;

}
