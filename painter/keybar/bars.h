// The key bars' item tables, one pair per designer.
#pragma once
#include "wexlo.h"

namespace bars {
extern menu_item report_text[];
extern menu_item screen_text[];
extern menu_item batch_text[];
extern menu_item report_elements[];
extern menu_item screen_elements[];
extern menu_item batch_elements[];
}
