/*
 * Defines the shared hook table, whose pointers all start null.
 */
#include "model/hooks/definition_hooks.h"

definition_hooks def_calls;
