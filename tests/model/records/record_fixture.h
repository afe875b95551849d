// Stored records built byte by byte, as a file holds them, and compared with
// the offsets that differ named.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

namespace record_fixture {

using record = std::array<std::uint8_t, 480>;

inline void put(record &b, std::size_t at, std::initializer_list<std::uint8_t> bytes)
{
    for (auto v : bytes) b.at(at++) = v;
}

// The characters of s; the terminator is written only when asked for.
inline void put_chars(record &b, std::size_t at, const std::string &s, bool nul = true)
{
    for (char c : s) b.at(at++) = static_cast<std::uint8_t>(c);
    if (nul) b.at(at) = 0;
}

inline record random_record(std::mt19937 &rng)
{
    record b;
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto &v : b) v = static_cast<std::uint8_t>(byte(rng));
    return b;
}

inline ::testing::AssertionResult same_bytes(const record &got, const record &want)
{
    std::string diff;
    int shown = 0;
    for (std::size_t n = 0; n < got.size(); ++n) {
        if (got[n] == want[n]) continue;
        if (shown++ < 16)
            diff += " @" + std::to_string(n) + ": " + std::to_string(got[n]) + " not " +
                    std::to_string(want[n]);
    }
    if (shown == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shown << " bytes differ:" << diff;
}

}
