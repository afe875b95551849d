// Reading "prtcap" from its bytes: entry names, one entry's capabilities and
// the value escapes. No I/O here; the loader finds and reads the file.
#pragma once
#include "runtime/print/cap_slots.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace print {

// One value per slot; nothing where the capability is absent.
using cap_table = std::array<std::optional<std::string>, cap::count>;

// 66 lines, 80 columns, CR 13 and LF 10; nothing else.
cap_table default_caps();

// The bytes a value stands for: \E escape, \S blank, \b \f \n \r \t, a
// backslash and one to three octal digits that byte, a backslash and any other
// character that character.
std::string cap_escape(std::string_view value);

// NUM_LINES and NUM_COLS: the decimal number at the start of the value, as the
// C library's atoi reads it, kept to its low byte.
unsigned char cap_number(std::string_view value);

struct entry_result {
    enum class status { loaded, missing, unexpected_eof };
    status result = status::missing;
    cap_table caps{};
    std::vector<std::string> warnings;   // each a whole line for the error stream
};

// The entry "BEGIN(name)" of file read over caps: every keyword it sets
// replaces the slot's value.
entry_result read_entry(std::string_view file, std::string_view name, cap_table caps);

// The names of the entries, in file order, at most limit of them.
std::vector<std::string> entry_names(std::string_view file, std::size_t limit);

}
