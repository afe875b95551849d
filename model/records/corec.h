// A record of the computes file: record 0 holds the next free record number;
// every other record is a condition or compute header or one of its tokens.
#pragma once

#include <array>
#include <cstdint>
#include <span>

inline constexpr std::size_t corec_size = 194;

namespace co_kind {
inline constexpr int cond_header = 0, cond_token = 1, comp_header = 2, comp_token = 3;
}

struct corec {
    std::int16_t kind;
    std::int16_t tokens;
    std::array<char, 11> table;
    std::array<char, 31> name;
    std::uint8_t type;                 // header: 'c', 'N' or 'D'; token: its kind
    std::array<char, 33> text;         // compute mask, or token text
    std::array<char, 11> xref_name;
    std::array<char, 16> link_name;
    std::array<char, 41> table_part;   // token: before the '.'; compute: the prompt from byte 118
    std::int16_t occurrence;
    std::int16_t index;
    std::array<std::int16_t, 7> place;
    std::int16_t order;
    std::int16_t subtype;
    std::int16_t place11;
    std::uint32_t pflags;
    std::array<char, 12> field_part;
    std::int32_t ident;
    std::int16_t list_no;
};

void encode(const corec &r, std::span<std::uint8_t, corec_size> b);
void decode(std::span<const std::uint8_t, corec_size> b, corec &r);
