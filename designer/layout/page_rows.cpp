/*
 * Builds a new page pair by first blanking it whole, then copying blocks of old rows over the
 * blanks. The three functions differ only in how they pair old and new starting rows; the relayer
 * they share does the bounds checks and the cutting to width.
 */
#include "designer/layout/page_rows.h"

#include <algorithm>
#include <cstring>

namespace {

struct pair_view {
    std::size_t rows, width;
    std::size_t plane() const { return rows * width; }
};

pair_view shape_of(const report_areas &a)
{
    // Negative sizes become 0 before the cast, which would otherwise turn them into huge unsigned
    // values.
    return {static_cast<std::size_t>(std::max(a.rows, 0)), static_cast<std::size_t>(std::max(a.width, 0))};
}

class relayer {
public:
    relayer(std::span<const std::uint8_t> from, const report_areas &was, std::span<std::uint8_t> to,
            const report_areas &now, std::uint8_t attr)
        : from_(from), to_(to), src_(shape_of(was)), dst_(shape_of(now))
    {
        // Bytes beyond either pair are never touched, whatever the sizes say.
        if (from_.size() < 2 * src_.plane() || to_.size() < 2 * dst_.plane()) {
            // With both shapes empty, the row test in rows() skips every row, so the later calls
            // do nothing.
            src_ = dst_ = {0, 0};
            return;
        }
        std::memset(to_.data(), ' ', dst_.plane());
        std::memset(to_.data() + dst_.plane(), attr, dst_.plane());
    }

    // n rows from old row src on to new row dst on (rows from 1).
    void rows(int src, int dst, int n)
    {
        const std::size_t w = std::min(src_.width, dst_.width);
        for (int k = 0; k < n; ++k) {
            const std::size_t s = static_cast<std::size_t>(src + k - 1), d = static_cast<std::size_t>(dst + k - 1);
            // A row outside either page is skipped on its own; the rest of the block still goes
            // through.
            if (src + k < 1 || dst + k < 1 || s >= src_.rows || d >= dst_.rows) continue;
            for (std::size_t plane = 0; plane < 2; ++plane)
                std::memcpy(to_.data() + plane * dst_.plane() + d * dst_.width,
                            from_.data() + plane * src_.plane() + s * src_.width, w);
        }
    }

private:
    std::span<const std::uint8_t> from_;
    std::span<std::uint8_t> to_;
    pair_view src_, dst_;
};

}

void relay_page(std::span<const std::uint8_t> from, const report_areas &was, std::span<std::uint8_t> to,
                const report_areas &now, std::uint8_t attr)
{
    relayer r(from, was, to, now, attr);
    r.rows(1, 1, std::min(was.rows, now.rows));
}

void relay_page0(std::span<const std::uint8_t> from, const report_areas &was, std::span<std::uint8_t> to,
                 const report_areas &now, std::uint8_t attr)
{
    relayer r(from, was, to, now, attr);
    r.rows(1, 1, std::min(was.page_header, now.page_header));
    // With old header 3 and data 10, new header 2 and data 12, old rows 4 to 13 land on 3 to 12,
    // and the footer moves from row 14 to row 15.
    r.rows(was.page_header + 1, now.page_header + 1, std::min(was.data(), now.data()));
    r.rows(was.page_header + was.data() + 1, now.page_header + now.data() + 1,
           std::min(was.page_footer, now.page_footer));
}

void relay_group_page(std::span<const std::uint8_t> from, const report_areas &was, std::span<std::uint8_t> to,
                      const report_areas &now, std::uint8_t attr)
{
    relayer r(from, was, to, now, attr);
    r.rows(1, 1, std::min(was.group_header, now.group_header));
    r.rows(was.group_header + 1, now.group_header + 1, std::min(was.group_footer, now.group_footer));
}
