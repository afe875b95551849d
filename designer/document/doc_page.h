// The page mechanics every section uses: the heading with its page number,
// the page break with its continuation heading, rules, the column ruler and
// the attribute legends.
#pragma once

namespace designer {

// The heading box with the layout text file's name and the page number.
void doc_heading();
// The page printed and cleared; the next page takes the next number.
void doc_eject();
// The cover is printed without a number.
void doc_eject_unnumbered();
// A rule across the 80 columns in the printer's horizontal box character.
void doc_rule(int row);
// A rule of n columns from col.
void doc_rule_part(int row, int col, int n);

// The sections that break inside their lines, and the heading each repeats.
enum continued_kind { cont_details = 0, cont_computes = 1, cont_conditions = 2 };
void set_continued_heading(int kind, void (*heading)());
// Before a line or paragraph of those sections: at the foot of the page, the
// page is printed and the next one starts with the section's heading and
// "Continued From Previous Page".
void doc_continued(int kind);
// The break itself, wherever the caller's section wants it: a rule on the
// current row, then the next page as above.
void doc_break(int kind);
// Before an item of the list sections: whether the page was full, so that
// the caller starts the section again on a new page.
bool doc_list_full();

void doc_ruler(int row);
void doc_print_legend();
void doc_attr_legend();

}
