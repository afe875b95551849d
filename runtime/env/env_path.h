// Where the environment file lives: the directory named by HOME, else ".".
#pragma once
#include <string>

namespace env {

// The path as the suite writes it: home directory, '\', "tavik.env". HOME is
// looked at once per run; the path is rebuilt from it on every call.
std::string env_path();
// Tests: make the next call look at HOME again.
void forget_home();

}
