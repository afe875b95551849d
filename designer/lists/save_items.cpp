// Writing the definition: every list in list order as records 1 onward, then
// the header that says where each list starts and how many it holds. The file
// is written whole under a temporary name and put in the old one's place, so
// that the definition on disk is always the old one or the new one.
#include "designer/lists/def_lists.h"
#include "designer/lists/load_items.h"
#include "model/areas/area_rec.h"
#include "model/canvas/canvas.h"
#include "designer/definition/def_file.h"
#include "designer/definition/def_state.h"
#include "runtime/platform/whole_file.h"
#include "model/records/elemrec.h"
#include "wexlo.h"

#include <array>

namespace designer {

void write_items(platform::whole_file &out, defhdr &h)
{
    h = def_hdr;
    std::array<std::uint8_t, def_reclen> b{};
    static_assert(elemrec_size == def_reclen && defhdr_size == def_reclen);
    int r = 1;
    for (int n = 0; n < LST_COUNT; ++n) {
        h.first[n] = static_cast<std::int16_t>(r);
        int written = 0;
        if (sel_lst(n) >= 0)
            for (lst_node *node = lst_tab[n].head; node != nullptr; node = node->next) {
                auto *e = static_cast<elemrec *>(node->data);
                if (e == nullptr) continue;
                e->work_bits = 0;
                e->place.work[0] = 0;
                e->place.work[1] = 0;
                encode(*e, b);
                out.put(static_cast<std::int64_t>(r++) * def_reclen, b.data(), b.size());
                ++written;
            }
        h.count[n] = static_cast<std::int16_t>(written);
    }
    h.length = cnv.rows;
    h.width = cnv.width;
    // The painter's areas, once it has laid them out, hold the sizes last set.
    if (areas.hdr != nullptr) {
        h.group_header = areas.rec[area::group_header].length;
        h.group_footer = areas.rec[area::group_footer].length;
        h.page_footer = areas.rec[area::page_footer].length;
        h.page_header = areas.rec[area::page_header].length;
    }
    encode(h, b);
    out.put(0, b.data(), b.size());
    sel_lst(0);
}

void saved_items(const defhdr &h)
{
    def_hdr = h;
    // Records are read again later (x-ref lists, generators): from the new file.
    int fresh = -1;
    if (open_def_file(def_name().c_str(), &fresh)) {
        if (def_fd >= 0) closef(def_fd);
        def_fd = fresh;
    }
}

bool save_items()
{
    const std::string path = def_file_path(def_name());
    platform::whole_file out(path);
    // The loaded header changes only once the new file is in place: until
    // then the open definition file is the old one, which it describes.
    defhdr h;
    write_items(out, h);
    if (!out.commit()) {
        errmsg(msg_not_saved, file_part(path.c_str()));
        return false;
    }
    saved_items(h);
    return true;
}

}
