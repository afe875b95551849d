/*
 * Reads the kernel's random device in a loop, since one read may return fewer bytes than asked
 * for.
 */
#include "runtime/platform/random_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool random_bytes(void *buffer, std::size_t count)
{
    int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    auto *p = static_cast<unsigned char *>(buffer);
    std::size_t got = 0;
    while (got < count) {
        ssize_t n = ::read(fd, p + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        // End of file or a real error; the short count makes the result false.
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return got == count;
}

}
