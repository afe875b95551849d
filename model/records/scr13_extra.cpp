// The version 1.3 screen extra block codec.
#include "model/records/scr13_extra.h"
#include "model/records/old_text.h"
#include "model/records/record_bytes.h"

using namespace record_bytes;
using namespace old_text;

namespace {

// Cuts an extra block into its field number, value and copy source at fixed offsets; with no
// result to return, judging the field number is left to the caller.
constexpr std::size_t field_at = 0, value_at = 2, copy_table_at = 78, copy_elem_at = 88;

}

void decode(std::span<const std::uint8_t, scr13_reclen> b, scr13_extra &x)
{
    x.field = get_i16(b, field_at);
    x.value = bounded(b, value_at, 76);
    x.copy_table = base_name(bounded(b, copy_table_at, 10));
    x.copy_elem = bounded(b, copy_elem_at, 10);
}
