// The version 1.3 batch header codec.
#include "model/records/upd13_hdr.h"
#include "model/records/old_text.h"
#include "model/records/record_bytes.h"

using namespace record_bytes;
using namespace old_text;

namespace {

// Offsets in record 0.
constexpr std::size_t version_at = 0, tables_at = 4, names_at = 6, name_len = 10, letters_at = 86,
                      records_at = 184, help_at = 186, next_at = 196;

}

const char *decode(std::span<const std::uint8_t, upd13_reclen> b, upd13_hdr &h)
{
    h.version = get_i16(b, version_at);
    if (h.version == 0) h.version = upd13_version;
    const int tables = get_i16(b, tables_at);
    h.records = get_i16(b, records_at);
    h.help_file = base_name(bounded(b, help_at, 10));
    h.next_prog = base_name(bounded(b, next_at, 10));
    // A count past the names' room would read the letters as names.
    if (tables < 1 || tables > upd13_max_tables) return "number of tables";
    // Set only once the count is in range, so a refused count leaves h.tables as it was.
    h.tables = tables;
    for (int i = 0; i < tables; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Name n starts at 6 + 10 * n: the eighth ends at byte 85, right before the link letters
        // at 86, which run in the same order.
        h.table[n] = base_name(bounded(b, names_at + n * name_len, name_len));
        h.letter[n] = static_cast<char>(b[letters_at + n]);
    }
    // Only the driving table must have a name; an empty name further on is passed to the caller as
    // it is.
    if (h.table[0].empty()) return "table name";
    return nullptr;
}
