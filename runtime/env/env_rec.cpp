/*
 * Translates between the file's 2048-byte image and env_rec, field by field at fixed offsets, with
 * 16-bit words stored low byte first. Decoding and encoding mirror each other: a field moved or
 * resized in one has to change in the other too, or settings saved by one run come back wrong in
 * the next. Neither direction judges the version, which is left to the caller.
 */
#include "runtime/env/env_rec.h"

#include <algorithm>
#include <cstring>

namespace env {

namespace {

std::int16_t get_i16(const env_bytes &b, int off)
{
    // The cast restores the sign: bytes 14 00 (hex) give 20, and FF FF give -1.
    return static_cast<std::int16_t>(b[off] | (b[off + 1] << 8));
}

void put_i16(env_bytes &b, int off, int v)
{
    b[off] = static_cast<std::uint8_t>(v & 0xFF);
    b[off + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// A text slot: up to its first NUL, and never past the slot, which the file
// does not promise to terminate.
std::string get_text(const env_bytes &b, int off, int max_chars)
{
    const char *p = reinterpret_cast<const char *>(b.data() + off);
    return std::string(p, strnlen(p, max_chars));
}

// Writes no terminator: a shorter text ends at the zeros already in b, so b has to start zeroed,
// and a text that fills its slot has no NUL at all.
void put_text(env_bytes &b, int off, int max_chars, const std::string &text)
{
    std::size_t n = std::min<std::size_t>(text.size(), max_chars);
    std::memcpy(b.data() + off, text.data(), n);
}

// Slot 7 starts at 48 + 128 * 7 = 944 and ends at 1071, just before the key translation at 1072.
constexpr int dir_offset(int n) { return 48 + dir_slot * n; }
// Words hold 10 characters but lie 11 bytes apart; word 17 starts at 1829 and ends just before
// lefty_mouse at 1840.
constexpr int word_offset(int n) { return 1642 + 11 * n; }

}

std::int16_t env_version_of(std::span<const std::uint8_t> head)
{
    return static_cast<std::int16_t>(head[0] | (head[1] << 8));
}

env_rec decode_env_rec(const env_bytes &b)
{
    env_rec r;
    r.version = get_i16(b, 0);
    r.spare_setting1 = static_cast<std::int16_t>(get_i16(b, 2) - 1);
    r.spare_setting2 = static_cast<std::int16_t>(get_i16(b, 4) - 1);
    std::copy_n(b.begin() + 6, 16, r.colour_map.begin());
    std::copy_n(b.begin() + 22, 16, r.mono_map.begin());
    r.editorname = get_text(b, 38, editor_max);
    for (int n = 0; n < dir_count; ++n) r.directories[n] = get_text(b, dir_offset(n), dir_slot);
    for (int i = 0; i < 256; ++i) r.ttykeys[i] = get_i16(b, 1072 + 2 * i);
    r.spare_text = get_text(b, 1584, spare_text_max);
    for (int i = 0; i < 10; ++i) r.env_opts[i] = get_i16(b, 1620 + 2 * i);
    r.env_compress = get_i16(b, 1640);
    for (int n = 0; n < word_count; ++n) r.words[n] = get_text(b, word_offset(n), word_max);
    r.lefty_mouse = get_i16(b, 1840);
    return r;
}

env_bytes encode_env_rec(const env_rec &r)
{
    env_bytes b{};
    put_i16(b, 0, r.version);
    put_i16(b, 2, r.spare_setting1 + 1);
    put_i16(b, 4, r.spare_setting2 + 1);
    std::copy_n(r.colour_map.begin(), 16, b.begin() + 6);
    std::copy_n(r.mono_map.begin(), 16, b.begin() + 22);
    put_text(b, 38, editor_max, r.editorname);
    for (int n = 0; n < dir_count; ++n) put_text(b, dir_offset(n), dir_slot, r.directories[n]);
    for (int i = 0; i < 256; ++i) put_i16(b, 1072 + 2 * i, r.ttykeys[i]);
    put_text(b, 1584, spare_text_max, r.spare_text);
    for (int i = 0; i < 10; ++i) put_i16(b, 1620 + 2 * i, r.env_opts[i]);
    put_i16(b, 1640, r.env_compress);
    for (int n = 0; n < word_count; ++n) put_text(b, word_offset(n), word_max, r.words[n]);
    put_i16(b, 1840, r.lefty_mouse);
    return b;
}

}
