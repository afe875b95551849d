#include "runtime/platform/whole_file.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/dos_names.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// The mode the file keeps: the old file's, else that of any new file (the
// umask decides), never the temporary file's owner-only mode.
mode_t mode_for(const std::string &target)
{
    struct stat st;
    if (::stat(resolve_existing(target).c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}

whole_file::whole_file(std::string_view target) : target_(target)
{
    temp_ = directory_of(target_) + "svXXXXXX";
    fd_ = create_temp(temp_);
    if (fd_ < 0) temp_.clear();
    else ::fchmod(fd_, mode_for(target_));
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

bool whole_file::finish()
{
    if (finished_ || !ok()) return ok();
    bool done = commit_file(fd_) == 0;
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) done = false;
    finished_ = done;
    if (!done) {
        failed_ = true;
        discard();
    }
    return done;
}

bool whole_file::put_in_place()
{
    if (!finished_ || failed_) return false;
    if (replace_file(temp_, target_) == 0) {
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
