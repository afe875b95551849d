// The combination rules: which processes may join those an element already has.
#pragma once
#include "model/records/elemrec.h"

#include <cstdint>

namespace designer {

// The processes that must not already be set when `bit` (one pflags bit) is added.
std::uint32_t conflict_set(std::uint32_t bit);
// 1 when the process may be added to e; 0 after the message that refuses it.
int combo_ok(const elemrec &e, std::uint32_t bit);

// The answer of change_or_delete.
inline constexpr int answer_delete = 0;
inline constexpr int answer_change = 1;
inline constexpr int answer_leave = 2;   // Esc: the process stays as it was
// For a process already set: the question with Change and Delete; 1 at once
// when it is not set.
int change_or_delete(bool already_set, const char *question);

}
