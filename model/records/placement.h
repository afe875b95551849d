// placement: where an element shows (page or screen, prompt and field cells and
// attributes, area); 12 bytes inside an element record and inside each extra line.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t placement_size = 12;

// Report areas held in the area byte; a menu item and a condition item have
// their own values.
enum report_area : std::int8_t {
    area_page_header = 0,
    area_data = 1,
    area_page_footer = 2,
    area_group_header = 3,
    area_group_footer = 4,
    area_banner = 5,
    area_summary = 6,
    area_menu_item = 7,
    area_condition = -1,   // stored as 255
};

struct placement {
    std::uint8_t page;          // report page or screen number, from 1
    std::uint8_t prompt_row;
    std::uint8_t prompt_col;
    std::uint8_t prompt_attr;   // logical attribute
    std::uint8_t field_row;
    std::uint8_t field_col;
    std::uint8_t field_attr;
    std::array<std::uint8_t, 4> work;   // the painter's; the first two are cleared on save
    std::int8_t area;           // in an extra line, negative: the line is not displayed

    bool operator==(const placement &) const = default;
};

void encode(const placement &p, std::span<std::uint8_t, placement_size> b);
void decode(std::span<const std::uint8_t, placement_size> b, placement &p);
