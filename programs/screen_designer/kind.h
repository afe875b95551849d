/*
 * Shares the screen designer's constant table with the program's main file.
 */
#pragma once
#include "model/kind/designer_kind.h"

extern const designer_kind screen_kind;
