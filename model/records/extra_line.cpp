// The extra line codec and the template of a new line.
#include "model/records/extra_line.h"
#include "model/records/record_bytes.h"
#include "model/records/text_field.h"

using namespace record_bytes;

// Stores an extra line as 31 description bytes, a 12-byte placement and a spare byte, and builds
// and hides such lines. Visibility has no flag of its own: it is the sign of the area byte, which
// line_shown, line_area and show_line interpret together.
void encode(const extra_line &x, std::span<std::uint8_t, extra_line_size> b)
{
    put_raw(b, 0, x.description);
    encode(x.place, b.subspan<31, placement_size>());
    b[43] = x.spare;
}

void decode(std::span<const std::uint8_t, extra_line_size> b, extra_line &x)
{
    get_raw(b, 0, x.description);
    decode(b.subspan<31, placement_size>(), x.place);
    x.spare = b[43];
}

extra_line new_extra_line(std::string_view description)
{
    extra_line x{};
    set_text(x.description, description);
    auto length = text(x.description).size();
    x.place.page = 1;
    x.place.prompt_row = 1;
    x.place.prompt_col = 1;
    x.place.prompt_attr = 1;
    x.place.field_row = 1;
    // Leaves one blank column after the prompt: "Sub Total" fills columns 1 to 9, so the field
    // starts at 11.
    x.place.field_col = static_cast<std::uint8_t>(length + 2);
    x.place.field_attr = 1;
    x.place.area = area_data;
    return x;
}

bool line_shown(const extra_line &x) { return x.place.area >= 0; }

int line_area(const extra_line &x)
{
    const int a = x.place.area;
    if (a >= 0) return a;
    return a == hidden_page_header ? area_page_header : -a;
}

void show_line(extra_line &x, bool shown)
{
    // Taking the area first makes repeated calls harmless: hiding area 4 stores -4, hiding again
    // keeps -4, and showing restores 4.
    const int a = line_area(x);
    if (shown)
        x.place.area = static_cast<std::int8_t>(a);
    else
        x.place.area = a == area_page_header ? hidden_page_header : static_cast<std::int8_t>(-a);
}
