// The table file through the file table.
#include "designer/dictionary/table_file.h"
#include "wexlo.h"

#include <array>
#include <cstring>

namespace designer {

// Cuts after the last slash or backslash, so "sub\cust" gives "cust" and "sub/" gives an empty
// string; null also gives an empty string.
std::string base_name(const char *name)
{
    std::string s = name != nullptr ? name : "";
    const auto cut = s.find_last_of("/\\");
    if (cut != std::string::npos) s.erase(0, cut + 1);
    return s;
}

int open_tbl(const char *table, int *handle)
{
    if (table == nullptr || table[0] == '\0') return 0;
    const std::string name = base_name(table) + ".tbl";
    *handle = openf(dir_path(name.c_str(), 0), 1, static_cast<int>(tblrec_size), nullptr);
    return 1;
}

// Accepts a negative handle, and its result lets the caller close and reset its variable in one
// statement.
int close_tbl(int handle)
{
    if (handle >= 0) closef(handle);
    return -1;
}

tbl_head read_tbl_head(int handle)
{
    std::array<std::uint8_t, tblrec_size> b{};
    get_rec(handle, 0, b.data());
    return decode_tbl_head(b);
}

// n counts from 1 for elements, because record 0 is the table's head.
tblrec read_tblrec(int handle, int n)
{
    std::array<std::uint8_t, tblrec_size> b{};
    get_rec(handle, n, b.data());
    tblrec r{};
    decode(b, r);
    return r;
}

}
