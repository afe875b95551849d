// DOS error numbers for the errno of a failing call.
#include "runtime/platform/dos_errors.h"

#include <cerrno>
#include <gtest/gtest.h>

using platform::dos_error_number;
using platform::file_op;

TEST(DosErrors, MapTheNumbersTheCallersTest)
{
    // dir_missing splits ENOENT into 2 for a missing file and 3 for a missing directory. The
    // operation splits others: EEXIST is 5 for a rename and 80 for a create, EIO is 29, 30 or 31
    // for a write, a read or an open.
    struct row { int err; file_op op; bool dir_missing; int dos; };
    const row cases[] = {
        {ENOENT, file_op::open, false, 2},  {ENOENT, file_op::open, true, 3},
        {ENOTDIR, file_op::open, false, 3}, {ENAMETOOLONG, file_op::open, false, 3},
        {EACCES, file_op::open, false, 5},  {EPERM, file_op::unlink, false, 5},
        {EISDIR, file_op::open, false, 5},  {EEXIST, file_op::rename, false, 5},
        {EEXIST, file_op::create, false, 80}, {EMFILE, file_op::open, false, 4},
        {EBADF, file_op::read, false, 6},   {EXDEV, file_op::rename, false, 17},
        {EINVAL, file_op::seek, false, 87},
        // The errors the critical-error handler is to see.
        {EROFS, file_op::write, false, 19}, {ENXIO, file_op::open, false, 21},
        {EIO, file_op::write, false, 29},   {EIO, file_op::read, false, 30},
        {EIO, file_op::open, false, 31},
    };
    // Rows that share an errno, such as the three for EIO, are told apart in a failure message by
    // the expected number.
    for (const row &r : cases)
        EXPECT_EQ(dos_error_number(r.err, r.op, r.dir_missing), r.dos) << "errno " << r.err;
}
