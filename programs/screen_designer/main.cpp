// The designer reads no command line: everything starts from its menu bar.
#include "designer/startup/designer_main.h"
#include "programs/screen_designer/kind.h"
#include "programs/wiring/designer_wiring.h"
#include "runtime/menus/menu_engine.h"

int main()
{
    wire_designer(screen_kind);
    // The painter runs from a bar command without a pull-down: its popups
    // take the window slot of the depth that is current.
    wexlo::menus::popup_keeps_depth = true;
    return designer::designer_main();
}
