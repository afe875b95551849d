// db_next and db_prev. In the exact key modes a step that leaves the key's
// value gives the caller back the record it had and answers DB_NO_MATCH.
#include "runtime/db/db_state.h"
#include "runtime/db/key_segments.h"
#include "runtime/db/scratch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

int step(int descriptor, void *buffer, bool forward)
{
    const dbdriver *drv = db::driver_of(descriptor);
    if (drv == nullptr) return DB_NOT_OPEN;
    const dbfile &f = db_files[descriptor];
    const char *operation = forward ? "NEXT" : "PREV";
    const db_entry entry = forward ? drv->next : drv->prev;

    if (!db::exact_mode(f.mode)) {
        int code = db::with_retries(descriptor, entry, buffer);
        return code != DB_OK ? db_status(descriptor, code, operation, nullptr) : DB_OK;
    }

    auto *record = static_cast<std::uint8_t *>(buffer);
    const bool leave_last = f.mode == DB_PARTIAL;
    // A negative reclen would turn into a huge size_t and overrun the copies below, so it counts
    // as 0.
    const auto reclen = static_cast<std::size_t>(std::max<int>(f.reclen, 0));
    // The same leave_last must go to key_length and both build_key calls, or the buffers and the
    // comparison would not fit the keys.
    const std::size_t keylen = db::key_length(f, leave_last);
    db::scratch kept(reclen), old_key(keylen), new_key(keylen);
    // The copy has to be taken before the driver is called, since the step overwrites the caller's
    // buffer.
    std::memcpy(kept.data(), record, reclen);
    db::build_key(f, kept.data(), leave_last, old_key.data());

    int code = db::with_retries(descriptor, entry, buffer);
    // On this path the kept record is not copied back; the buffer stays as the driver left it.
    if (code != DB_OK) return db_status(descriptor, code, operation, nullptr);
    db::build_key(f, record, leave_last, new_key.data());
    if (std::memcmp(old_key.data(), new_key.data(), keylen) == 0) return DB_OK;

    db::call(drv->after, descriptor, nullptr);
    std::memcpy(record, kept.data(), reclen);
    // The driver gets the restored record as its argument, so the memcpy must come first. This
    // call is not retried: DB_LOCKED here is reported as a REREAD failure.
    code = db::call(drv->reread, descriptor, buffer);
    if (code != DB_OK) return db_status(descriptor, code, "REREAD", nullptr);
    return DB_NO_MATCH;
}

}

extern "C" int db_next(int descriptor, void *buffer) { return step(descriptor, buffer, true); }

extern "C" int db_prev(int descriptor, void *buffer) { return step(descriptor, buffer, false); }
