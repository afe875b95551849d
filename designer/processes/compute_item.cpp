/*
 * Builds the element record that represents a compute: fill_compute_item sets table, name, prompt,
 * type and mask, and on request gives both total lines the same default placement through
 * fill_total_line. Fields not assigned here keep what the caller's record held.
 */
#include "designer/processes/compute_item.h"
#include "model/records/text_field.h"

#include <cstring>

namespace designer {

namespace {

void fill_total_line(extra_line &x, const char *description)
{
    set_text(x.description, description);
    x.place.page = 1;
    x.place.prompt_row = 1;
    x.place.prompt_col = 1;
    x.place.prompt_attr = 1;
    x.place.field_row = 1;
    // Leaves one blank after the description: "Sub Total" has 9 characters from column 1, so the
    // field starts at 11.
    x.place.field_col = static_cast<std::uint8_t>(std::strlen(description) + 2);
    x.place.field_attr = 1;
    x.place.area = 1;
}

}

void fill_compute_item(elemrec &e, std::string_view name, char result_type, bool total_lines)
{
    set_text(e.table, "comp");
    set_text(e.name, name);
    set_text(e.prompt, name);
    e.pflags = 0;
    e.place.area = 1;
    if (result_type == 'N') {
        e.type = 'N';
        set_text(e.mask, "Z,ZZ9.99-");
    } else {
        e.type = 'Y';
        set_text(e.mask, "YYYY/MM/DD HH:NN");
    }
    if (!total_lines) return;
    fill_total_line(e.sub_total, "Sub Total");
    fill_total_line(e.grand_total, "Grand Total");
}

void null_hook(int, void *) {}

}
