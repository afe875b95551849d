// The version word of an old definition as a refused import shows it.
#pragma once
#include <string>

// Tenths through the number picture "9.9": 12 shows as "1.2"; a version the
// picture cannot hold (negative, or 100 and above) comes back with '?' first.
std::string version_text(int version);
