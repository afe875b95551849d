/*
 * Maps a dictionary type letter to its class, unit size and default mask through one fixed table.
 * The lookups share find_type and differ only in what they give for an unknown letter, while
 * check_type also reports it. Letters are compared exactly, so a lower-case letter is unknown.
 */
#include "designer/dictionary/type_table.h"
#include "wexlo.h"

#include <array>
#include <string>

namespace designer {

namespace {

const std::string x80(80, 'x');
const std::string a80(80, 'a');

// The rows keep pointers into x80 and a80, so those strings must exist before the first call
// builds the table and must never change.
const std::array<type_ent, 13> &type_tab()
{
    static const std::array<type_ent, 13> tab{{
        {'A', 'A', "1", x80.c_str()},
        {'B', 'N', "8", "999999999999999999"},
        {'C', 'A', "1", a80.c_str()},
        {'D', 'N', "8", "z,zzz,zz9.99"},
        {'E', 'A', "1K", x80.c_str()},
        {'I', 'N', "2", "z9"},
        {'L', 'N', "4", "zz,zz9"},
        {'M', 'N', "8", "$,$$$,$$9.99-"},
        {'N', 'N', "8", "z,zzz,zz9.99"},
        {'P', 'A', "1", x80.c_str()},
        {'R', 'N', "4", "z,zz9.99"},
        {'T', 'D', "6", "MM-DD-YY"},
        {'Y', 'D', "4", "MM-DD-YY"},
    }};
    return tab;
}

const type_ent *find_type(char letter)
{
    for (const type_ent &t : type_tab())
        if (t.type == letter) return &t;
    return nullptr;
}

}

char type_class(char letter)
{
    const type_ent *t = find_type(letter);
    return t != nullptr ? t->type_class : 'A';
}

const char *type_mask(char letter)
{
    const type_ent *t = find_type(letter);
    return t != nullptr ? t->mask : nullptr;
}

const char *type_size(char letter)
{
    const type_ent *t = find_type(letter);
    return t != nullptr ? t->size : "1";
}

// Only the first character is tested; whatever follows it is accepted.
int check_type(const char *text)
{
    if (text == nullptr || text[0] == '\0') return 0;
    if (find_type(text[0]) != nullptr) return 1;
    errmsg("Invalid Type Specification");
    return 0;
}

}
