// The placement codec.
#include "model/records/placement.h"
#include "model/records/record_bytes.h"

using namespace record_bytes;

// Stores a placement in 12 bytes, for the element itself and inside each extra line, so a layout
// change here shifts both. The work bytes 7 to 10 are carried along unchanged.
void encode(const placement &p, std::span<std::uint8_t, placement_size> b)
{
    b[0] = p.page;
    b[1] = p.prompt_row;
    b[2] = p.prompt_col;
    b[3] = p.prompt_attr;
    b[4] = p.field_row;
    b[5] = p.field_col;
    b[6] = p.field_attr;
    put_raw(b, 7, p.work);
    b[11] = static_cast<std::uint8_t>(p.area);
}

void decode(std::span<const std::uint8_t, placement_size> b, placement &p)
{
    p.page = b[0];
    p.prompt_row = b[1];
    p.prompt_col = b[2];
    p.prompt_attr = b[3];
    p.field_row = b[4];
    p.field_col = b[5];
    p.field_attr = b[6];
    get_raw(b, 7, p.work);
    // The cast restores the sign that marks hidden lines and conditions: a stored 255 becomes -1.
    p.area = static_cast<std::int8_t>(b[11]);
}
