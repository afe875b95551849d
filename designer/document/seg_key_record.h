// The table record of a segmented key element.
#pragma once
#include "designer/dictionary/tblrec.h"

#include <optional>

struct elemrec;

namespace designer {

// The record of the open table file whose segments are the element's own
// identifiers, wherever it lies; nothing when the file has none. Only records
// the file holds are read, whatever its count says.
std::optional<tblrec> seg_key_record(int handle, const elemrec &e);

}
