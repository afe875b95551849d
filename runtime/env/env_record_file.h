// Record 0 of the environment file, read and written as the file table would.
#pragma once
#include "runtime/env/env_rec.h"

#include <optional>
#include <string>

namespace env {

// Nothing when there is no usable record: no file (silently), a file that may
// not be opened (after the access message), a file of another version (which is
// deleted). A version-20 file too short for its record ends the program.
std::optional<env_rec> load_env_record(const std::string &path);

// Writes r as record 0; does nothing when the file can be neither opened nor
// created. A failed write ends the program.
void store_env_record(const std::string &path, const env_rec &r);

}
