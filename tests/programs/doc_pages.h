// The document printed to the file device, read back as whole pages.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace doc_pages {

struct page {
    std::vector<std::string> lines;   // without their CR LF
    // The text at row and column from 1, n characters (blank past the end).
    std::string at(int row, int col, std::size_t n) const
    {
        std::string line = row >= 1 && row <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(row - 1)] : "";
        line.resize(std::max(line.size(), static_cast<std::size_t>(col - 1) + n), ' ');
        return line.substr(static_cast<std::size_t>(col - 1), n);
    }
    bool has(const std::string &text) const { return row_of(text) > 0; }
    // The row holding text, 0 when none.
    int row_of(const std::string &text) const
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i) + 1;
        return 0;
    }
    std::optional<int> number() const
    {
        // Printer codes before it move it right of column 69.
        const std::string line = at(3, 1, 200);
        const std::size_t at_page = line.find("Page : ");
        int n = 0;
        if (at_page != std::string::npos && at_page >= 68 && std::sscanf(line.c_str() + at_page, "Page : %d", &n) == 1)
            return n;
        return std::nullopt;
    }
};

// The bytes as whole pages of `lines` lines: every line ends CR LF and no
// form feed is sent. After the last line only the codes that switch the
// printer's attributes off may follow.
inline std::vector<page> split(const std::string &b, int lines, const std::string &off_codes = "")
{
    std::vector<page> out;
    EXPECT_EQ(b.find('\f'), std::string::npos);
    std::size_t at = 0;
    std::vector<std::string> all;
    while (at < b.size()) {
        const std::size_t end = b.find("\r\n", at);
        if (end == std::string::npos) {
            EXPECT_EQ(b.substr(at), off_codes) << "a line without CR LF at byte " << at;
            break;
        }
        const std::string line = b.substr(at, end - at);
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a bare LF in " << line;
        all.push_back(line);
        at = end + 2;
    }
    EXPECT_EQ(all.size() % static_cast<std::size_t>(lines), 0u) << all.size() << " lines";
    for (std::size_t i = 0; i + static_cast<std::size_t>(lines) <= all.size(); i += static_cast<std::size_t>(lines))
        out.push_back(page{{all.begin() + static_cast<std::ptrdiff_t>(i), all.begin() + static_cast<std::ptrdiff_t>(i) + lines}});
    return out;
}

// Every page after the cover takes the next number; a page with a heading
// shows its own.
inline void expect_numbered(const std::vector<page> &ps)
{
    ASSERT_FALSE(ps.empty());
    EXPECT_FALSE(ps[0].number().has_value());
    for (std::size_t k = 1; k < ps.size(); ++k)
        if (auto n = ps[k].number()) {
            EXPECT_EQ(*n, static_cast<int>(k)) << "page " << k;
        }
}

inline const page *find_page(const std::vector<page> &ps, const std::string &text, const std::string &also = "")
{
    for (const auto &p : ps)
        if (p.has(text) && (also.empty() || p.has(also))) return &p;
    return nullptr;
}

// The text a page shows at row and column.
inline void expect_text(const page &p, int row, int col, const std::string &text)
{
    EXPECT_EQ(p.at(row, col, text.size()), text) << "row " << row << ", column " << col;
}

}
