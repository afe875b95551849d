// The version 1.3 batch field record codec.
#include "model/records/upd13_field.h"
#include "model/records/old_text.h"

#include <algorithm>

using namespace old_text;

namespace {

// Offsets in a field record; the codes take the three bytes before the copy
// source.
constexpr std::size_t table_at = 0, element_at = 10, codes_at = 22, codes_len = 3, copy_table_at = 25,
                      copy_elem_at = 35, value_at = 48;

}

const char *decode(std::span<const std::uint8_t, upd13_reclen> b, upd13_field &f)
{
    f.table = base_name(bounded(b, table_at, 10));
    f.element = bounded(b, element_at, 10);
    f.element.erase(f.element.find_last_not_of(' ') + 1);
    f.codes = bounded(b, codes_at, codes_len);
    f.codes.erase(std::min(f.codes.find('0'), f.codes.size()));
    f.copy_table = base_name(bounded(b, copy_table_at, 10));
    f.copy_elem = bounded(b, copy_elem_at, 10);
    f.value = bounded(b, value_at, 30);
    if (f.table.empty()) return "table name";
    if (f.element.empty()) return "element name";
    return nullptr;
}
