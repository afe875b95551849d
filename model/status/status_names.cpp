// The area and attribute names of the status line.
#include "model/status/status_names.h"

#include <array>

namespace {

// Turns area and attribute numbers into fixed status line texts. Each table is indexed by the
// number itself, so the order of its entries must follow the codes. Numbers out of range get a
// blank or empty text, never a null pointer.
constexpr std::array<const char *, 8> area_names = {
    "PAGE HEADER ", "  DATA AREA ", "PAGE FOOTER ", "GROUP HEADER",
    "GROUP FOOTER", "   BANNER   ", "  SUMMARY   ", "INPUT SCREEN",
};

constexpr std::array<const char *, 16> print_names = {
    "",           "NORMAL",      "ITALIC",       "BOLD",         "UNDERLINED", "LETTER QLTY.",
    "PROPORTIONAL", "SUBSCRIPT", "SUPERSCRIPT",  "DBL. WIDTH",   "DBL. HEIGHT", "CONDENSED",
    "USRPRINT1",  "USRPRINT2",   "USRPRINT3",    "USRPRINT4",
};

// The same number names different things in the two attribute tables: 3 is BOLD in print but
// UNDERLINED here.
constexpr std::array<const char *, 16> colour_names = {
    "",        "NORMAL",  "REVVID",  "UNDERLINED", "BLINK",   "BOLD",    "REVVIDBLINK", "BOLDUNDER",
    "BOLDBLINK", "USRCOL1", "USRCOL2", "USRCOL3", "USRCOL4", "USRCOL5", "USRCOL6",     "USRCOL7",
};

const char *by_attr(const std::array<const char *, 16> &names, int attr)
{
    // Entry 0 only fills the slot, so that attr needs no shift.
    return attr >= 1 && attr <= 15 ? names[static_cast<std::size_t>(attr)] : "";
}

}

const char *area_status_name(int area)
{
    return area >= 0 && area < 8 ? area_names[static_cast<std::size_t>(area)] : "            ";
}

const char *print_attr_name(int attr) { return by_attr(print_names, attr); }
const char *colour_attr_name(int attr) { return by_attr(colour_names, attr); }
