// Lines of the sections that break inside their lines (process details,
// computations, conditions): each written after the page-break check.
#pragma once
#include <string>
#include <string_view>

struct extra_line;

namespace designer {

// A line at col of the current row; the row advances.
void doc_line(int kind, int col, const std::string &s);
// A sub total (or, with grand, a grand total) of an element or a compute:
// the title, the description, the mask and where it shows.
void doc_total_lines(int kind, bool grand, const char *title, const extra_line &x, std::string_view mask);

}
