#include "platform/dos_files.h"
#include "platform/dos_names.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

int last_error = 0;

bool parent_is_directory(const std::string &path)
{
    std::size_t cut = path.find_last_of('/');
    std::string parent = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
    struct stat st;
    return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Every failing file call comes through here with its errno, and only here.
// The critical-error handler hooks in at this point for the errors DOS sends
// it (EIO, ENXIO, ENODEV, and EROFS on a write); a full disk is not one of
// them, since writes report it as a short count.
int failed(int err, file_op op, const std::string *path = nullptr)
{
    bool dir_missing = err == ENOENT && path != nullptr && !parent_is_directory(*path);
    last_error = dos_error_number(err, op, dir_missing);
    errno = err;
    return -1;
}

int open_retrying(const std::string &path, int flags, mode_t mode = 0)
{
    int fd;
    do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

constexpr mode_t new_file_mode = 0666;   // a plain read-write file; the umask decides the rest
constexpr int create_flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;

}

int open_existing(std::string_view name, file_access access)
{
    const std::string path = resolve_existing(name);
    int fd = open_retrying(path, access == file_access::read ? O_RDONLY : O_RDWR);
    if (fd < 0) return failed(errno, file_op::open, &path);
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return failed(EISDIR, file_op::open);
    }
    return fd;
}

int open_or_create(std::string_view name)
{
    const std::string existing = resolve_existing(name);
    int fd = open_retrying(existing, O_RDWR);
    if (fd >= 0) return fd;
    if (errno != ENOENT) return failed(errno, file_op::open, &existing);

    const std::string path = resolve_new(name);
    fd = open_retrying(path, create_flags, new_file_mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return failed(errno, file_op::create, &path);
    // Made by someone else in between, or a dangling link planted under the
    // name: open the former, refuse the latter.
    fd = open_retrying(path, O_RDWR | O_NOFOLLOW);
    if (fd >= 0) return fd;
    return failed(errno == ELOOP ? EACCES : errno, file_op::open, &path);
}

int create_new(std::string_view name)
{
    const std::string path = resolve_new(name);
    int fd = open_retrying(path, create_flags, new_file_mode);
    return fd >= 0 ? fd : failed(errno, file_op::create, &path);
}

int create_temp(std::string &name_template)
{
    static std::mt19937 pick{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::size_t stem = name_template.find_last_not_of('X') + 1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = name_template;
        for (std::size_t i = stem; i < name.size(); ++i)
            name[i] = letters[pick() % (sizeof letters - 1)];
        const std::string path = resolve_new(name);
        int fd = open_retrying(path, create_flags, 0600);
        if (fd >= 0) {
            name_template = path;
            return fd;
        }
        if (errno != EEXIST || stem == name_template.size()) return failed(errno, file_op::create, &path);
    }
    return failed(EEXIST, file_op::create);
}

long read(int fd, void *buffer, std::size_t count)
{
    auto *p = static_cast<unsigned char *>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(fd, p + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(errno, file_op::read);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

long write(int fd, const void *buffer, std::size_t count)
{
    const auto *p = static_cast<const unsigned char *>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd, p + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        // A full disk (or a file grown to its limit) is a short write, as on DOS.
        if (n < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) break;
        if (n < 0) return failed(errno, file_op::write);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

std::int64_t seek(int fd, std::int64_t offset, seek_from from)
{
    int whence = from == seek_from::start ? SEEK_SET : from == seek_from::current ? SEEK_CUR : SEEK_END;
    off_t at = ::lseek(fd, static_cast<off_t>(offset), whence);
    return at < 0 ? failed(errno, file_op::seek) : static_cast<std::int64_t>(at);
}

int close(int fd)
{
    // The descriptor is gone even when close reports EINTR: never retry.
    if (::close(fd) < 0 && errno != EINTR) return failed(errno, file_op::close);
    return 0;
}

int unlink(std::string_view name)
{
    const std::string path = resolve_existing(name);
    return ::unlink(path.c_str()) == 0 ? 0 : failed(errno, file_op::unlink, &path);
}

int rename(std::string_view from, std::string_view to)
{
    const std::string source = resolve_existing(from);
    const std::string target = resolve_new(to);
    struct stat st;
    if (::lstat(source.c_str(), &st) < 0) return failed(errno, file_op::rename, &source);
    if (target == source) return 0;   // the same DOS name
    if (::lstat(target.c_str(), &st) == 0) return failed(EEXIST, file_op::rename);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // File systems without the no-replace form: the check above has to do.
    if ((errno == EINVAL || errno == ENOSYS) && ::rename(source.c_str(), target.c_str()) == 0) return 0;
    return failed(errno, file_op::rename, &target);
}

int replace_file(std::string_view from, std::string_view to)
{
    const std::string source = resolve_existing(from);
    struct stat st;
    const std::string existing = resolve_existing(to);
    const std::string target = ::lstat(existing.c_str(), &st) == 0 ? existing : resolve_new(to);
    if (::rename(source.c_str(), target.c_str()) == 0) return 0;
    return failed(errno, file_op::rename, &target);
}

std::optional<file_info> file_status(std::string_view name)
{
    const std::string path = resolve_existing(name);
    struct stat st;
    if (::stat(path.c_str(), &st) < 0) {
        failed(errno, file_op::stat, &path);
        return std::nullopt;
    }
    return file_info{static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtime),
                     S_ISDIR(st.st_mode)};
}

int dos_error() { return last_error; }

}
