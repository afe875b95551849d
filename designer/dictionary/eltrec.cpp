// The element dictionary record codec.
#include "designer/dictionary/eltrec.h"
#include "model/records/record_bytes.h"

namespace designer {

using namespace record_bytes;

// The offsets are the stored layout and must agree with decode and with elt_fields in
// open_elt.cpp. Each field starts where the last one ends, such as elemask at 47 + 81 = 128 for
// elehelp.
void encode(const eltrec &r, std::span<std::uint8_t, eltrec_size> b)
{
    put_raw(b, 0, r.elename);
    put_raw(b, 11, r.eledesc);
    b[42] = static_cast<std::uint8_t>(r.eletype);
    put_raw(b, 43, r.elelength);
    put_raw(b, 47, r.elemask);
    b[128] = static_cast<std::uint8_t>(r.elehelp);
    put_raw(b, 129, r.eletext);
    put_i32(b, 132, r.elementid);
    b[136] = static_cast<std::uint8_t>(r.eledelete);
    // Byte 137 belongs to no field; it is written as zero and decode skips it.
    b[137] = 0;
}

void decode(std::span<const std::uint8_t, eltrec_size> b, eltrec &r)
{
    get_raw(b, 0, r.elename);
    get_raw(b, 11, r.eledesc);
    r.eletype = static_cast<char>(b[42]);
    get_raw(b, 43, r.elelength);
    get_raw(b, 47, r.elemask);
    r.elehelp = static_cast<char>(b[128]);
    get_raw(b, 129, r.eletext);
    r.elementid = get_i32(b, 132);
    r.eledelete = static_cast<char>(b[136]);
}

}
