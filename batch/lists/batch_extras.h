// The extras a batch can show on its display screen: no page number.
#pragma once
#include "model/kind/designer_kind.h"

namespace batch {

inline constexpr extra_kind extras[] = {{"Date", "MM-DD-YY", 'Y'}, {"Time", "HH:NN", 'Y'}};

}
