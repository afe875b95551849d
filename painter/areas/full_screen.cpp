// Switching the report areas between the normal view and the full screen.
#include "painter/areas/full_screen.h"
#include "painter/areas/areas.h"
#include "model/canvas/canvas.h"
#include "painter/keybar/misc_labels.h"

namespace {

void select_with_banner(int k)
{
    set_area(k);
    show_area_banner(k);
}

}

void toggle_fullscreen()
{
    const int current = cnv.area;
    if (current >= area::banner || areas.hdr == nullptr) return;
    // The group pair is in view while a group area is, or the data area beside them.
    const bool group = current == area::group_header || current == area::group_footer ||
                       (current == area::data && areas.group_shown);
    delete_area_windows();
    cnv.full_screen = static_cast<std::int16_t>(!cnv.full_screen);
    area_sizes(*areas.hdr);
    create_area_windows();
    if (!cnv.full_screen) {
        select_with_banner(area::data);
        select_with_banner(group ? area::group_footer : area::page_footer);
        select_with_banner(group ? area::group_header : area::page_header);
    }
    select_with_banner(current);
    set_misc_label(full_screen_label, cnv.full_screen ? "full Screen mode OFF  " : "full Screen mode ON   ");
}
