// The sequential driver: records of one fixed length one after another in a
// plain file (record n at n x the record length), a deleted record being all
// zero bytes, found by reading the file from the start.
#pragma once
#include "wexlo.h"

#include <cstdint>
#include <vector>

namespace seq {

// Per descriptor; the file handle itself is dbfile.handle.
struct seq_state {
    std::int64_t position = 0;          // the byte offset last sought
    std::int64_t next_record = -1;      // the record after the current one; -1 after open
    std::vector<std::uint8_t> buffer;   // one record, read here before the caller sees it
};

seq_state &state(int descriptor);

// Ends the program unless the descriptor has an open file: the reads call it first.
void check_handle(int descriptor);

// Record n into the state's buffer: 0, DB_NO_MORE when fewer than a record's
// bytes are left, DB_ERROR when the seek or the read fails.
int read_record(int descriptor, std::int64_t n);
// The next record after the one read last, without a seek of its own.
int read_following(int descriptor);
// Seeks to record n (false when the seek fails).
bool seek_record(int descriptor, std::int64_t n);
// Writes data (a record's length) at record n: 0 or DB_ERROR.
int write_record(int descriptor, std::int64_t n, const void *data);
// The length of the file in bytes, -1 when its end cannot be sought.
std::int64_t file_size(int descriptor);

bool is_deleted(const std::vector<std::uint8_t> &record);
// Hands the record read last to the caller and makes record n current.
void take_record(int descriptor, std::int64_t n, void *buffer);

// From record n on, the first record next would give: not deleted, and in the
// exact key modes with segment 0 equal to the caller's.
int next_from(int descriptor, std::int64_t n, void *buffer);

int seq_init(int descriptor, void *arg);
int seq_open(int descriptor, void *arg);
int seq_close(int descriptor, void *arg);
int seq_find(int descriptor, void *buffer);
int seq_first(int descriptor, void *buffer);
int seq_last(int descriptor, void *buffer);
int seq_next(int descriptor, void *buffer);
int seq_prev(int descriptor, void *buffer);
int seq_add(int descriptor, void *buffer);
int seq_update(int descriptor, void *buffer);
int seq_delete(int descriptor, void *buffer);
int seq_nothing(int descriptor, void *arg);

}
