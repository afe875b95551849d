#include "designer/lists/elem_row.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "wexlo.h"

#include <cstring>
#include <iterator>

namespace designer {

namespace {

// The report areas by the area byte, as the element lists name them.
constexpr const char *area_names[] = {"Page Header", "Data Area  ", "Page Footer", "Grp. Header",
                                      "Grp. Footer", "Banner     ", "Summary    "};
constexpr int area_width = 11;

// The short name and the occurrence; the column after them, or 0 on the
// conditions list, which shows the name alone.
int name_and_occurrence(int row, const elemrec &e)
{
    const bool used = (e.pflags & PF_USED) != 0;
    int col = mark_col + 2;
    char name[11] = {};
    std::memcpy(name, e.name.data(), 10);
    ndispb_w(row, col, used ? REVVID : BOLD, 10, name);
    if (cur_lst == lst_no::conditions) return 0;
    col += 10 + 2;
    if (e.occurrence >= 1) disp_w(row, col, used ? REVVID : BOLD, "<%.2d>", e.occurrence);
    else ndispb_w(row, col, used ? REVVID : BOLD, 4, "");
    return col + 4 + 1;
}

}

void disp_elem_row(int row, void *record)
{
    if (record == nullptr) return;
    const auto *e = static_cast<const elemrec *>(record);
    const int col = name_and_occurrence(row, *e);
    if (col == 0) return;
    const bool used = (e->pflags & PF_USED) != 0;
    const int a = e->place.area;
    if (used && a >= 0 && a < static_cast<int>(std::size(area_names))) ndispb_w(row, col, NORMAL, area_width, area_names[a]);
    else ndispb_w(row, col, NORMAL, area_width, "");
}

void disp_name_row(int row, void *record)
{
    if (record != nullptr) name_and_occurrence(row, *static_cast<const elemrec *>(record));
}

}
