// What the fuzz targets share: the library's last-resort exit turned into an
// exception (a broken file may end the program; the target then goes on with
// the next input), the headless screen the dialogs draw on, and a directory
// of its own for the readers that take files.
#pragma once
#include "tests/support/temp_dir.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Thrown where the library would have ended the program with fatal().
struct fatal_exit {};

// The input as text.
inline std::string_view as_text(const std::uint8_t *data, std::size_t size)
{
    return {reinterpret_cast<const char *>(data), size};
}

// Starts the window system on the headless backend once; every wait for a
// key that finds none left gets the keys of answer, which must end with Esc,
// so that message boxes, questions and viewers go by.
void start_screen(std::string_view answer = "<Esc>");

// The target's own directory, made once and removed at exit. The process
// stays where it was started: libFuzzer's paths are relative to it.
const temp_dir &work_dir();

// Cuts the input into parts at a line "--part--"; parts missing at the end are empty.
std::string take_part(std::string_view &rest);

// A check that failed: the input shows a fault.
[[noreturn]] void fault(const char *what);

}

#include <algorithm>
#include <array>
#include <span>

namespace fuzz {

// The first N bytes of the input as a stored record, zero-filled when shorter.
template <std::size_t N>
std::array<std::uint8_t, N> record_of(const std::uint8_t *data, std::size_t size)
{
    std::array<std::uint8_t, N> b{};
    std::copy_n(data, std::min(size, N), b.begin());
    return b;
}

// decode(encode(x)) == x for every x a file can give: records keep unused bytes
// only in part, so the values go round rather than the bytes. Encodings are
// compared, which works for records without ==, since every codec writes each
// field it reads.
template <typename Rec, std::size_t N>
void check_round_trip(const std::array<std::uint8_t, N> &bytes)
{
    Rec x{};
    decode(std::span<const std::uint8_t, N>(bytes), x);
    std::array<std::uint8_t, N> once{}, twice{};
    encode(x, std::span<std::uint8_t, N>(once));
    Rec y{};
    decode(std::span<const std::uint8_t, N>(once), y);
    encode(y, std::span<std::uint8_t, N>(twice));
    if (once != twice) fault("record changes on the way round");
}

}

namespace fuzz {

// The environment's eight directories all set to the target's own, so that
// definitions, tables and dictionaries are looked for there.
void use_work_dir_everywhere();

}
