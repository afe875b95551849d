// The page as text for a character printer, with the codes of the loaded
// capability entry.
#include "runtime/print/capabilities.h"
#include "runtime/print/page_state.h"

namespace {

// The state before any attribute has been sent; never stored in a cell.
constexpr int nothing_sent = 0x8000;

}

extern "C" {

void put_cap(int slot)
{
    if (slot < 0 || slot >= print::cap::count) return;
    print::out_write(print::cap_bytes(slot));
}

int put_attrs(int old_attr, int new_attr)
{
    using namespace print;
    for (int k = 0; k < 15; ++k) {
        const int bit = 1 << k;
        if (((old_attr ^ new_attr) & bit) == 0) continue;
        const bool on = (new_attr & bit) != 0;
        switch (bit) {
        case P_CPI5: put_cap(on ? cap::CPI5 : cap::CPI10); break;
        case P_CPI10: put_cap(cap::CPI10); break;
        case P_CPI12: put_cap(on ? cap::CPI12 : cap::CPI10); break;
        case P_CPI16: put_cap(on ? cap::CPI16 : cap::CPI10); break;
        case P_BOX: put_cap(on ? cap::BOX_ON : cap::BOX_OFF); break;
        default: put_cap((on ? cap::ITALIC_ON : cap::ITALIC_OFF) + 2 * k); break;   // bits 0..9
        }
    }
    return new_attr;
}

// A page is exactly NUM_LINES line ends: no form feed, no CR capability.
void prn_page(void)
{
    using namespace print;
    const bool refresh = has_cap(cap::ATTR_REFRESH);
    const bool bs = has_cap(cap::BS);
    int current = nothing_sent;
    for (int row = 1; row <= entry_lines(); ++row) {
        const int length = printed_length(row);
        for (int col = 1; col <= length; ++col) {
            const int attr = cell_attr(row, col);
            const unsigned char ch = cell_char(row, col);
            current = put_attrs(current, attr);
            // Printers without the code get underline and emphasis by overstriking.
            if ((attr & P_UNDER) && !has_cap(cap::UNDER_ON) && bs) {
                out_put('_');
                put_cap(cap::BS);
            }
            if ((attr & P_BOLD) && !has_cap(cap::BOLD_ON) && bs && ch != 0) {
                out_put(static_cast<char>(ch));
                put_cap(cap::BS);
            }
            if ((attr & P_LQ) && !has_cap(cap::LQ_ON) && bs && ch != 0) {
                out_put(static_cast<char>(ch));
                put_cap(cap::BS);
            }
            out_put(ch == 0 ? ' ' : static_cast<char>(ch));
        }
        if (refresh) current = put_attrs(current, nothing_sent);
        put_cap(cap::LF);
    }
    if (!refresh) put_attrs(current, nothing_sent);
}

}
