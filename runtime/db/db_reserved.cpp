// The driver's reserved hooks, passed through untouched.
#include "runtime/db/db_state.h"

namespace {

using entry_of = db_entry dbdriver::*;

int pass(int descriptor, entry_of entry)
{
    const dbdriver *drv = db::driver_of(descriptor);
    // An entry the driver leaves null counts as DB_OK, because db::call skips it. A hook's failure
    // code goes back as it is, without db_status, so this layer shows no message for it.
    return drv != nullptr ? db::call(drv->*entry, descriptor, nullptr) : DB_NOT_OPEN;
}

}

extern "C" int db_reserved1(int descriptor) { return pass(descriptor, &dbdriver::reserved1); }

extern "C" int db_reserved2(int descriptor) { return pass(descriptor, &dbdriver::reserved2); }

extern "C" int db_reserved3(int descriptor) { return pass(descriptor, &dbdriver::reserved3); }

extern "C" int db_reserved4(int descriptor) { return pass(descriptor, &dbdriver::reserved4); }
