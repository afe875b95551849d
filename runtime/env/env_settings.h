// The environment settings the library keeps in memory for the whole run, apart
// from the display's colour tables, key translation and mouse handedness, which
// belong to the video and mouse globals.
#pragma once
#include "runtime/env/env_rec.h"

#include <string>

namespace env {

void set_env_defaults();
void take_settings(const env_rec &r);
// Fills every field of r that these settings hold.
void give_settings(env_rec &r);

// Directory n (0..7) of the record, as stored.
const std::string &env_directory(int n);

std::int16_t spare_setting1();
std::int16_t spare_setting2();
const std::string &spare_text();

}
