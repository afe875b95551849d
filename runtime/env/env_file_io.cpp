// The environment file through the platform's DOS file calls: the same name
// rules as every other file ('\' is a separator, a drive is dropped, any case
// matches) and close-on-exec descriptors.
#include "runtime/env/env_file_io.h"
#include "runtime/platform/dos_files.h"

namespace env {

env_file_io::env_file_io(const std::string &dos_path, mode how)
{
    fd_ = how == mode::create ? platform::open_or_create(dos_path) : platform::open_existing(dos_path);
    if (fd_ >= 0) return;
    switch (platform::dos_error()) {
    case 2:
    case 3: why_ = failure::not_found; break;
    case 5: why_ = failure::access_denied; break;
    default: why_ = failure::other; break;
    }
}

env_file_io::~env_file_io() { close(); }

void env_file_io::close()
{
    if (fd_ >= 0) platform::close(fd_);
    fd_ = -1;
}

long env_file_io::read_at(long offset, void *buf, long len)
{
    if (len < 0 || platform::seek(fd_, offset, platform::seek_from::start) < 0) return -1;
    return platform::read(fd_, buf, static_cast<std::size_t>(len));
}

long env_file_io::write_at(long offset, const void *buf, long len)
{
    if (len < 0 || platform::seek(fd_, offset, platform::seek_from::start) < 0) return -1;
    return platform::write(fd_, buf, static_cast<std::size_t>(len));
}

bool env_file_io::remove(const std::string &dos_path) { return platform::unlink(dos_path) == 0; }

}
