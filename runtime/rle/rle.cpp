// Packing a page file into runs and expanding runs back into it, block by
// block: one block buffer, one two-byte record per run.
#include "runtime/rle/rle_format.h"
#include "runtime/rle/rle_io.h"
#include "wexlo/fatal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace rle {

int pack(const rle_io &io, int out, int in, void *buffer, int blklen)
{
    long size = io.sizef(in);
    // A block length below 1 would never use up the source.
    if (size <= 0 || blklen < 1) return -1;
    io.put_rec(out, 0, &mark[0]);
    io.put_rec(out, 1, &mark[2]);
    int records = 2;

    auto *block = static_cast<unsigned char *>(buffer);
    int block_no = 0;
    for (long remaining = size; remaining > 0;) {
        int len = blklen;
        if (remaining >= blklen) {
            io.get_rec(in, block_no, block);
        } else {
            // The last block is shorter than a record: read it by offset.
            len = static_cast<int>(remaining);
            io.abs_get_rec(in, size - remaining, len, block);
        }
        ++block_no;
        remaining -= len;
        for (int i = 0; i < len;) {
            int count = 1;
            while (count < max_run && i + count < len && block[i + count] == block[i]) ++count;
            io.put_rec(out, records++, put_pair({block[i], count}).data());
            i += count;
        }
    }
    return 2 * records;
}

int unpack(const rle_io &io, int in, int out, int blklen)
{
    long size = io.sizef(in);
    if (size == 0) return -2;
    if (blklen < 1) return -1;
    // A file too short to hold the mark is plain; reading four bytes of it
    // would be a short read, which ends the program.
    unsigned char head[mark_len] = {};
    if (size >= mark_len) {
        io.get_rec(in, 0, &head[0]);
        io.get_rec(in, 1, &head[2]);
    }
    if (!is_packed(head, size)) {
        io.message(msg_not_packed);
        return -1;
    }

    auto *block = static_cast<unsigned char *>(xalloc(static_cast<unsigned int>(blklen) + 4));
    int filled = 0;
    int records = 0;
    // Whole pairs only: a stray last byte of a cut-short file has no count.
    long pairs = (size - mark_len) / pair_len;
    for (long k = 0; k < pairs; ++k) {
        unsigned char bytes[pair_len];
        io.get_rec(in, static_cast<int>(mark_len / pair_len + k), bytes);
        rle_pair run = get_pair(bytes);
        // Runs never cross a block; a count that would is cut off there.
        int n = std::min(run.count, blklen - filled);
        std::memset(block + filled, run.value, static_cast<std::size_t>(n));
        filled += n;
        if (filled == blklen) {
            io.put_rec(out, records++, block);
            filled = 0;
        }
    }
    if (filled > 0) io.abs_put_rec(out, static_cast<long>(records) * blklen, filled, block);
    std::free(block);
    return 1;
}

}
