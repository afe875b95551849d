// What the date conversions tell the user when a field of a text is wrong.
#pragma once

namespace dates {

constexpr const char *invalid_year = "Invalid Year";
constexpr const char *invalid_month = "Invalid Month";
constexpr const char *invalid_days = "Invalid Days";
constexpr const char *invalid_hours = "Invalid Hours";
constexpr const char *invalid_minutes = "Invalid Minutes";
constexpr const char *invalid_seconds = "Invalid Seconds";
constexpr const char *invalid_date = "Invalid Date";

// Shows one message; the conversion goes on afterwards.
void report(const char *text);

// Tests: every report also goes to sink (nullptr for none); returns the old one.
using message_sink = void (*)(const char *text);
message_sink set_message_sink(message_sink sink);

}
