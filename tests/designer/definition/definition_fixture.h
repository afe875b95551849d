// A report designer's definition directory in a fresh temporary directory,
// with a small layout (6 rows of 4 columns, a 3 by 5 input screen) so that
// whole files can be checked byte by byte.
#pragma once
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "designer/definition/definition.h"
#include "designer/definition/file_commands.h"
#include "model/kind/designer_kind.h"
#include "runtime/env/env_settings.h"
#include "designer/layout/layout_text.h"
#include "model/records/elemrec.h"
#include "tests/runtime/picklist/screens_at_waits.h"
#include "designer/startup/designer_state.h"
#include "designer/startup/init_lists.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/temp_dir.h"
#include "wexlo.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace definition_test {

using names = std::set<std::string>;

// Stores the low byte first, so 480 (0x01e0) becomes e0 01.
inline std::string i16(int v) { return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)}; }
inline int i16_at(const std::string &b, std::size_t at)
{
    // Both bytes pass through unsigned char, so a byte of 0x80 or more cannot spread sign bits
    // over the other. The cast to 16 bits brings the sign back: ff ff reads as -1.
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

class DefinitionTest : public testing_support::ScreenTest {
protected:
    temp_dir dir;

    void SetUp() override
    {
        ScreenTest::SetUp();
        closeall();
        // Has to come before the assignment, because canvas{} overwrites whatever the old canvas
        // still referred to.
        free_canvas();
        cnv = canvas{};
        pstore = page_store{};
        env::env_rec r;
        env::give_settings(r);
        // Entries 1 to 5 share the one temporary directory, so on_disk sees the files of each kind
        // together; entry 0 keeps its setting.
        for (int k = 1; k <= 5; ++k) r.directories[static_cast<std::size_t>(k)] = dir.path.string();
        env::take_settings(r);
        def_flags = 0;
        // 0 is a valid descriptor, so -1 stands for not open.
        def_fd = tbl_fd = co_fd = -1;
        def_hdr = defhdr{};
        designer::def_name().clear();
        // A fixed name lets the tests list the page work file among the files they expect.
        std::strcpy(work_name, "101500.tmp");
        designer::init_lists();
        pstore.screen_rows = 3;
        pstore.screen_cols = 5;
    }
    void TearDown() override
    {
        designer::release_def();
        closeall();
        // closeall has already closed this descriptor, so the stale number is dropped before
        // free_canvas runs.
        cnv.page_fd = -1;
        free_canvas();
        cnv = canvas{};
        env::set_env_defaults();
        ScreenTest::TearDown();
    }

    names on_disk() const
    {
        names n;
        for (const auto &e : std::filesystem::directory_iterator(dir.path)) n.insert(e.path().filename().string());
        return n;
    }

    // A definition "stock" loaded as Open leaves it: its file open, list 0
    // holding the given element names and list 17 one menu item, the page
    // work file filled from a missing layout text file.
    void load_stock(std::initializer_list<const char *> elements)
    {
        using namespace designer;
        def_name() = "stock";
        def_hdr.version = 20;
        def_hdr.pages = 1;
        def_hdr.length = 6;
        def_hdr.width = 4;
        def_hdr.page_header = 1;
        def_hdr.page_footer = 1;
        def_hdr.group_header = 1;
        // Six characters are the five letters and the closing zero.
        std::copy_n("stock", 6, def_hdr.table.begin());
        std::copy_n("stock", 6, def_hdr.text_file.begin());
        // A failed ASSERT returns from load_stock only; the test that called it goes on.
        ASSERT_EQ(create_def_file("stock", &def_fd), 1);
        add_items(0, elements);
        add_items(17, {"Print"});
        // add_items left list 17 selected.
        sel_lst(0);
        cnv.rows = 6;
        cnv.width = 4;
        ASSERT_EQ(new_canvas(), 1);
        ASSERT_EQ(load_canvas(def_layout()), 1);
        // This assigns the whole word, so a test that wants def_modified or def_new must add it
        // after load_stock.
        def_flags = def_loaded;
    }

    // Appends to the list and leaves it selected. The order restarts at 1 with each call, so PRICE
    // added to list 0 after QTY also gets order 1.
    static void add_items(int list, std::initializer_list<const char *> items)
    {
        sel_lst(list);
        int order = 1;
        for (const char *name : items) {
            auto *e = new (add_lst(sizeof(elemrec))) elemrec{};
            std::strncpy(e->name.data(), name, 10);
            e->order = static_cast<std::int16_t>(order++);
            e->list_no = static_cast<std::int16_t>(list);
            // Not zero on purpose: the save test checks that these bits reach the file as 0.
            e->work_bits = 6;
        }
    }
};

}
