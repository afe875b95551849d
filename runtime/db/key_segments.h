// Key segments of the current key and the two tests a driver makes with them.
#pragma once
#include "wexlo.h"

#include <cstddef>
#include <cstdint>

namespace db {

// One segment as it lies in a record: clipped to the record, so that no test
// reads past it whatever the key table says; type -1 when its field number
// names no field.
struct segment {
    int offset;
    int length;
    int type;
};

// The current key's segment count (0..5; 0 when the descriptor has no such key).
int segment_count(const dbfile &f);
segment key_segment(const dbfile &f, int n);

// Key mode 0: the record's value is at least the target's. Text compares the
// target's text (up to the segment length or its NUL) bytewise; numbers as
// numbers; other types never pass.
bool at_least(const segment &s, const std::uint8_t *record, const std::uint8_t *target);
// Key modes 1 and 99: same length (text: up to its NUL) and the same bytes.
bool same_value(const segment &s, const std::uint8_t *record, const std::uint8_t *target);

bool exact_mode(int mode);

// The current key of record: its segments in order, one after another, the
// last left out when leave_last is set. key_length tells the room out needs.
std::size_t key_length(const dbfile &f, bool leave_last);
void build_key(const dbfile &f, const std::uint8_t *record, bool leave_last, std::uint8_t *out);

}
