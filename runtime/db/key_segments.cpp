/*
 * Turns the table entry of the current key into segments clipped to the record, then compares or
 * copies record bytes through them. A caller asks segment_count first and passes key_segment a
 * number below it, because key_segment itself does not check that a current key exists. The tests
 * apply one offset to both record and target, so the target must be laid out as a record too.
 * key_length and build_key walk the same segments, so the room measured equals the bytes copied.
 */
#include "runtime/db/key_segments.h"
#include "runtime/db/field_values.h"

#include <algorithm>
#include <cstring>

namespace db {

namespace {

// A text that fills its segment has no NUL; the search stops at length and the whole segment
// counts.
std::size_t text_length(const std::uint8_t *at, int length)
{
    const void *nul = std::memchr(at, 0, static_cast<std::size_t>(length));
    return nul != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t *>(nul) - at)
                          : static_cast<std::size_t>(length);
}

// A NaN on either side makes this false, so such a record does not pass.
template <typename T> bool not_smaller(T record, T target) { return record >= target; }

const dbkey *current_key(const dbfile &f)
{
    return f.keys != nullptr && f.key >= 0 && f.key < f.nkeys ? &f.keys[f.key] : nullptr;
}

}

bool exact_mode(int mode) { return mode == DB_EXACT || mode == DB_PARTIAL; }

int segment_count(const dbfile &f)
{
    const dbkey *k = current_key(f);
    return k != nullptr ? std::clamp<int>(k->nsegs, 0, DB_SEGMENTS) : 0;
}

segment key_segment(const dbfile &f, int n)
{
    const dbkey &k = *current_key(f);
    const int reclen = std::max<int>(f.reclen, 0);
    int offset = std::clamp<int>(k.seg_offset[n], 0, reclen);
    // With a record length of 100, offset 90 and length 20 become 90 and 10.
    int length = std::clamp<int>(k.seg_length[n], 0, reclen - offset);
    // The clamp has moved a negative offset to 0; without this the segment would cover the
    // record's first bytes.
    if (k.seg_offset[n] < 0) length = 0;
    int field = k.seg_field[n];
    int type = f.fields != nullptr && field >= 0 && field < f.nfields ? f.fields[field].type : -1;
    return segment{offset, length, type};
}

bool at_least(const segment &s, const std::uint8_t *record, const std::uint8_t *target)
{
    const std::uint8_t *r = record + s.offset;
    const std::uint8_t *t = target + s.offset;
    // Only the target's length counts: target "AB" is passed by "AB", "ABC" and "B" but not by
    // "AA", and an empty target by any record.
    if (s.type == DB_TEXT) return std::memcmp(r, t, text_length(t, s.length)) >= 0;
    int size = value_size(s.type);
    // Size 0 stands for a type that is no number; a segment clipped below the number's size would
    // make the getter read past it.
    if (size == 0 || s.length < size) return false;
    switch (s.type) {
    case DB_SHORT: return not_smaller(get_i16(r), get_i16(t));
    case DB_LONG: return not_smaller(get_i32(r), get_i32(t));
    case DB_FLOAT: return not_smaller(get_f32(r), get_f32(t));
    default: return not_smaller(get_f64(r), get_f64(t));
    }
}

bool same_value(const segment &s, const std::uint8_t *record, const std::uint8_t *target)
{
    const std::uint8_t *r = record + s.offset;
    const std::uint8_t *t = target + s.offset;
    std::size_t rlen = static_cast<std::size_t>(s.length), tlen = rlen;
    if (s.type == DB_TEXT) {
        rlen = text_length(r, s.length);
        tlen = text_length(t, s.length);
    }
    // Numbers are compared as bytes too, so 0.0 and -0.0 differ here although at_least takes them
    // as equal.
    return rlen == tlen && std::memcmp(r, t, rlen) == 0;
}

std::size_t key_length(const dbfile &f, bool leave_last)
{
    // Without a current key, leave_last makes this -1; the loop then does not run and the length
    // is 0.
    int n = segment_count(f) - (leave_last ? 1 : 0);
    std::size_t total = 0;
    for (int i = 0; i < n; ++i) total += static_cast<std::size_t>(key_segment(f, i).length);
    return total;
}

void build_key(const dbfile &f, const std::uint8_t *record, bool leave_last, std::uint8_t *out)
{
    int n = segment_count(f) - (leave_last ? 1 : 0);
    for (int i = 0; i < n; ++i) {
        segment s = key_segment(f, i);
        // Copies the full segment, including bytes after a text's NUL, so each segment starts at a
        // fixed place in the key.
        std::memcpy(out, record + s.offset, static_cast<std::size_t>(s.length));
        out += s.length;
    }
}

}
