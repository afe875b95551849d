// Key scripts: any text parses into events or an error, and mouse events stay
// on the driver's pixel grid.
#include "tests/fuzz/fuzz_support.h"
#include "runtime/platform/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const platform::key_script s = platform::parse_key_script(fuzz::as_text(data, size));
    for (const platform::input_event &e : s.events)
        if (e.is_mouse && (e.mouse.x < 0 || e.mouse.y < 0 || e.mouse.x % 8 != 0 || e.mouse.y % 8 != 0))
            fuzz::fault("mouse position off the grid");
    return 0;
}
