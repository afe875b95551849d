// The DOS file services the library stands on, as POSIX calls. Names are DOS
// names (case-insensitive, '\' or '/', an optional drive prefix; see
// dos_names.h). Every descriptor is close-on-exec, so that no file of the
// library leaks into a program started by chain or do_cmd. Binary mode is the
// only mode: nothing translates line ends here.
//
// A call that fails returns -1 (file_status: nothing) and leaves the DOS error
// number of the failure for dos_error(), as DOS's extended error does. An error
// DOS sends to the critical-error handler goes to it first (critical_error.h),
// which may have the call made again or the program ended.
#pragma once
#include "runtime/platform/dos_errors.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class file_access { read, read_write };
enum class seek_from { start, current, end };

struct file_info {
    std::int64_t size;
    std::int64_t mtime;     // seconds since 1970, UTC
    bool directory;
    unsigned permissions = 0;   // the owner, group and other bits (07777)
};

// Who may use a temporary file: its owner only (work files, secrets), or whoever
// the umask lets use any new file (a file that takes the place of a user's file).
enum class temp_access { owner, shared };

// An existing file (a directory is "access denied", as on DOS).
int open_existing(std::string_view name, file_access access = file_access::read_write);
// An existing file as it is, else a new empty one; never truncates. A new file
// is created exclusively, so a link planted under the name is not followed.
int open_or_create(std::string_view name);
// A new file; fails with "file exists" when any entry has the name in any case.
int create_new(std::string_view name);
// A new file named from name_template, whose trailing X's become lower-case
// letters and digits; exclusive, and by default readable by the owner only. On
// success the template holds the name of the file made.
int create_temp(std::string &name_template, temp_access access = temp_access::owner);

// Counts as DOS gives them: a read comes back short at the end of the file, a
// write comes back short when the disk is full; only other failures are -1.
long read(int fd, void *buffer, std::size_t count);
long write(int fd, const void *buffer, std::size_t count);
std::int64_t seek(int fd, std::int64_t offset, seek_from from);
int close(int fd);
// DOS's commit (function 68h): what was written is on the disk when it returns 0.
int commit_file(int fd);

int unlink(std::string_view name);
// A file this run made (run_files.h) is forgotten once it is deleted or has
// another name.
// Renaming never replaces a file: an existing target is "access denied".
int rename(std::string_view from, std::string_view to);
// Puts from in the place of to in one step: there is no moment without a file
// of that name (to need not exist).
int replace_file(std::string_view from, std::string_view to);
std::optional<file_info> file_status(std::string_view name);

// The DOS error number of the last call that failed.
int dos_error();

// Owns one descriptor and closes it when it goes.
class file_handle {
public:
    file_handle() = default;
    explicit file_handle(int fd) : fd_(fd) {}
    file_handle(file_handle &&other) noexcept : fd_(other.release()) {}
    file_handle &operator=(file_handle &&other) noexcept
    {
        reset(other.release());
        return *this;
    }
    file_handle(const file_handle &) = delete;
    file_handle &operator=(const file_handle &) = delete;
    ~file_handle() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release()
    {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1)
    {
        if (fd_ >= 0) close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

}
