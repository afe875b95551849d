// The old screen definition's records: any bytes decode, and what a decode
// accepts lies on the old screen.
#include "tests/fuzz/fuzz_support.h"
#include "model/records/scr13_extra.h"
#include "model/records/scr13_field.h"
#include "model/records/scr13_hdr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto b = fuzz::record_of<scr13_reclen>(data, size);
    scr13_hdr h;
    // A null result from decode means the record was accepted, so the limits are checked only
    // then.
    if (decode(b, h) == nullptr && (h.table.empty() || h.screens < 1 || h.screens > scr13_max_screens ||
                                    h.menu_row < 1 || h.menu_row >= scr13_rows))
        __builtin_trap();
    scr13_field f;
    if (decode(b, f) == nullptr) {
        // With below set, a prompt on row 5 has its data on row 6, so the bottom limit is tested
        // on the data row.
        const int data_row = f.prompt_row + (f.below ? 1 : 0);
        if (f.prompt_row < 1 || data_row > scr13_rows || f.prompt_col < 1 || f.field_col > scr13_cols ||
            f.field_col < 1 || f.screen < 1 || f.codes.size() > 4)
            __builtin_trap();
    }
    scr13_extra x;
    decode(b, x);
    // This decode gives no verdict, so the length must hold for every input.
    if (x.value.size() > 76) __builtin_trap();
    return 0;
}
