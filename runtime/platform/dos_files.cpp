#include "runtime/platform/dos_files.h"
#include "runtime/platform/critical_error.h"
#include "runtime/platform/dos_names.h"
#include "runtime/platform/run_files.h"
#include "runtime/platform/write_fault.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

int last_error = 0;
bool retry_pending = false;

bool parent_is_directory(const std::string &path)
{
    std::size_t cut = path.find_last_of('/');
    std::string parent = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
    struct stat st;
    return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// What a failing call worked on, for the locus of its extended error.
struct call_on {
    const std::string *path = nullptr;
    int fd = -1;
    int locus = 0;    // found before the descriptor went (close)
};

int locus_of(const call_on &on)
{
    if (on.locus != 0) return on.locus;
    struct stat st;
    const bool found = (on.fd >= 0 && ::fstat(on.fd, &st) == 0) ||
                       (on.path != nullptr && ::stat(on.path->c_str(), &st) == 0);
    // A character device is what DOS calls a serial device; anything else is a disk.
    return found && S_ISCHR(st.st_mode) ? err_locus::serial_device : err_locus::block_device;
}

// Every failing file call comes through here with its errno, and only here.
// The errors DOS sends to the critical-error handler (EIO, ENXIO, ENODEV, and
// EROFS on a call that writes) go to it; a full disk is not one of them, since
// writes report it as a short count. When the handler answers Retry, the
// caller makes the call again (take_retry).
int failed(int err, file_op op, const call_on &on = {})
{
    const bool dir_missing = err == ENOENT && on.path != nullptr && !parent_is_directory(*on.path);
    last_error = dos_error_number(err, op, dir_missing);
    set_extended_error({last_error, error_class_of(last_error), locus_of(on)});
    retry_pending = is_critical_error(err, op) && raise_critical_error(last_error);
    errno = err;
    return -1;
}

bool take_retry()
{
    const bool again = retry_pending;
    retry_pending = false;
    return again;
}

// Makes a call again for as long as the critical-error handler answers Retry.
template <typename Call> auto retrying(Call call)
{
    for (;;) {
        auto result = call();
        if (!take_retry()) return result;
    }
}

// One system call, or the error a test injected in its place.
template <typename Call> auto sys(Call call) -> decltype(call())
{
    if (int e = take_injected_error()) {
        errno = e;
        return -1;
    }
    return call();
}

int open_retrying(const std::string &path, int flags, mode_t mode = 0)
{
    int fd;
    do fd = sys([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
    while (fd < 0 && errno == EINTR);
    return fd;
}

constexpr mode_t new_file_mode = 0666;   // a plain read-write file; the umask decides the rest
constexpr int create_flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;

}

int open_existing(std::string_view name, file_access access)
{
    return retrying([&] {
        const std::string path = resolve_existing(name);
        int fd = open_retrying(path, access == file_access::read ? O_RDONLY : O_RDWR);
        if (fd < 0) return failed(errno, file_op::open, {&path});
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            return failed(EISDIR, file_op::open);
        }
        return fd;
    });
}

int open_or_create(std::string_view name)
{
    return retrying([&] {
        const std::string existing = resolve_existing(name);
        int fd = open_retrying(existing, O_RDWR);
        if (fd >= 0) return fd;
        if (errno != ENOENT) return failed(errno, file_op::open, {&existing});

        const std::string path = resolve_new(name);
        fd = open_retrying(path, create_flags, new_file_mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) return failed(errno, file_op::create, {&path});
        // Made by someone else in between, or a dangling link planted under the
        // name: open the former, refuse the latter.
        fd = open_retrying(path, O_RDWR | O_NOFOLLOW);
        if (fd >= 0) return fd;
        return failed(errno == ELOOP ? EACCES : errno, file_op::open, {&path});
    });
}

int create_new(std::string_view name)
{
    return retrying([&] {
        const std::string path = resolve_new(name);
        int fd = open_retrying(path, create_flags, new_file_mode);
        return fd >= 0 ? fd : failed(errno, file_op::create, {&path});
    });
}

int create_temp(std::string &name_template, temp_access access)
{
    const mode_t mode = access == temp_access::owner ? 0600 : new_file_mode;
    static std::mt19937 pick{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    return retrying([&] {
        const std::size_t stem = name_template.find_last_not_of('X') + 1;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = name_template;
            for (std::size_t i = stem; i < name.size(); ++i)
                name[i] = letters[pick() % (sizeof letters - 1)];
            const std::string path = resolve_new(name);
            int fd = open_retrying(path, create_flags, mode);
            if (fd >= 0) {
                name_template = path;
                note_run_file(path);
                return fd;
            }
            if (errno != EEXIST || stem == name_template.size()) return failed(errno, file_op::create, {&path});
        }
        return failed(EEXIST, file_op::create);
    });
}

long read(int fd, void *buffer, std::size_t count)
{
    auto *p = static_cast<unsigned char *>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = sys([&] { return ::read(fd, p + done, count - done); });
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed(errno, file_op::read, {nullptr, fd});
            if (take_retry()) continue;   // the rest of the transfer, from where it stopped
            return -1;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

namespace {

// A test's fault (write_fault.h): half the bytes go down, then the disk is
// full or the program is gone.
long faulty_write(int fd, const unsigned char *p, std::size_t count, write_fault fault)
{
    const ssize_t n = ::write(fd, p, count / 2);
    if (fault == write_fault::end_process) ::raise(SIGKILL);
    return n < 0 ? 0 : static_cast<long>(n);
}

}

long write(int fd, const void *buffer, std::size_t count)
{
    const auto *p = static_cast<const unsigned char *>(buffer);
    if (const write_fault fault = take_write_fault(); fault != write_fault::none)
        return faulty_write(fd, p, count, fault);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = sys([&] { return ::write(fd, p + done, count - done); });
        if (n < 0 && errno == EINTR) continue;
        // A full disk (or a file grown to its limit) is a short write, as on DOS.
        if (n < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) break;
        if (n < 0) {
            failed(errno, file_op::write, {nullptr, fd});
            if (take_retry()) continue;
            return -1;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

std::int64_t seek(int fd, std::int64_t offset, seek_from from)
{
    int whence = from == seek_from::start ? SEEK_SET : from == seek_from::current ? SEEK_CUR : SEEK_END;
    return retrying([&] {
        off_t at = sys([&] { return ::lseek(fd, static_cast<off_t>(offset), whence); });
        return at < 0 ? failed(errno, file_op::seek, {nullptr, fd}) : static_cast<std::int64_t>(at);
    });
}

int close(int fd)
{
    const int locus = locus_of({nullptr, fd});
    int result = ::close(fd);
    if (int e = take_injected_error()) {
        result = -1;
        errno = e;
    }
    // The descriptor is gone even when close fails: it is never closed again,
    // whatever the critical-error handler answers.
    if (result < 0 && errno != EINTR) {
        failed(errno, file_op::close, {nullptr, -1, locus});
        take_retry();
        return -1;
    }
    return 0;
}

int unlink(std::string_view name)
{
    return retrying([&] {
        const std::string path = resolve_existing(name);
        if (sys([&] { return ::unlink(path.c_str()); }) != 0) return failed(errno, file_op::unlink, {&path});
        forget_run_file(path);
        return 0;
    });
}

int rename(std::string_view from, std::string_view to)
{
    return retrying([&] {
        const std::string source = resolve_existing(from);
        const std::string target = resolve_new(to);
        struct stat st;
        if (sys([&] { return ::lstat(source.c_str(), &st); }) < 0) return failed(errno, file_op::rename, {&source});
        if (target == source) return 0;   // the same DOS name
        if (::lstat(target.c_str(), &st) == 0) return failed(EEXIST, file_op::rename);
        const bool moved = ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0 ||
                           // File systems without the no-replace form: the check above has to do.
                           ((errno == EINVAL || errno == ENOSYS) && ::rename(source.c_str(), target.c_str()) == 0);
        if (!moved) return failed(errno, file_op::rename, {&target});
        forget_run_file(source);
        return 0;
    });
}

int replace_file(std::string_view from, std::string_view to)
{
    return retrying([&] {
        const std::string source = resolve_existing(from);
        struct stat st;
        const std::string existing = resolve_existing(to);
        const std::string target = ::lstat(existing.c_str(), &st) == 0 ? existing : resolve_new(to);
        if (sys([&] { return ::rename(source.c_str(), target.c_str()); }) != 0)
            return failed(errno, file_op::rename, {&target});
        forget_run_file(source);
        return 0;
    });
}

std::optional<file_info> file_status(std::string_view name)
{
    return retrying([&]() -> std::optional<file_info> {
        const std::string path = resolve_existing(name);
        struct stat st;
        if (sys([&] { return ::stat(path.c_str(), &st); }) < 0) {
            failed(errno, file_op::stat, {&path});
            return std::nullopt;
        }
        return file_info{static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtime),
                         S_ISDIR(st.st_mode), static_cast<unsigned>(st.st_mode & 07777)};
    });
}

int commit_file(int fd)
{
    return retrying([&] {
        int rc;
        do rc = sys([&] { return ::fsync(fd); });
        while (rc < 0 && errno == EINTR);
        return rc == 0 ? 0 : failed(errno, file_op::write, {nullptr, fd});
    });
}

int dos_error() { return last_error; }

}
