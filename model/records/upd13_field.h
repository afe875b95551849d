// upd13_field: records 1 to n - 1 of a version 1.3 batch definition file
// (224 bytes), one field each with its copy and default processes.
#pragma once
#include "model/records/upd13_hdr.h"

#include <string>

struct upd13_field {
    std::string table;        // the driving table or a linked table
    std::string element;
    std::string codes;        // up to 3 process codes: '3' copy, '4' default value
    std::string copy_table;   // "comp": a compute
    std::string copy_elem;
    std::string value;        // the default value, up to 30 characters

    bool has(char code) const { return codes.find(code) != std::string::npos; }
};

// Fills f from the bytes; the name of the first unusable value, or nullptr.
const char *decode(std::span<const std::uint8_t, upd13_reclen> b, upd13_field &f);
