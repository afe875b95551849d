// The element lists' and the dictionary's side of a definition, as the
// definition files use it.
#pragma once
#include "designer/dictionary/table_file.h"
#include "designer/lists/def_lists.h"
#include "designer/lists/load_dict.h"
#include "designer/lists/load_items.h"

