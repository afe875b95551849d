// The designer reads no command line: everything starts from its menu bar.
#include "startup/designer_main.h"

int main() { return designer::designer_main(); }
