// An imported field's x-ref link: a free x-ref slot, its list built from the
// linked table file.
#pragma once
#include "model/records/elemrec.h"

#include <cstdint>
#include <string>

namespace designer {

// Links e to table through key with the process bit `bit` and the link kind
// `link_kind` of the new list. Without the table or a free slot the element
// keeps no link (after the message); an element already linked keeps its own.
void import_link(elemrec &e, const std::string &table, const std::string &key, std::uint32_t bit,
                 std::int16_t link_kind);

}
