// db_open and db_close: taking a descriptor for a file on a driver and giving
// it back.
#include "runtime/db/db_state.h"

#include <climits>
#include <string>

namespace {

short count_fields(const dbfield *fields)
{
    short n = 0;
    while (fields != nullptr && fields[n].name != nullptr && n < SHRT_MAX) ++n;
    return n;
}

short count_keys(const dbkey *keys)
{
    short n = 0;
    while (keys != nullptr && keys[n].nsegs >= 0 && n < SHRT_MAX) ++n;
    return n;
}

void set_name(dbfile &f, const std::string &name)
{
    std::size_t n = name.copy(f.name, DB_NAME_LEN - 1);
    f.name[n] = '\0';
}

}

extern "C" int db_open(const char *name, int reclen, dbkey *keys, dbfield *fields, int flags, int driver)
{
    const dbdriver *drv = db::driver_in(driver);
    if (drv == nullptr) fatal("Database indirection tables not loaded");
    int d = 0;
    while (d < DB_FILES && db_files[d].in_use) ++d;
    if (d == DB_FILES) {
        errmsg("Maximum number of open files exceeded");
        return -1;
    }
    dbfile &f = db_files[d];
    f.driver = static_cast<short>(driver);

    const std::string given = name != nullptr ? name : "";
    std::string copy = given;
    db::call(drv->open_name, d, copy.data());

    f.in_use = 1;
    f.key = 0;
    // A length that int16 cannot hold is no length: the driver refuses it.
    f.reclen = static_cast<short>(reclen >= 0 && reclen <= SHRT_MAX ? reclen : 0);
    f.flags = static_cast<short>(flags);
    f.retries = 0;
    // A reused descriptor must not keep the key mode of the file it held before.
    f.mode = DB_AT_LEAST;
    db::file_name(d) = given;
    set_name(f, given);
    f.fields = fields;
    f.keys = keys;
    f.nfields = count_fields(fields);
    f.nkeys = count_keys(keys);
    f.spare = 0;

    int code = db::call(drv->open, d, nullptr);
    if (code != DB_OK) {
        code = db_status(d, code, "OPEN", nullptr);
        // Nothing is open under it, so the descriptor is free for the next file.
        f.in_use = 0;
        return code;
    }
    return d;
}

extern "C" int db_close(int descriptor)
{
    const dbdriver *drv = db::driver_of(descriptor);
    if (drv == nullptr) return DB_NOT_OPEN;
    int code = db::call(drv->close, descriptor, nullptr);
    if (code != DB_OK) return db_status(descriptor, code, "CLOSE", nullptr);
    db_files[descriptor].in_use = 0;
    bool any_open = false;
    for (const dbfile &f : db_files) any_open = any_open || f.in_use;
    if (!any_open) db::layer().not_initialised = true;
    return DB_OK;
}
