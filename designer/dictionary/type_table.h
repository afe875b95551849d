// The element types of the data dictionary: each type letter's class, unit
// size and default display mask; the same in all three designers.
#pragma once

namespace designer {

struct type_ent {
    char type;              // the dictionary's type letter
    char type_class;        // 'A' alphanumeric, 'N' numeric, 'D' date
    const char *size;       // unit size text
    const char *mask;       // default display mask
};

char type_class(char letter);        // 'A' for a letter not in the table
const char *type_mask(char letter);  // null for a letter not in the table
const char *type_size(char letter);  // "1" for a letter not in the table
// 0 for an empty text, 1 when it begins with a type letter; otherwise the
// message "Invalid Type Specification" and 0.
int check_type(const char *text);

}
