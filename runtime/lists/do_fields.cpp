// The input-sequence driver: runs a fixed row of input steps, moving back on
// Tab or Up and on with any other key, until one steps past the last or Esc.
#include "wexlo/lists.h"
#include "wexlo/video.h"

extern "C" int do_fields(int count, const lst_step_fn *steps)
{
    // With no steps there is nothing to run and no step to index.
    if (count <= 0) return 0;
    int key = 0;
    for (int i = 0; i < count;) {
        key = steps[i]();
        if (key == K_ESC) return K_ESC;
        if (key == K_TAB || key == K_UP) {
            if (i > 0) --i;
        } else {
            ++i;
        }
    }
    return key;
}
