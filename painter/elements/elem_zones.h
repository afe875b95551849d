// The mouse zones of ELEMENTS mode: one over each element of the view, and
// the key bar's corner giving '/'.
#pragma once
#include "model/records/elemrec.h"

#include <string>

// On a new mouse level; del_elem_zones drops the level again.
void add_elem_zones();
void del_elem_zones();
// The zone's name: table name, short name, occurrence.
std::string elem_zone_name(const elemrec &e);
// e's zone moved from where old had it (the view did not scroll).
void move_elem_zone(const elemrec &old, const elemrec &e);
