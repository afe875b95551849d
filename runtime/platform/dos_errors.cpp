/*
 * Maps an errno to a DOS error number with a single switch, without keeping state. The kind of
 * call matters just for EEXIST, ENOTEMPTY and EIO, and dir_missing just for ENOENT.
 */
#include "runtime/platform/dos_errors.h"

#include <cerrno>

namespace platform {

int dos_error_number(int err, file_op op, bool dir_missing)
{
    switch (err) {
    case ENOENT:
        // errno does not tell a missing file from a missing directory, so the caller has to check
        // the parent itself.
        return dir_missing ? dos_err::path_not_found : dos_err::file_not_found;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return dos_err::path_not_found;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
        return dos_err::access_denied;
    case EEXIST:
    case ENOTEMPTY:
        // Creating a new file over an existing one is "file exists"; renaming
        // onto one, or removing a directory that is not empty, is refused.
        return op == file_op::create ? dos_err::file_exists : dos_err::access_denied;
    case EMFILE:
    case ENFILE:
        return dos_err::too_many_open_files;
    case EBADF:
        return dos_err::invalid_handle;
    case ENOMEM:
        return dos_err::out_of_memory;
    case EXDEV:
        return dos_err::not_same_device;
    case EBUSY:
        return dos_err::sharing_violation;
    case ENOSPC:
    case EDQUOT:
        return dos_err::disk_full;
    case EINVAL:
    case EOVERFLOW:
        return dos_err::invalid_parameter;
    case EROFS:
        return dos_err::write_protected;
    case ENXIO:
    case ENODEV:
        return dos_err::drive_not_ready;
    // The same EIO gives 29 for a write, 30 for a read and 31 for other calls.
    case EIO:
        if (op == file_op::write) return dos_err::write_fault;
        if (op == file_op::read) return dos_err::read_fault;
        return dos_err::general_failure;
    // An errno without a case still gives a nonzero error number.
    default:
        return dos_err::general_failure;
    }
}

}
