// The values of an element's pick or space-select list, as its record holds
// them: comma-separated text at bytes 274 to 354.
#pragma once
#include "model/records/elemrec.h"

#include <string>
#include <vector>

inline constexpr std::size_t max_pick_values = 20;

// The values text, up to its first NUL.
std::string pick_text(const elemrec &e);
// The text split at ","; at most max_pick_values values are kept.
std::vector<std::string> pick_values(const elemrec &e);
