// page_file: the bytes of the page work file and of the layout text file
// (which holds the same bytes, plain or packed). Every record is one plane of
// rows x width bytes:
//
//   record n          at byte n x rows x width
//   record 2k         characters plane of page k
//   record 2k + 1     attributes plane of page k
//
// A report layout has four pages (0 page header, data area and page footer;
// 1 group header and footer; 2 banner; 3 summary) and, right after record 7,
// the input screen image: (screen rows - 1) x screen columns characters, then
// as many attributes. A screen layout has one page per screen and no image.
// Offsets are 32-bit: the image of a 66 x 132 report starts at byte 69696.
#pragma once
#include <cstdint>

namespace page_file {

inline constexpr int report_pages = 4;

constexpr int chars_record(int page) { return 2 * page; }
constexpr int attrs_record(int page) { return 2 * page + 1; }

constexpr std::int32_t record_pos(int record, std::int32_t plane_size) { return record * plane_size; }

constexpr std::int32_t plane_of(int rows, int width) { return static_cast<std::int32_t>(rows) * width; }

// Byte offset of the input screen image: right after the four report pages.
constexpr std::int32_t image_pos(int rows, int width) { return 2 * report_pages * plane_of(rows, width); }

// Characters then attributes of the image, one block.
constexpr std::int32_t image_len(int screen_rows, int screen_cols) { return 2 * plane_of(screen_rows - 1, screen_cols); }

// The least length of a whole file: a report's pages and image, or the
// screens of a screen layout.
constexpr std::int32_t report_size(int rows, int width, int screen_rows, int screen_cols)
{
    return image_pos(rows, width) + image_len(screen_rows, screen_cols);
}
constexpr std::int32_t screens_size(int screens, int rows, int width) { return 2 * screens * plane_of(rows, width); }

}
