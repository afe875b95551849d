// A loaded definition's surroundings: the 20 list slots set up afresh, a
// definition file, and a table file with its dictionary in ".\records".
#pragma once
#include "tests/designer/dictionary/dictionary_fixture.h"
#include "model/canvas/planes.h"
#include "designer/lists/def_lists.h"
#include "model/records/elemrec.h"
#include "model/records/text_field.h"
#include "designer/startup/designer_state.h"
#include "designer/startup/init_lists.h"
#include "designer/swap/swap_lists.h"

#include <cstdlib>
#include <string>
#include <vector>

inline void reset_lists()
{
    for (int n = 0; n < LST_COUNT; ++n) {
        cur_lst = n;
        free_lst(std::free);
        lst_tab[n] = lst_slot{};
    }
    cur_lst = -1;
    sel_lst(-1);   // forgets the last selected list
    set_lst_swap_fns(nullptr);
    designer::swapping = 0;
}

class ListsTest : public DictionaryTest {
protected:
    void SetUp() override
    {
        DictionaryTest::SetUp();
        reset_lists();
        designer::init_lists();
        // The element rows are the element panels' to paint; a plain painter
        // of the short name stands in for them here.
        for (lst_slot &slot : lst_tab)
            slot.dsp_lst = [](int row, void *r) {
                // A null record asks for a blank row.
                ndispb_w(row, mark_col + 2, 2, 10, r != nullptr ? static_cast<elemrec *>(r)->name.data() : "");
            };
        sel_lst(-1);
        def_hdr = defhdr{};
        designer::hdr_mode = 0;
        def_flags = 0;
        designer::reset_menu_letters();
        openf("sales.rpt", 2, static_cast<int>(elemrec_size), &def_fd);
    }
    void TearDown() override
    {
        reset_lists();
        free_canvas();
        def_fd = -1;
        tbl_fd = -1;
        DictionaryTest::TearDown();
    }

    // The table "cust" with its dictionary "custdict".
    void write_table(const std::vector<dict_files::table_row> &rows, const std::vector<dict_files::element> &elements)
    {
        dict_files::write(records("cust.tbl"), dict_files::table_file("custdict", rows));
        dict_files::write(records("custdict.elt"), dict_files::dictionary(elements));
    }
    void open_table()
    {
        set_text(def_hdr.table, "cust");
        if (tbl_fd >= 0) closef(tbl_fd);
        designer::open_tbl("cust", &tbl_fd);
    }

    static std::vector<elemrec> items(int list)
    {
        std::vector<elemrec> out;
        for (const lst_node *n = lst_tab[list].head; n != nullptr; n = n->next)
            out.push_back(*static_cast<const elemrec *>(n->data));
        return out;
    }
    static std::vector<std::string> names(int list)
    {
        std::vector<std::string> out;
        for (const elemrec &e : items(list)) out.emplace_back(text(e.name));
        return out;
    }
};
