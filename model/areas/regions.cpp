// The region list and the maps between regions and areas.
#include "model/areas/regions.h"
#include "model/areas/area_rec.h"
#include "model/canvas/canvas.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"

#include <algorithm>
#include <array>

region_choice regions;

namespace {

// Indexed by region, while the next table is indexed by area and is its inverse: banner is region
// 0 and area 5, so entry 0 here is 5 and entry 5 there is 0. A change to one table needs the
// matching change in the other.
constexpr int to_area[region::count] = {area::banner, area::page_header, area::group_header, area::data,
                                         area::group_footer, area::page_footer, area::summary};
constexpr int to_region[area::count - 1] = {region::page_header, region::data, region::page_footer,
                                             region::group_header, region::group_footer, region::banner,
                                             region::summary};

// In region order, each padded to 13 characters, with a different capital letter in each: B, P, G,
// D, R, A, S.
constexpr const char *texts[region::count] = {"Banner       ", "Page header  ", "Group header ", "Data area    ",
                                              "gRoup footer ", "pAge footer  ", "Summary      "};

bool has_lines(int region) { return areas.rec[static_cast<std::size_t>(to_area[region])].length > 0; }

}

int region_area(int r) { return r >= 0 && r < region::count ? to_area[r] : -1; }
int area_region(int a) { return a >= 0 && a < area::count - 1 ? to_region[a] : -1; }

int region_choice::index_of(int r) const
{
    // The search stops at count because unused entries hold 0, which would match the banner.
    for (int i = 0; i < count; ++i)
        if (regions[static_cast<std::size_t>(i)] == r) return i;
    return -1;
}

int area_elems(int a)
{
    int n = 0;
    // With the swapped flag set the nodes are not walked, so region_list finds no region with
    // elements.
    if (lst_tab[lst_no::work_list].swapped) return 0;
    for (const lst_node *p = lst_tab[lst_no::work_list].head; p != nullptr; p = p->next) {
        const auto *e = static_cast<const elemrec *>(p->data);
        // Only the current page's elements are shown: counting others would
        // offer an area in which the element loop finds nothing, and the
        // region loop would offer it again for ever.
        if (e != nullptr && (e->pflags & PF_USED) && e->place.page == cnv.page + 1 && e->place.area == a) ++n;
    }
    return n;
}

void region_list(bool with_elements)
{
    regions = region_choice{};
    int n = 0;
    for (int r = 0; r < region::count; ++r) {
        // The data area passes even with no lines, but the element test below can still drop it.
        if (r != region::data && !has_lines(r)) continue;
        if (with_elements && area_elems(to_area[r]) == 0) continue;
        // Placed by n and not by r, so skipped regions leave no gap and the rows run 2, 3, 4 and
        // on.
        regions.items[static_cast<std::size_t>(n)] = {n + 2, 2, const_cast<char *>(texts[r])};
        regions.regions[static_cast<std::size_t>(n)] = r;
        ++n;
    }
    regions.count = n;
    // With all seven regions listed this closing item lands at index 7, which is why the array has
    // one entry more than there are regions.
    regions.items[static_cast<std::size_t>(n)] = {NORMAL, REVVID, nullptr};
}

int region_menu::index_of_area(int area) const
{
    for (int i = 0; i < count; ++i)
        if (areas[static_cast<std::size_t>(i)] == area) return i;
    return 0;
}

// Lends the header's line counts to the shared area records, lets region_list build the list from
// them, and then puts the records and the painter's list back. A return before the restoring steps
// would leave the painter with the borrowed values.
region_menu region_choice_now()
{
    const defhdr &h = def_hdr;
    // In area code order, not region order, since entry k goes into area record k. The seven
    // entries cover areas 0 to 6; the input screen's record is not touched.
    const int lines[region::count] = {h.page_header, data_lines(h),               h.page_footer, h.group_header,
                                      h.group_footer, h.banner ? h.length : 0, h.summary ? h.length : 0};
    std::array<std::int16_t, region::count> kept{};
    for (int k = 0; k < region::count; ++k) {
        kept[static_cast<std::size_t>(k)] = areas.rec[static_cast<std::size_t>(k)].length;
        // A negative line count becomes 0, which has_lines treats as an absent area.
        areas.rec[static_cast<std::size_t>(k)].length = static_cast<std::int16_t>(std::max(lines[k], 0));
    }
    // Copied before the call below, which overwrites the shared list.
    const region_choice painter_choice = regions;
    region_list(false);
    region_menu m;
    m.count = regions.count;
    // The bound includes index count, so the closing item is copied too.
    for (int i = 0; i <= regions.count; ++i) m.items[static_cast<std::size_t>(i)] = regions.items[static_cast<std::size_t>(i)];
    for (int i = 0; i < regions.count; ++i)
        m.areas[static_cast<std::size_t>(i)] = region_area(regions.regions[static_cast<std::size_t>(i)]);
    regions = painter_choice;
    for (int k = 0; k < region::count; ++k) areas.rec[static_cast<std::size_t>(k)].length = kept[static_cast<std::size_t>(k)];
    return m;
}
