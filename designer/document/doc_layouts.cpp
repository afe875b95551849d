// The report's layout pages: banner, the combined page of the page and group
// areas, and summary, each after a notice page.
#include "designer/document/doc_layout.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_sections.h"
#include "designer/document/doc_state.h"
#include "model/definition/loaded_def.h"
#include "model/records/placement.h"
#include "wexlo.h"

#include <algorithm>
#include <string>

namespace designer {

namespace {

// Announces the layout on a page of its own, because the layout page that follows is printed
// without any heading and could not be told apart.
void notice_page(const std::string &title)
{
    doc_heading();
    xdisp_p(4, 2, P_NORMAL, title.c_str());
    box_p(9, 22, P_NORMAL, 5, 36);
    xdisp_p(11, 24, P_NORMAL, "Page Layout Is On Following Page");
    // The foot of a report page, or of a shorter printer page.
    doc_rule(std::min(66, doc.page_lines));
    doc_eject();
}

// For a layout that fills its own page: stored row 1 prints on row 1, and the elements are marked
// before the page is ejected.
void whole_page(int page, int area)
{
    const layout_planes p = read_layout_page(page);
    doc_layout_rows(p, 1, 1, def_hdr.length, def_hdr.width);
    doc_layout_all(area);
    doc_eject();
}

}

void doc_layouts()
{
    const defhdr &h = def_hdr;
    if (h.banner) {
        notice_page("Banner Page");
        whole_page(2, area_banner);
    }
    std::string title;
    // Each part brings its own separator, so a report with just a page header is titled "Page
    // Header, Data Area Layout".
    if (h.group_header > 0) title += "Group Header, ";
    if (h.group_footer > 0) title += "Group Footer, ";
    if (h.page_header > 0) title += "Page Header, ";
    if (h.page_footer > 0) title += "Page Footer,  ";
    notice_page(title + "Data Area Layout");

    // Stored page 1 holds the group header rows followed by the group footer rows, and page 0 the
    // page header, data and page footer rows. They are dealt out to their places on one printed
    // page. With length 66, page header 3, page footer 3 and both group areas 2, the group header
    // prints from row 4, the data from 6, the group footer from 62 and the page footer from 64.
    const int ph = h.page_header, pf = h.page_footer, gh = h.group_header, gf = h.group_footer;
    const int data = data_lines(h);
    const layout_planes group = read_layout_page(1);
    if (gh > 0) doc_layout_rows(group, ph + 1, 1, gh, h.width);
    if (gf > 0) doc_layout_rows(group, h.length - pf - gf + 1, gh + 1, gh + gf, h.width);
    const layout_planes page = read_layout_page(0);
    if (ph > 0) doc_layout_rows(page, 1, 1, ph, h.width);
    if (data > 0) doc_layout_rows(page, ph + gh + 1, ph + 1, ph + data, h.width);
    if (pf > 0) doc_layout_rows(page, h.length - pf + 1, ph + data + 1, ph + data + pf, h.width);
    // Runs after the cells of all five areas are in place and before the single eject, so the
    // elements lie on top of the combined page.
    for (int area : {area_group_header, area_group_footer, area_page_header, area_data, area_page_footer})
        doc_layout_all(area);
    doc_eject();

    if (h.summary) {
        notice_page("Summary Page Layout");
        whole_page(3, area_summary);
    }
}

}
