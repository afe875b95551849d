// rpt13_hdr: record 0 of a version 1.3 report definition file ("%s.rpt",
// 236-byte records), as File Import reads it. The old files are only read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

inline constexpr std::size_t rpt13_reclen = 236;
inline constexpr std::int16_t rpt13_version = 13;
// The old page: the layout text file's record is rows x columns characters.
inline constexpr int rpt13_rows = 66;
inline constexpr int rpt13_cols = 80;

struct rpt13_hdr {
    int version = 0;        // a stored 0 reads as 13
    std::string table;      // driving table, a plain base name
    int records = 0;        // as stored, the header included; the file's length bounds it
    std::string help_file;
    std::string next_prog;
    int width = 0;          // 0 when the text is no width the header takes
    int length = 0;         // 0 likewise
    int page_header = 0;    // lines
    int labels = 0;         // kept only above 1
};

// Fills h from the bytes; the name of the first value no import can use
// (nullptr when every one is usable). The version is left to the caller.
const char *decode(std::span<const std::uint8_t, rpt13_reclen> b, rpt13_hdr &h);
