// env_rec: the one 2048-byte record of the environment file, and its codec.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace env {

constexpr int env_rec_size = 2048;
constexpr int env_version = 20;
constexpr int dir_count = 8;
constexpr int word_count = 18;
constexpr int word_max = 10;        // characters of a key-label word
constexpr int editor_max = 10;      // characters of the editor name
constexpr int dir_slot = 128;
constexpr int spare_text_max = 12;

using env_bytes = std::array<std::uint8_t, env_rec_size>;

// The record's fields as values: the spare settings are held as the settings
// themselves (the file stores each plus 1); texts never longer than their slot.
struct env_rec {
    std::int16_t version = env_version;
    std::int16_t spare_setting1 = 1;
    std::int16_t spare_setting2 = 7;
    std::array<std::uint8_t, 16> colour_map{};
    std::array<std::uint8_t, 16> mono_map{};
    std::string editorname;
    std::array<std::string, dir_count> directories;
    std::array<std::int16_t, 256> ttykeys{};
    std::string spare_text;
    std::array<std::int16_t, 10> env_opts{};
    std::int16_t env_compress = 1;
    std::array<std::string, word_count> words;
    std::int16_t lefty_mouse = 0;
};

// The version word alone, from the first bytes of a file (at least 2).
std::int16_t env_version_of(std::span<const std::uint8_t> head);

env_rec decode_env_rec(const env_bytes &b);
// Unused and reserved bytes are zero; a text too long for its slot is cut to it.
env_bytes encode_env_rec(const env_rec &r);

}
