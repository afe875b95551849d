// Stands in for the platform's DOS file calls until they are in the library:
// the same name translation ('\' is a separator, a drive is dropped) and
// close-on-exec descriptors, so that no chained program inherits the file.
#include "env/env_file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace env {

namespace {

std::string host_path(const std::string &dos)
{
    std::string out = dos.size() >= 2 && dos[1] == ':' ? dos.substr(2) : dos;
    for (char &c : out)
        if (c == '\\') c = '/';
    return out;
}

}

env_file_io::env_file_io(const std::string &dos_path, mode how)
{
    int flags = O_RDWR | O_CLOEXEC | (how == mode::create ? O_CREAT : 0);
    do {
        fd_ = ::open(host_path(dos_path).c_str(), flags, 0600);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ >= 0) return;
    why_ = errno == ENOENT || errno == ENOTDIR ? failure::not_found
         : errno == EACCES || errno == EPERM || errno == EROFS ? failure::access_denied
         : failure::other;
}

env_file_io::~env_file_io() { close(); }

void env_file_io::close()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

long env_file_io::read_at(long offset, void *buf, long len)
{
    long done = 0;
    while (done < len) {
        ssize_t n = ::pread(fd_, static_cast<char *>(buf) + done, len - done, offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return done > 0 ? done : -1;
        if (n == 0) break;
        done += n;
    }
    return done;
}

long env_file_io::write_at(long offset, const void *buf, long len)
{
    long done = 0;
    while (done < len) {
        ssize_t n = ::pwrite(fd_, static_cast<const char *>(buf) + done, len - done, offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return done > 0 ? done : -1;
        done += n;
    }
    return done;
}

bool env_file_io::remove(const std::string &dos_path)
{
    return ::unlink(host_path(dos_path).c_str()) == 0;
}

}
