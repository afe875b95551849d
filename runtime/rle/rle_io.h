// The record-file calls the packer and unpacker make, as a table: the
// programs bind it to the file table and the message box, tests also to files
// in memory whose every call they log. Record n of a handle lies at n times
// that handle's record length; failed transfers never return.
#pragma once

namespace rle {

struct rle_io {
    long (*sizef)(int fd);
    int (*get_rec)(int fd, int n, void *buffer);
    int (*put_rec)(int fd, int n, const void *buffer);
    int (*abs_get_rec)(int fd, long offset, int len, void *buffer);
    int (*abs_put_rec)(int fd, long offset, int len, const void *buffer);
    void (*message)(const char *text);   // a problem the user can fix
};

inline constexpr const char *msg_not_packed = "File NOT Compressed";
inline constexpr const char *msg_packed = "File IS Compressed !\n";

int pack(const rle_io &io, int out, int in, void *buffer, int blklen);
int unpack(const rle_io &io, int in, int out, int blklen);
int check(const rle_io &io, int fd);

}
