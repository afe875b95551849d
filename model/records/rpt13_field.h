// rpt13_field: records 1 onward of a version 1.3 report definition file, one
// placed field each (236 bytes).
#pragma once
#include "model/records/rpt13_hdr.h"

#include <string>

struct rpt13_field {
    std::string table;      // the driving table or a linked one, a plain base name
    std::string element;    // the element's name, or the start of the names it stands for
    std::string mask;       // up to 30 characters
    bool dyn_range = false; // process code '3'
    bool sub_total = false;
    bool form_feed = false;
    int group = 0;          // group footer on break, 1-9; 0 none
    bool grand_total = false;
    int row = 0;            // on the old page, from 1
    int col = 0;
};

// Fills f from the bytes; the name of the first unusable value, or nullptr.
const char *decode(std::span<const std::uint8_t, rpt13_reclen> b, rpt13_field &f);

// 1 when c occurs in the text before its end or before a '0' character.
int char_in_set(char c, const char *text);
