// A painter window over a layout and a work list the test fills.
#pragma once
#include "painter/elements/elem_draw.h"
#include "painter/elements/elem_image.h"
#include "painter/elements/elem_moves.h"
#include "tests/painter/design/work_fixture.h"
#include "tests/painter/paint_fixture.h"
#include "painter/text/view.h"

namespace paint_test {

// A painter window over a 30 x 100 layout, 10 rows by 40 columns of view,
// and the work list the test fills.
class ElemDrawTest : public PaintTest {
protected:
    // The lists and header are cleared after the base set up and before the canvas is made. Unlike
    // WorkListTest::reset, the reset here leaves cnv and areas alone.
    void SetUp() override
    {
        PaintTest::SetUp();
        WorkListTest_reset();
        paint_canvas(30, 100, 10, 40);
    }
    void TearDown() override
    {
        WorkListTest_reset();
        PaintTest::TearDown();
    }
    static void WorkListTest_reset()
    {
        for (int n = 0; n < LST_COUNT; ++n) {
            cur_lst = n;
            free_lst(std::free);
            lst_tab[n] = lst_slot{};
        }
        cur_lst = -1;
        def_hdr = defhdr{};
        def_hdr.display_prompts = 1;
        set_text(def_hdr.count_text, "1");
    }
    // Puts the record straight into the work list, so tests here need neither gather nor a source
    // list. The reference is valid until the reset frees the list.
    static elemrec &add(const std::string &name, int row, int col, const std::string &prompt, const std::string &mask)
    {
        cur_lst = lst_no::work_list;
        auto *e = static_cast<elemrec *>(add_lst(static_cast<int>(sizeof(elemrec))));
        cur_lst = -1;
        *e = elemrec{};
        set_text(e->name, name);
        set_text(e->prompt, prompt);
        set_text(e->mask, mask);
        e->pflags = PF_USED;
        // Set by hand because collect_work_elems does not run for these records.
        e->work_bits = work_in_list;
        // The mask starts one blank after the prompt: "Name" at column 1 puts it at 6.
        e->place = placement{1, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), 2,
                             static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col + prompt.size() + 1), 3,
                             {}, area_data};
        return *e;
    }
};

}
