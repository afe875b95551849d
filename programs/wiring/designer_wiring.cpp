#include "programs/wiring/designer_wiring.h"
#include "designer/computes/comp_editors.h"
#include "designer/definition/def_state.h"
#include "designer/layout/layout_text.h"
#include "designer/processes/install_dialogs.h"
#include "designer/processes/report_processes.h"
#include "designer/xref/xref_link.h"
#include "model/areas/area_rec.h"
#include "model/definition/loaded_def.h"
#include "model/hooks/definition_hooks.h"
#include "model/hooks/region_hooks.h"
#include "model/areas/regions.h"
#include "painter/block/block_mode.h"
#include "painter/boxes/drawing_hooks.h"
#include "painter/elements/place_elems.h"
#include "painter/keybar/paint_kind.h"
#include "painter/rowcol/rowcol.h"

#include <algorithm>
#include <array>

namespace {
int load_layout() { return load_canvas(designer::def_layout()); }

// The painter's region choice for the loaded header, leaving its own area
// records (and their windows) as they stand.
void build_regions(region_menu &out)
{
    const defhdr &h = def_hdr;
    const int lines[7] = {h.page_header, data_lines(h),               h.page_footer, h.group_header,
                          h.group_footer, h.banner ? h.length : 0, h.summary ? h.length : 0};
    std::array<std::int16_t, 7> kept{};
    for (int k = 0; k < 7; ++k) {
        kept[static_cast<std::size_t>(k)] = areas.rec[static_cast<std::size_t>(k)].length;
        areas.rec[static_cast<std::size_t>(k)].length = static_cast<std::int16_t>(std::max(lines[k], 0));
    }
    region_list(false);
    for (int k = 0; k < 7; ++k) areas.rec[static_cast<std::size_t>(k)].length = kept[static_cast<std::size_t>(k)];
    out.count = regions.count;
    for (int i = 0; i <= regions.count; ++i) out.items[static_cast<std::size_t>(i)] = regions.items[static_cast<std::size_t>(i)];
    for (int i = 0; i < regions.count; ++i)
        out.areas[static_cast<std::size_t>(i)] = region_area(regions.regions[static_cast<std::size_t>(i)]);
}
}

void wire_designer(const designer_kind &k)
{
    use_kind(k);
    install_drawing_hooks();   // the painter's line, box, picker and painting modes
    install_block_calls();
    install_rowcol_calls();
    install_elements();        // ELEMENTS mode and the element images
    if (k.paint != nullptr) use_paint_kind(*k.paint);
    def_calls.load_layout = load_layout;
    def_calls.edit_cond = designer::edit_cond;
    def_calls.count_conds = designer::count_conds;
    def_calls.move_to_area = [](int row, elemrec *e) { designer::move_to_area(row, e); };
    region_calls.build = build_regions;
    designer::install_dialogs();
    designer::install_xref_loader();
}
