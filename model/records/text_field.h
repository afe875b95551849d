// Text fields of the definition records: fixed char arrays holding a text that
// ends at its first NUL, or at the end of the array when it has none.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The text of a field; never reads past the field's width.
template <std::size_t N>
std::string_view text(const std::array<char, N> &field)
{
    auto end = std::find(field.begin(), field.end(), '\0');
    return {field.data(), static_cast<std::size_t>(end - field.begin())};
}

// Puts a text into a field: a text longer than N - 1 characters is cut so that
// its terminator fits; the rest of the field is cleared.
template <std::size_t N>
void set_text(std::array<char, N> &field, std::string_view s)
{
    static_assert(N > 0);
    auto n = std::min(s.size(), N - 1);
    std::copy_n(s.begin(), n, field.begin());
    std::fill(field.begin() + n, field.end(), '\0');
}
