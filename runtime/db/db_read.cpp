// The reads that retry a locked record: find, first, last, and lock.
#include "runtime/db/db_state.h"

namespace {

using entry_of = db_entry dbdriver::*;

int retried(int descriptor, void *buffer, entry_of entry, const char *operation)
{
    const dbdriver *drv = db::driver_of(descriptor);
    if (drv == nullptr) return DB_NOT_OPEN;
    // The member pointer picks which driver entry with_retries repeats while the answer is
    // DB_LOCKED. With retries at 3 the entry runs at most three times; 0 and 1 both mean a single
    // call. The retry_forever flag lifts that limit for every descriptor, not just one.
    int code = db::with_retries(descriptor, drv->*entry, buffer);
    return code != DB_OK ? db_status(descriptor, code, operation, nullptr) : DB_OK;
}

}

extern "C" int db_find(int descriptor, void *buffer) { return retried(descriptor, buffer, &dbdriver::find, "FIND"); }

extern "C" int db_first(int descriptor, void *buffer) { return retried(descriptor, buffer, &dbdriver::first, "FRST"); }

extern "C" int db_last(int descriptor, void *buffer) { return retried(descriptor, buffer, &dbdriver::last, "LAST"); }

extern "C" int db_lock(int descriptor, void *buffer) { return retried(descriptor, buffer, &dbdriver::lock, "LOCK"); }
