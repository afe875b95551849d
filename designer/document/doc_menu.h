// Generate Document: the small menu that chooses the printer and the device,
// prints the document or the alignment page, and offers the output viewer.
#pragma once

namespace designer {

void doc_program();
void doc_menu();

}
