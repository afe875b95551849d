// eltrec: a record of the element dictionary (".elt"), 138 bytes, keyed on
// elementid; read through the database layer.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace designer {

inline constexpr std::size_t eltrec_size = 138;

struct eltrec {
    std::array<char, 11> elename;
    std::array<char, 31> eledesc;
    char eletype;
    std::array<char, 4> elelength;
    std::array<char, 81> elemask;
    char elehelp;
    std::array<char, 3> eletext;
    std::int32_t elementid;
    char eledelete;
};

void encode(const eltrec &r, std::span<std::uint8_t, eltrec_size> b);
void decode(std::span<const std::uint8_t, eltrec_size> b, eltrec &r);

}
