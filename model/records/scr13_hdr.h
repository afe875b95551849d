// scr13_hdr: record 0 of a version 1.3 screen definition file ("%s.scr",
// 272-byte records), as the screen designer's File Import reads it. The old
// files are only read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

inline constexpr std::size_t scr13_reclen = 272;
inline constexpr int scr13_version = 13;
// The old screen text: one record per plane of 23 rows x 80 columns.
inline constexpr int scr13_rows = 23;
inline constexpr int scr13_cols = 80;
inline constexpr std::size_t scr13_plane = static_cast<std::size_t>(scr13_rows) * scr13_cols;
// A screen number is one byte of an element's placement.
inline constexpr int scr13_max_screens = 255;

struct scr13_hdr {
    int version = 0;          // a stored 0 reads as 20
    std::string table;        // a plain base name
    int screens = 1;          // 1 to scr13_max_screens
    std::string help_file;
    std::string menu_letters; // 'A' Add, 'C' Change, 'D' Delete, 'I' Inquire
    std::string next_prog;
    int records = 0;          // as stored; the import bounds it
    int menu_row = 1;         // 1 to 22
};

// Fills h from the bytes; the name of the first value no import can use
// (nullptr when every one is usable). The version is left to the caller.
const char *decode(std::span<const std::uint8_t, scr13_reclen> b, scr13_hdr &h);
