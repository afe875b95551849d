// scr13_extra: an extra block of a version 1.3 screen definition file (272
// bytes after the field records), one for each field with a copy, default
// or auto increment code, in field order.
#pragma once
#include "model/records/scr13_hdr.h"

#include <string>

struct scr13_extra {
    int field = 0;             // the record number of the field it belongs to
    std::string value;         // default or start value, up to 76 characters
    std::string copy_table;    // copy source, a plain base name
    std::string copy_elem;
};

void decode(std::span<const std::uint8_t, scr13_reclen> b, scr13_extra &x);
