// The computes file record codec.
#include "model/records/corec.h"
#include "model/records/record_bytes.h"

using namespace record_bytes;

// Each field has a fixed byte offset, and decode must use the same ones. The fields follow one
// another without gaps: name takes 31 bytes from 15, so type sits at 46 and text at 47. The last
// word, at 192, ends the 194-byte record.
void encode(const corec &r, std::span<std::uint8_t, corec_size> b)
{
    put_i16(b, 0, r.kind);
    put_i16(b, 2, r.tokens);
    put_raw(b, 4, r.table);
    put_raw(b, 15, r.name);
    b[46] = r.type;
    put_raw(b, 47, r.text);
    put_raw(b, 80, r.xref_name);
    put_raw(b, 91, r.link_name);
    put_raw(b, 107, r.table_part);
    put_i16(b, 148, r.occurrence);
    put_i16(b, 150, r.index);
    // Seven words from byte 152; the last is at 164, so order follows at 166.
    for (std::size_t n = 0; n < r.place.size(); ++n) put_i16(b, 152 + 2 * n, r.place[n]);
    put_i16(b, 166, r.order);
    put_i16(b, 168, r.subtype);
    put_i16(b, 170, r.place11);
    put_u32(b, 172, r.pflags);
    put_raw(b, 176, r.field_part);
    put_i32(b, 188, r.ident);
    put_i16(b, 192, r.list_no);
}

// Reads back what encode wrote and checks no value, so a damaged record comes through as it
// stands.
void decode(std::span<const std::uint8_t, corec_size> b, corec &r)
{
    r.kind = get_i16(b, 0);
    r.tokens = get_i16(b, 2);
    get_raw(b, 4, r.table);
    get_raw(b, 15, r.name);
    r.type = b[46];
    get_raw(b, 47, r.text);
    get_raw(b, 80, r.xref_name);
    get_raw(b, 91, r.link_name);
    get_raw(b, 107, r.table_part);
    r.occurrence = get_i16(b, 148);
    r.index = get_i16(b, 150);
    for (std::size_t n = 0; n < r.place.size(); ++n) r.place[n] = get_i16(b, 152 + 2 * n);
    r.order = get_i16(b, 166);
    r.subtype = get_i16(b, 168);
    r.place11 = get_i16(b, 170);
    r.pflags = get_u32(b, 172);
    get_raw(b, 176, r.field_part);
    r.ident = get_i32(b, 188);
    r.list_no = get_i16(b, 192);
}
