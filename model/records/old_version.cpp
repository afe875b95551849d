/*
 * Divides by 10.0, not 10, to keep the tenths: 13 gives 1.3.
 */
#include "model/records/old_version.h"
#include "wexlo.h"

std::string version_text(int version) { return picture_num(version / 10.0, "9.9"); }
