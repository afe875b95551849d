// The report area a selected element stands in.
#include "designer/processes/report_processes.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

namespace designer {

void move_to_area(int row, void *record)
{
    if (record == nullptr) return;
    auto &e = *static_cast<elemrec *>(record);
    if (text(e.table) == "menu") {
        errmsg("Menu Item cannot be Moved to another Area");
        return;
    }
    if ((e.pflags & PF_USED) == 0) return;
    // A negative row means the painter: the choice then opens unframed at another position, and no
    // list row is repainted afterwards.
    const bool from_list = row >= 0;
    const int area = from_list ? choose_region(5, 35, e.place.area, 14, true) : choose_region(2, 40, e.place.area, 14, false);
    // Esc and an empty region menu both end here with the stored area unchanged.
    if (area < 0) return;
    e.place.area = static_cast<std::int8_t>(area);
    if (from_list && dsp_lst != nullptr) dsp_lst(row, &e);
}

}
