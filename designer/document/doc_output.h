// The document's output: the chosen printer entry loaded, the chosen device
// opened, and the print page made for them.
#pragma once

namespace designer {

// Loads the printer entry, opens the device and allocates the page; 1, or 0
// after "Unable to open device.".
int open_output();
// Frees the page and closes the device.
void close_output();
// The printer from the printer index and the file device; the output opened
// once and closed again. The result of open_output.
int doc_setup();

}
