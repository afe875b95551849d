// The layer's own state and the checks every operation makes before it calls
// a driver.
#pragma once
#include "wexlo.h"

#include <array>
#include <string>

namespace db {

struct layer_state {
    bool not_initialised = true;   // until db_init succeeds; again once no file is open
    bool retry_forever = false;    // the last db_key asked for endless retries
    bool names_stored = false;
    std::array<char, 20 + DB_NAME_LEN> names{};   // db_init's name1 (19 characters) then name2
};

layer_state &layer();

// The whole name given to db_open, which the 50 bytes of dbfile.name may not
// hold: the driver opens this one, messages show it.
std::string &file_name(int descriptor);

// The descriptor's record, or nullptr outside 0..7.
dbfile *file_of(int descriptor);

// The registered driver of a slot, or nullptr when the slot is out of range or
// holds none.
const dbdriver *driver_in(int slot);

// Calls an entry point; a driver that leaves one out has nothing to do there.
int call(db_entry entry, int descriptor, void *arg);

// The descriptor's driver, or nullptr (after its message) when the descriptor
// is out of range or was never opened: such a call is answered DB_NOT_OPEN.
const dbdriver *driver_of(int descriptor);
int not_opened(int descriptor);

// Calls entry until it stops answering DB_LOCKED or the retries run out.
int with_retries(int descriptor, db_entry entry, void *buffer);

}
