// Laying a page pair's rows out again for another size or other areas. A page
// pair is the characters plane and the attributes plane of one page, one
// after the other, each rows x width bytes. Rows are cut at a narrower width
// and padded at a wider one; every cell that gets no old row is blank (a
// space in the given attribute).
#pragma once
#include "designer/layout/layout_def.h"

#include <cstdint>
#include <span>

// Rows 1 .. min(old rows, new rows) kept in place: the group page, the banner
// and the summary.
void relay_page(std::span<const std::uint8_t> from, const report_areas &was, std::span<std::uint8_t> to,
                const report_areas &now, std::uint8_t attr);

// Page 0: the page header from row 1, the data area right after it and the
// page footer right after that, each keeping its first rows. The footer
// therefore follows the data area wherever it ends; the rows below it (the
// group areas' share of the length) are blank.
void relay_page0(std::span<const std::uint8_t> from, const report_areas &was, std::span<std::uint8_t> to,
                 const report_areas &now, std::uint8_t attr);

// Page 1: the group header from row 1 and the group footer right after it,
// each keeping its first rows; the rows after the footer are blank.
void relay_group_page(std::span<const std::uint8_t> from, const report_areas &was, std::span<std::uint8_t> to,
                      const report_areas &now, std::uint8_t attr);
