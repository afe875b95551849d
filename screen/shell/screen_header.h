// The screen program's header form: twelve fields, the screen meanings of the
// header's words and bytes.
#pragma once

struct header_form;

namespace screen {

extern const header_form header;
void show_header();
// Records: the data rows of a table field, 1 to the screen's columns less 4.
int hdr_records();

}
