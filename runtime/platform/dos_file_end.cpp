/*
 * Truncates or extends an open file at its current offset, retrying ftruncate when a signal
 * interrupts it.
 */
#include "runtime/platform/dos_file_end.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

int set_file_end(int fd)
{
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at < 0) return -1;
    int rc;
    do rc = ::ftruncate(fd, at);
    while (rc < 0 && errno == EINTR);
    return rc == 0 ? 0 : -1;
}

}
