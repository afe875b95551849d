// The computes file "sales.co": its computes become list 19 and the "comp"
// node with their tokens, then its conditions are read into the node too.
#include "tests/fuzz/fuzz_support.h"
#include "designer/computes/co_file.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/lists/generators.h"
#include "model/records/lst_no.h"
#include "designer/startup/init_lists.h"
#include "wexlo.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::start_screen();
    static const bool lists_made = (fuzz::use_work_dir_everywhere(), designer::init_lists(), true);
    (void)lists_made;
    fuzz::work_dir().write("sales.co", fuzz::as_text(data, size));
    using namespace designer;
    add_table_node(dict, "comp", "", "", lst_no::computes);
    add_table_node(dict, "cust", "", "", lst_no::main_table);
    int fd = -1;
    try {
        if (open_co("sales", &fd) >= 0) {
            load_computes(fd);
            sel_lst(lst_no::computes);
            build_lst(next_comp_item);
            set_comp_reader(nullptr);
            load_conds(fd);
        }
    } catch (const fuzz::fatal_exit &) {
        set_comp_reader(nullptr);
    }
    sel_lst(lst_no::computes);
    free_lst([](void *r) { std::free(r); });
    free_dict();
    closeall();
    return 0;
}
