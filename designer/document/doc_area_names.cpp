#include "designer/document/doc_lists.h"
#include "model/records/extra_line.h"

#include <array>

namespace designer {

std::string_view doc_area_name(int a)
{
    static constexpr std::array<std::string_view, 8> names = {
        "Page Header", "Data Area", "Page Footer", "Group Header", "Group Footer", "Banner", "Summary", ""};
    if (a < 0 || a >= static_cast<int>(names.size())) return "Unknown Area";
    return names[static_cast<std::size_t>(a)];
}

// Only a hidden line reads as not displayed: a line of area 0 shows in the
// page header.
std::string_view line_area_text(const extra_line &x, std::string_view what_hidden)
{
    return line_shown(x) ? doc_area_name(line_area(x)) : what_hidden;
}

}
