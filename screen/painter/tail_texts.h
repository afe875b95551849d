// The texts of a screen element's tail as its record holds them: the pick
// or space-select values (bytes 274 to 354, comma-separated) and the name of
// its popup screen (bytes 386 to 396).
#pragma once
#include "model/records/elemrec.h"

#include <string>
#include <vector>

inline constexpr std::size_t max_pick_values = 20;

// The values text, up to its first NUL.
std::string pick_text(const elemrec &e);
// The text split at ","; at most max_pick_values values are kept.
std::vector<std::string> pick_values(const elemrec &e);
// The popup screen's definition name.
std::string popup_screen_name(const elemrec &e);
