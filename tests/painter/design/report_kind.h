// The report designer's kind tables for a test program that links the
// designer core; included by exactly one test file of the program.
#pragma once
#include "definition/def_kind.h"
#include "designer_kind.h"
#include "lists/report_menu_item.h"

namespace designer {
namespace {
void no_hooks() {}
constexpr designer_kind test_kind{"Report Definition Name: ", 66, ".rpt", 2, "%s.rxt", "$G{DOWN}{DOWN}$", "1", nullptr,
                                  59, no_hooks, nullptr, "APRKDLX", report_menu_item, true};
}
const designer_kind &kind() { return test_kind; }
const def_kind &def_kind_tab()
{
    static constexpr def_kind tab{"*.rpt", ".rpt", 2, "Report Program", "Report Name .. : ", {".rxt", 2, true}};
    return tab;
}
}
