// The loaded definition's lists as the document walks them.
#pragma once
#include "wexlo.h"

#include <string_view>

struct elemrec;
struct extra_line;

namespace designer {

// Whether list n holds entries, in memory or in its swap file.
inline bool list_has_entries(int n)
{
    return n >= 0 && n < LST_COUNT && (lst_tab[n].head != nullptr || (lst_tab[n].swapped && lst_tab[n].swap_count > 0));
}

// The name of report area byte a (15 characters); an area outside the table
// reads as unknown.
std::string_view doc_area_name(int a);
// Where an extra line shows, or what_hidden when it does not.
std::string_view line_area_text(const extra_line &x, std::string_view what_hidden);

}
