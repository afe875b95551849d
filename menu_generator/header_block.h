// The comment block that heads every generated file.
#pragma once
#include <string>

namespace menugen {

// kind: 1 SCREEN, 2 REPORT, 3 BATCH, 4 MENU (no record name line).
void emit_header(const std::string &program, const std::string &record, int kind, const std::string &designed_by);

}
