// The driver slots, the eight descriptors and the layer's flags.
#include "runtime/db/db_state.h"
#include "runtime/db/status_message.h"

namespace {
// Free, with no file handle: 0 would be a real handle to a driver.
constexpr dbfile closed_file()
{
    dbfile f{};
    f.handle = -1;
    return f;
}
}

extern "C" {
dbdriver db_drivers[DB_DRIVERS + 1];
dbfile db_files[DB_FILES] = {closed_file(), closed_file(), closed_file(), closed_file(),
                              closed_file(), closed_file(), closed_file(), closed_file()};
int db_quiet = 0;
}

namespace db {

layer_state &layer()
{
    static layer_state state;
    return state;
}

std::string &file_name(int descriptor)
{
    static std::array<std::string, DB_FILES> names;
    return names.at(static_cast<std::size_t>(descriptor));
}

dbfile *file_of(int descriptor)
{
    return descriptor >= 0 && descriptor < DB_FILES ? &db_files[descriptor] : nullptr;
}

const dbdriver *driver_in(int slot)
{
    if (slot < 1 || slot > DB_DRIVERS || db_drivers[slot].init == nullptr) return nullptr;
    return &db_drivers[slot];
}

int call(db_entry entry, int descriptor, void *arg) { return entry != nullptr ? entry(descriptor, arg) : DB_OK; }

int not_opened(int descriptor)
{
    const char *name = file_of(descriptor) != nullptr ? file_name(descriptor).c_str() : "";
    if (!db_quiet) errmsg("%s", status_message(DB_NOT_OPEN, name, "").c_str());
    return DB_NOT_OPEN;
}

// A closed descriptor still reaches the driver it was opened on, which decides
// (the sequential driver ends the program on a read); only one that never had
// a driver is refused here, so no slot outside the table is ever called.
const dbdriver *driver_of(int descriptor)
{
    const dbfile *f = file_of(descriptor);
    const dbdriver *d = f != nullptr ? driver_in(f->driver) : nullptr;
    if (d == nullptr) not_opened(descriptor);
    return d;
}

int with_retries(int descriptor, db_entry entry, void *buffer)
{
    int n = db_files[descriptor].retries;
    int code = call(entry, descriptor, buffer);
    while (code == DB_LOCKED) {
        --n;
        if (n <= 0 && !layer().retry_forever) break;
        code = call(entry, descriptor, buffer);
    }
    return code;
}

}
