// The designer reads no command line: everything starts from its menu bar.
#include "designer/startup/designer_main.h"
#include "programs/batch_designer/kind.h"
#include "programs/wiring/designer_wiring.h"

int main()
{
    wire_designer(batch_kind);
    return designer::designer_main();
}
