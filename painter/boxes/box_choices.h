// The box type and Box Attributes choices.
#pragma once
#include <cstdint>

extern std::int16_t auto_fill;       // ELASTIC mode paints the inside of the box (0)
extern std::int16_t box_attr_item;   // the Box Attributes item chosen last

// The box type choice; a choice sets boxset.
void box_types();
// The Box Attributes choice: "select Attribute" or "Toggle Auto Fill".
void box_attrs();
