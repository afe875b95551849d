// DOS error numbers, as the DOS file services return them, for the errno of a
// failing POSIX call.
#pragma once

namespace platform {

namespace dos_err {
constexpr int invalid_function = 1;
constexpr int file_not_found = 2;
constexpr int path_not_found = 3;
constexpr int too_many_open_files = 4;
constexpr int access_denied = 5;
constexpr int invalid_handle = 6;
constexpr int out_of_memory = 8;
constexpr int not_same_device = 17;
constexpr int write_protected = 19;
constexpr int drive_not_ready = 21;
constexpr int write_fault = 29;
constexpr int read_fault = 30;
constexpr int general_failure = 31;
constexpr int sharing_violation = 32;
constexpr int disk_full = 39;
constexpr int file_exists = 80;
constexpr int invalid_parameter = 87;
}

// What kind of DOS call failed: some errno values stand for different DOS
// errors depending on it.
enum class file_op { open, create, read, write, seek, close, unlink, rename, stat };

// The DOS error number for err. ENOENT is "file not found" unless the caller
// found that a directory on the way is missing (dir_missing), which DOS
// reports as "path not found".
int dos_error_number(int err, file_op op, bool dir_missing = false);

}
