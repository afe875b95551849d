#include "designer/lists/elem_row.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/status/status_names.h"
#include "wexlo.h"

#include <cstring>

namespace designer {

void disp_elem_row(int row, void *record)
{
    if (record == nullptr) return;
    const auto *e = static_cast<const elemrec *>(record);
    const bool used = (e->pflags & PF_USED) != 0;
    int col = mark_col + 2;
    char name[11] = {};
    std::memcpy(name, e->name.data(), 10);
    ndispb_w(row, col, used ? REVVID : BOLD, 10, name);
    if (cur_lst == lst_no::conditions) return;
    col += 10 + 2;
    if (e->occurrence >= 1) disp_w(row, col, used ? REVVID : BOLD, "<%.2d>", e->occurrence);
    else ndispb_w(row, col, used ? REVVID : BOLD, 4, "");
    col += 4 + 1;
    const char *area = area_status_name(e->place.area);
    const int width = static_cast<int>(std::strlen(area_status_name(0)));
    if (used && e->place.area >= 0) ndispb_w(row, col, NORMAL, width, area);
    else ndispb_w(row, col, NORMAL, width, "");
}

}
