// Writing the definition: every list in list order as records 1 onward, then
// the header that says where each list starts and how many it holds.
#include "designer/lists/def_lists.h"
#include "designer/lists/load_items.h"
#include "model/areas/area_rec.h"
#include "model/canvas/canvas.h"
#include "model/records/elemrec.h"
#include "wexlo.h"

namespace designer {

void save_items()
{
    int r = 1;
    for (int n = 0; n < LST_COUNT; ++n) {
        def_hdr.first[n] = static_cast<std::int16_t>(r);
        int written = 0;
        if (sel_lst(n) >= 0)
            for (lst_node *node = lst_tab[n].head; node != nullptr; node = node->next) {
                auto *e = static_cast<elemrec *>(node->data);
                if (e == nullptr) continue;
                e->work_bits = 0;
                e->place.work[0] = 0;
                e->place.work[1] = 0;
                write_def_item(r++, *e);
                ++written;
            }
        def_hdr.count[n] = static_cast<std::int16_t>(written);
    }
    def_hdr.length = cnv.rows;
    def_hdr.width = cnv.width;
    // The painter's areas, once it has laid them out, hold the sizes last set.
    if (areas.hdr != nullptr) {
        def_hdr.group_header = areas.rec[area::group_header].length;
        def_hdr.group_footer = areas.rec[area::group_footer].length;
        def_hdr.page_footer = areas.rec[area::page_footer].length;
        def_hdr.page_header = areas.rec[area::page_header].length;
    }
    write_def_hdr();
    sel_lst(0);
}

}
