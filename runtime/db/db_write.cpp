// db_add, db_upd and db_del: never retried, and the after-access hook runs
// whatever the driver answered.
#include "runtime/db/db_state.h"

namespace {

using entry_of = db_entry dbdriver::*;

int write_op(int descriptor, void *buffer, entry_of entry, const char *operation)
{
    const dbdriver *drv = db::driver_of(descriptor);
    if (drv == nullptr) return DB_NOT_OPEN;
    // The retries set through db_key play no part here: DB_LOCKED goes to db_status like any other
    // failure.
    int code = db::call(drv->*entry, descriptor, buffer);
    // The hook's own answer is dropped, so code still holds the result of the write. It runs ahead
    // of db_status, before a message can appear.
    db::call(drv->after, descriptor, nullptr);
    return code != DB_OK ? db_status(descriptor, code, operation, nullptr) : DB_OK;
}

}

extern "C" int db_add(int descriptor, void *buffer) { return write_op(descriptor, buffer, &dbdriver::add, "ADD"); }

extern "C" int db_upd(int descriptor, void *buffer) { return write_op(descriptor, buffer, &dbdriver::update, "UPD"); }

extern "C" int db_del(int descriptor, void *buffer) { return write_op(descriptor, buffer, &dbdriver::del, "DEL"); }
