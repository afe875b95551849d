#include "platform/whole_file.h"
#include "platform/dos_files.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

std::string directory_of(const std::string &name)
{
    const std::size_t cut = name.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : name.substr(0, cut + 1);
}

// The new directory entry reaches the disk too, not only the file's bytes.
void commit_directory(const std::string &dir)
{
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}

whole_file::whole_file(std::string_view target) : target_(target)
{
    temp_ = directory_of(target_) + "svXXXXXX";
    fd_ = create_temp(temp_);
    if (fd_ < 0) temp_.clear();
}

whole_file::~whole_file() { discard(); }

void whole_file::discard()
{
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temp_.empty()) unlink(temp_);
    temp_.clear();
}

bool whole_file::put(std::int64_t offset, const void *bytes, std::size_t n)
{
    if (!ok()) return false;
    if (seek(fd_, offset, seek_from::start) != offset || write(fd_, bytes, n) != static_cast<long>(n))
        failed_ = true;
    return !failed_;
}

bool whole_file::commit()
{
    bool done = ok() && commit_file(fd_) == 0;
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && close(fd) != 0) done = false;
    if (done && replace_file(temp_, target_) == 0) {
        // create_temp left the host path of the temporary file, beside the target.
        commit_directory(directory_of(temp_));
        temp_.clear();
        return true;
    }
    failed_ = true;
    discard();
    return false;
}

}
