// What the layout text file functions work on: the designer's own values,
// the loaded definition, and the sizes the page work file is laid out for.
#pragma once
#include "model/kind/designer_kind.h"
#include "model/records/defhdr.h"

#include <string>

// The sizes of a report's page: rows and width, and the line counts of the
// areas of page 0 (page header, data area, page footer) and page 1 (group
// header and footer).
struct report_areas {
    int rows = 0;
    int width = 0;
    int page_header = 0;
    int page_footer = 0;
    int group_header = 0;
    int group_footer = 0;

    int data() const { return rows - page_header - page_footer - group_header - group_footer; }
    bool operator==(const report_areas &) const = default;
};

inline report_areas areas_of(const defhdr &h)
{
    return {h.length, h.width, h.page_header, h.page_footer, h.group_header, h.group_footer};
}

struct layout_def {
    const layout_kind *kind = nullptr;
    defhdr *hdr = nullptr;
    std::string def_name;           // the definition's name
    std::string work_name;          // the page work file ("HHNNSS.tmp"), in the definition directory
    void (*quit_to_front)() = nullptr;   // leaves to the front end; never returns in a designer
    // Set while an import runs: fills the canvas with page n of the old
    // layout in place of the layout text file (1, or 0 after a message).
    int (*load_text)(int page) = nullptr;
    // Set by load_canvas, resize_pages and fit_areas: what the page work file holds.
    report_areas laid{};
};
