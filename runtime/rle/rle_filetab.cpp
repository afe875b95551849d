// rle_pack, rle_unpack and rle_check on file-table handles, with the problems
// a user can fix shown in a message box.
#include "wexlo.h"
#include "runtime/chain/show_box.h"
#include "runtime/rle/rle_io.h"

namespace {

const rle::rle_io file_table = {
    sizef, get_rec, put_rec, abs_get_rec, abs_put_rec,
    [](const char *text) { msg::show_box("%s", text); },
};

}

extern "C" int rle_pack(int out, int in, void *buffer, int blklen)
{
    return rle::pack(file_table, out, in, buffer, blklen);
}

extern "C" int rle_unpack(int in, int out, int blklen)
{
    return rle::unpack(file_table, in, out, blklen);
}

extern "C" int rle_check(int handle)
{
    return rle::check(file_table, handle);
}
