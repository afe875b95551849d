// scr13_field: records 1 to n - 1 of a version 1.3 screen definition file,
// one field of the table template each (272 bytes), with the display entries
// of a linked table's fields shown beside it.
#pragma once
#include "model/records/scr13_hdr.h"

#include <array>
#include <string>

// One linked-table field shown on the screen.
struct scr13_xref {
    int tpl_record = 0;      // in the linked table's template; 0: no entry
    bool below = false;      // the data on the row below the prompt
    int prompt_attr = 1;
    int field_attr = 1;
    char prompt_source = 0;  // '1' none, '2' the template's prompt, else its element name
    int field_col = 1;
    int prompt_row = 1;
    int prompt_col = 1;
    std::string mask;        // up to 20 characters
};

inline constexpr int scr13_xref_count = 5;

struct scr13_field {
    bool selected = false;
    bool no_prompt = false;
    std::string prompt;      // up to 30 characters
    std::string mask;        // up to 20 characters
    std::string codes;       // up to 4 process codes, ended by '0' or NUL
    std::string low, high;   // range values, up to 14 characters
    std::array<scr13_xref, scr13_xref_count> xref{};
    std::string popup;       // popup screen name; empty: none
    int popup_row = 0;
    int popup_col = 0;
    int prompt_row = 1;
    int prompt_col = 1;
    int screen = 1;
    int prompt_attr = 1;
    int field_attr = 1;
    bool below = false;      // the data on the row below the prompt
    int field_col = 1;
    bool protect = false;
    int order = 0;

    bool has(char code) const { return codes.find(code) != std::string::npos; }
};

// Fills f from the bytes; the name of the first unusable value, or nullptr.
const char *decode(std::span<const std::uint8_t, scr13_reclen> b, scr13_field &f);
