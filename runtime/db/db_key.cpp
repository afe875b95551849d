// db_key chooses the key, its mode and the lock retries; db_unique asks
// whether a key value is taken without moving the caller's record.
#include "runtime/db/db_state.h"
#include "runtime/db/scratch.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

short to_short(int v) { return static_cast<short>(std::clamp(v, SHRT_MIN, SHRT_MAX)); }

}

extern "C" int db_key(int descriptor, int key, int mode, int retries)
{
    const dbdriver *drv = db::driver_of(descriptor);
    if (drv == nullptr) return DB_NOT_OPEN;
    dbfile &f = db_files[descriptor];
    // A key number past the table is kept as given: every reader of the key
    // table checks it and finds no key there.
    f.key = to_short(key - 1);
    f.mode = to_short(mode);
    f.retries = to_short(retries);
    db::layer().retry_forever = retries == -1;
    return db::call(drv->select_key, descriptor, nullptr);
}

extern "C" int db_unique(int descriptor, int key, void *buffer)
{
    const dbdriver *drv = db::driver_of(descriptor);
    if (drv == nullptr) return DB_NOT_OPEN;
    dbfile &f = db_files[descriptor];
    const short mode = f.mode;
    const auto reclen = static_cast<std::size_t>(std::max<int>(f.reclen, 0));
    db::scratch copy(reclen);
    std::memcpy(copy.data(), buffer, reclen);

    db_key(descriptor, key, DB_EXACT, 0);
    int code = db::call(drv->find, descriptor, copy.data());
    f.mode = mode;
    if (code == DB_OK) {
        db::call(drv->after, descriptor, nullptr);
        return DB_EXISTS;
    }
    if (code == DB_NOT_FOUND) return DB_OK;
    // A find that failed has not shown the key to be free.
    return db_status(descriptor, code, "FIND", nullptr);
}
