// The 92-byte records of a menu definition file: the header (record 0) and the
// prompt records (records 1 on, the date and time fields last).
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace menugen {

inline constexpr int mnu_reclen = 92;
using mnu_bytes = std::array<std::uint8_t, mnu_reclen>;

struct mnu_header {
    std::int16_t count = 1;      // records before the date/time pair (prompts + 1)
    std::string help_file;       // base name of the help file
    std::string project;         // not empty: password access
    std::int16_t style = 0;      // index into "APSDN"
    std::string next_program;
    std::string text_name;       // base name of the ".mxt" file
    std::string designed_by;
};

struct mnu_prompt {
    std::string name;            // sub-menu, program or command; a date field's name
    std::string text;            // prompt text; a date field's edit mask
    std::string action;
    std::uint8_t screen = 1, row = 1, col = 1;
    std::int16_t attr = 1;
    char submenu = 'N', command = 'N';
    std::int16_t sub_row = 0, sub_col = 0;
    std::int16_t word72 = 0, word74 = 0;
    std::int16_t order = 0;
    std::uint16_t flags = 0;
};

// A date/time record whose field is shown on the main menu's screens.
inline constexpr std::uint16_t show_datefld = 0x200;

// Texts are read up to their first NUL; trailing blanks of the name fields are
// dropped, since those name files and identifiers.
mnu_header decode_header(const mnu_bytes &b);
mnu_bytes encode_header(const mnu_header &h);
mnu_prompt decode_prompt(const mnu_bytes &b);
mnu_bytes encode_prompt(const mnu_prompt &p);

}
