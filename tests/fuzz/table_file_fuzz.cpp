// The table file "cust.tbl" and the element dictionary "d.elt" (parts of the
// input split by a line "--part--"): the table's elements become list 0, each
// looked up in the dictionary.
#include "tests/fuzz/fuzz_support.h"
#include "designer/dictionary/table_file.h"
#include "designer/lists/generators.h"
#include "model/records/lst_no.h"
#include "designer/startup/init_lists.h"
#include "wexlo.h"

#include <cstdlib>

namespace {

// A damaged table may ask for 32767 occurrences of 32767 elements: the list
// is cut short here so that one input stays quick.
int items_left = 0;
void *bounded_table_item()
{
    return items_left-- > 0 ? designer::next_table_item() : nullptr;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::start_screen();
    static const bool lists_made = (fuzz::use_work_dir_everywhere(), designer::init_lists(), reg_seqdrv(1), true);
    (void)lists_made;
    db_quiet = 1;
    std::string_view rest = fuzz::as_text(data, size);
    fuzz::work_dir().write("cust.tbl", fuzz::take_part(rest));
    fuzz::work_dir().write("d.elt", fuzz::take_part(rest));
    using namespace designer;
    int tbl = -1;
    try {
        if (open_tbl("cust", &tbl) == 1 && tbl >= 0) {
            const tbl_head head = read_tbl_head(tbl);
            elt_db = open_elt(head.dict_name.c_str());
            sel_lst(lst_no::main_table);
            set_table_source({tbl, "cust"});
            items_left = 2000;
            build_lst(bounded_table_item);
        }
    } catch (const fuzz::fatal_exit &) {
    }
    set_table_source({});
    sel_lst(lst_no::main_table);
    free_lst([](void *r) { std::free(r); });
    elt_db = close_elt(elt_db);
    for (int d = 0; d < DB_FILES; ++d)
        if (db_files[d].in_use) db_close(d);
    closeall();
    return 0;
}
