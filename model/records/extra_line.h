// extra_line: a line an element adds to the layout (start and end of its range,
// its sub total, its grand total): a description and where it shows; 44 bytes.
#pragma once
#include "model/records/placement.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

inline constexpr std::size_t extra_line_size = 44;

struct extra_line {
    std::array<char, 31> description;   // 30 characters
    placement place;
    std::uint8_t spare;

    bool operator==(const extra_line &) const = default;
};

void encode(const extra_line &x, std::span<std::uint8_t, extra_line_size> b);
void decode(std::span<const std::uint8_t, extra_line_size> b, extra_line &x);

// The descriptions of an element's four lines, in record order.
inline constexpr std::array<std::string_view, 4> extra_line_names = {
    "Start Range Selection", "End Range Selection", "Sub Total", "Grand Total"};

// A line from the template every new element's lines start from: page 1, the
// prompt at row 1, column 1, the field just after the description, attributes 1,
// in the data area.
extra_line new_extra_line(std::string_view description);

// Whether a line shows and where: a shown line holds its area (0-6) in the
// area byte; a hidden one holds the area negated, and a hidden line of the
// page header (area 0, which negating would leave shown) holds
// hidden_page_header. Any negative byte reads as hidden.
inline constexpr std::int8_t hidden_page_header = -128;
bool line_shown(const extra_line &x);
int line_area(const extra_line &x);   // the area it shows in, or would when shown
void show_line(extra_line &x, bool shown);
