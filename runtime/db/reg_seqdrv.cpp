// reg_seqdrv: the sequential driver in a slot of db_drivers.
#include "runtime/db/seq_state.h"

namespace seq {

// Locks, the hooks and reread have nothing to do for a plain file that one
// program uses at a time.
int seq_nothing(int, void *) { return DB_OK; }

}

extern "C" void reg_seqdrv(int n)
{
    using namespace seq;
    if (n < 1 || n > DB_DRIVERS) return;
    db_drivers[n] = dbdriver{
        .data = nullptr,
        .init = seq_init,
        .open = seq_open,
        .close = seq_close,
        .add = seq_add,
        .del = seq_delete,
        .find = seq_find,
        .first = seq_first,
        .last = seq_last,
        .lock = seq_nothing,
        .next = seq_next,
        .prev = seq_prev,
        .after = seq_nothing,
        .update = seq_update,
        .reserved1 = seq_nothing,
        .set_names = seq_nothing,
        .reserved2 = seq_nothing,
        .reserved3 = seq_nothing,
        .reserved4 = seq_nothing,
        .select_key = seq_nothing,
        .reread = seq_nothing,
        .open_name = seq_nothing,
    };
}
