// The bytes of a packed layout text file: a four-byte mark, then one
// (value, count) pair per run.
#pragma once
#include <array>
#include <cstddef>

namespace rle {

inline constexpr std::array<unsigned char, 4> mark = {'R', 'L', 'E', 0};
inline constexpr int mark_len = 4;
inline constexpr int pair_len = 2;
inline constexpr int max_run = 255;

// All four bytes decide: a plain layout whose first cells read "RLE" is still
// plain unless a 0 byte follows.
inline bool is_packed(const unsigned char *head, long size)
{
    if (size < mark_len) return false;
    for (int i = 0; i < mark_len; ++i)
        if (head[i] != mark[static_cast<std::size_t>(i)]) return false;
    return true;
}

// rle_pair: value at offset 0, count (1..255) at offset 1.
struct rle_pair {
    unsigned char value;
    int count;
};

inline std::array<unsigned char, pair_len> put_pair(const rle_pair &p)
{
    return {p.value, static_cast<unsigned char>(p.count)};
}

inline rle_pair get_pair(const unsigned char *b)
{
    return {b[0], b[1]};
}

}
