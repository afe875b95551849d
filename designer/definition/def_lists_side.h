// The element lists' and the dictionary's side of a definition, as the
// definition files use it.
#pragma once
#include "dictionary/table_file.h"
#include "lists/def_lists.h"
#include "lists/load_dict.h"
#include "lists/load_items.h"

