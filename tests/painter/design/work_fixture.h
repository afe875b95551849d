// Element lists set up by the test: records appended to lists by number, the
// header, canvas and areas as a fresh design session starts them.
#pragma once
#include "painter/areas/areas.h"
#include "model/canvas/canvas.h"
#include "painter/design/placement.h"
#include "painter/design/work_list.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo/lists.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// The lists, def_hdr, cnv, areas and auto_place_at are globals, so they are reset both before and
// after a test. A test adds source records, calls gather and looks at the work list through work
// or in_work. The reference from add is to the source record, which gets changed positions only
// from scatter_work_elems.
class WorkListTest : public testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        // free_lst works on the list that cur_lst selects, so each list is selected in turn and
        // its slot cleared afterwards.
        for (int n = 0; n < LST_COUNT; ++n) {
            cur_lst = n;
            free_lst(std::free);
            lst_tab[n] = lst_slot{};
        }
        cur_lst = -1;
        def_hdr = defhdr{};
        def_hdr.display_prompts = 1;
        set_text(def_hdr.count_text, "1");
        cnv = canvas{};
        cnv.rows = 66;
        cnv.width = 132;
        areas = area_state{};
        // Only the data area gets a size here; a test that needs room in another area sets it
        // itself.
        areas.rec[area::data].length = 60;
        areas.rec[area::data].width = 132;
        auto_place_at = {};
    }

    // A Used element of list `list` on page 1 of the data area.
    static elemrec &add(int list, const std::string &name, int row = 1, int col = 1,
                        const std::string &prompt = "Prompt", const std::string &mask = "XXXX")
    {
        int saved = cur_lst;
        cur_lst = list;
        auto *e = static_cast<elemrec *>(add_lst(static_cast<int>(sizeof(elemrec))));
        cur_lst = saved;
        *e = elemrec{};
        e->list_no = static_cast<std::int16_t>(list);
        set_text(e->table, list == lst_no::computes ? "comp" : "cust");
        set_text(e->name, name);
        set_text(e->prompt, prompt);
        set_text(e->mask, mask);
        e->pflags = PF_USED;
        // The field starts one blank after the prompt: "Prompt" at column 1 puts it at 8. Columns
        // are stored in 8 bits, so the sum must stay below 256.
        e->place = placement{1, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), 1,
                             static_cast<std::uint8_t>(row),
                             static_cast<std::uint8_t>(col + prompt.size() + 1), 1, {}, area_data};
        return *e;
    }

    // Returns entries without work_in_list too, so callers that need filled ones must check the
    // bit.
    static std::vector<elemrec *> work()
    {
        std::vector<elemrec *> out;
        for (lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next)
            out.push_back(static_cast<elemrec *>(n->data));
        return out;
    }
    static elemrec *in_work(const std::string &name, const std::string &table = "cust")
    {
        // The first match wins, so occurrences sharing a name and table must be told apart through
        // work().
        for (elemrec *e : work())
            if ((e->work_bits & work_in_list) && text(e->name) == name && text(e->table) == table) return e;
        return nullptr;
    }
    // Count, build and collect every list but the work list.
    static void gather()
    {
        // The slots must exist before collecting, because an element that finds no free slot is
        // left out. The work list is skipped as it is the target.
        build_work_list(count_shown());
        for (int l = 0; l < lst_no::count; ++l)
            if (l != lst_no::work_list) collect_work_elems(l);
    }
};
