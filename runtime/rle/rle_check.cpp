// The guard of a file that must be plain: a packed one is refused.
#include "runtime/rle/rle_format.h"
#include "runtime/rle/rle_io.h"

namespace rle {

int check(const rle_io &io, int fd)
{
    long size = io.sizef(fd);
    if (size == 0) return 0;
    unsigned char head[mark_len] = {};
    if (size >= mark_len) io.abs_get_rec(fd, 0, mark_len, head);
    if (is_packed(head, size)) {
        io.message(msg_packed);
        return -1;
    }
    return 1;
}

}
