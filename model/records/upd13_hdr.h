// upd13_hdr: record 0 of a version 1.3 batch definition file ("%s.upd",
// 224-byte records), as the batch designer's File Import reads it: the tables
// of the batch with their link letters. The old files are only read.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

inline constexpr std::size_t upd13_reclen = 224;
inline constexpr int upd13_version = 13;
// The names fill the record up to the link letters: no more fit.
inline constexpr int upd13_max_tables = 8;

struct upd13_hdr {
    int version = 0;                 // a stored 0 reads as 13
    int tables = 0;                  // 1 to upd13_max_tables
    std::array<std::string, upd13_max_tables> table{};   // plain base names, the driving table first
    std::array<char, upd13_max_tables> letter{};         // 'A' append, 'O' output, 'R' input, else update
    int records = 0;                 // as stored; the import bounds it
    std::string help_file;
    std::string next_prog;
};

// Fills h from the bytes; the name of the first value no import can use
// (nullptr when every one is usable). The version is left to the caller.
const char *decode(std::span<const std::uint8_t, upd13_reclen> b, upd13_hdr &h);
