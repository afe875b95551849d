// pargs: the screen designer's validation values, held in bytes 274 to 467 of
// an element record where the report designer keeps its extra lines.
#pragma once
#include "model/records/elemrec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t pargs_at = 274;
inline constexpr std::size_t pargs_size = 194;   // up to the popup box at 468

struct pargs {
    std::array<char, 81> values;          // pick list or space-select texts, comma separated
    std::array<char, 31> default_value;   // Set Default, or the Auto Increment start
    std::array<char, 11> popup;           // popup screen: another screen definition
    std::array<std::uint8_t, 11> spare;   // kept as read
    std::array<char, 30> range_high;
    std::array<char, 30> range_low;

    bool operator==(const pargs &) const = default;
};

void encode(const pargs &p, std::span<std::uint8_t, pargs_size> b);
void decode(std::span<const std::uint8_t, pargs_size> b, pargs &p);

// The values of an element, and the element with new values: only its bytes
// 274 to 467 change.
pargs get_pargs(const elemrec &e);
void put_pargs(elemrec &e, const pargs &p);
