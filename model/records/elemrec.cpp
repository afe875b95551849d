// The element record codec.
#include "model/records/elemrec.h"
#include "model/records/record_bytes.h"

using namespace record_bytes;

// Moves an element record between its struct and its 480 stored bytes, field by field at fixed
// offsets, so struct padding and the machine's byte order never reach the file. encode and decode
// mirror each other: an offset changed in one must change in the other. The placement and the
// extra lines go through their own codecs on slices of the record. The fields cover the 480 bytes
// without a gap, so encode needs no cleared buffer and a decoded record encodes to the same bytes.
void encode(const elemrec &r, std::span<std::uint8_t, elemrec_size> b)
{
    put_raw(b, 0, r.table);
    put_raw(b, 11, r.name);
    b[22] = static_cast<std::uint8_t>(r.type);
    b[23] = static_cast<std::uint8_t>(r.key_type);
    // Five ids of 4 bytes fill bytes 24 to 43, which is why the occurrence starts at 44.
    for (int n = 0; n < 5; ++n) put_i32(b, 24 + 4 * n, r.element_id[n]);
    put_i16(b, 44, r.occurrence);
    put_i16(b, 46, r.segmented);
    put_i16(b, 48, r.xref_list);
    put_i16(b, 50, r.home_list);
    put_i16(b, 52, r.list_no);
    put_i16(b, 54, r.work_bits);
    put_raw(b, 56, r.prompt);
    put_raw(b, 87, r.mask);
    // Offset and size are compile-time constants, so a slice reaching past the 480 bytes does not
    // compile.
    encode(r.place, b.subspan<168, placement_size>());
    put_u32(b, 180, r.pflags);
    put_raw(b, 184, r.line_items);
    put_raw(b, 187, r.xref_table);
    put_raw(b, 198, r.xref_key);
    put_raw(b, 209, r.copy_table);
    put_raw(b, 220, r.copy_elem);
    put_i16(b, 232, r.copy_list);
    put_i16(b, 234, r.copy_occurrence);
    put_i16(b, 236, r.copy_index);
    put_raw(b, 238, r.function);
    put_i16(b, 270, r.order);
    put_i16(b, 272, r.key_code);
    // Each line takes 44 bytes: 274, 318, 362, 406, ending at 450. pargs reads bytes 274 to 467 as
    // its own layout, so shifting a field in this stretch also moves the screen designer's values.
    encode(r.start_range, b.subspan<274, extra_line_size>());
    encode(r.end_range, b.subspan<318, extra_line_size>());
    encode(r.sub_total, b.subspan<362, extra_line_size>());
    encode(r.grand_total, b.subspan<406, extra_line_size>());
    put_i16(b, 450, r.group);
    put_i16(b, 452, r.form_feeds);
    put_raw(b, 454, r.reserved);
    put_i16(b, 468, r.popup_row);
    put_i16(b, 470, r.popup_col);
    put_i16(b, 472, r.popup_width);
    put_i16(b, 474, r.popup_height);
    put_i16(b, 476, r.popup_attr);
    put_i16(b, 478, r.process_order);
}

// Overwrites each field of r and checks none, so list numbers and orders arrive just as stored.
void decode(std::span<const std::uint8_t, elemrec_size> b, elemrec &r)
{
    get_raw(b, 0, r.table);
    get_raw(b, 11, r.name);
    r.type = static_cast<char>(b[22]);
    r.key_type = static_cast<char>(b[23]);
    for (int n = 0; n < 5; ++n) r.element_id[n] = get_i32(b, 24 + 4 * n);
    r.occurrence = get_i16(b, 44);
    r.segmented = get_i16(b, 46);
    r.xref_list = get_i16(b, 48);
    r.home_list = get_i16(b, 50);
    r.list_no = get_i16(b, 52);
    r.work_bits = get_i16(b, 54);
    get_raw(b, 56, r.prompt);
    get_raw(b, 87, r.mask);
    decode(b.subspan<168, placement_size>(), r.place);
    r.pflags = get_u32(b, 180);
    get_raw(b, 184, r.line_items);
    get_raw(b, 187, r.xref_table);
    get_raw(b, 198, r.xref_key);
    get_raw(b, 209, r.copy_table);
    get_raw(b, 220, r.copy_elem);
    r.copy_list = get_i16(b, 232);
    r.copy_occurrence = get_i16(b, 234);
    r.copy_index = get_i16(b, 236);
    get_raw(b, 238, r.function);
    r.order = get_i16(b, 270);
    r.key_code = get_i16(b, 272);
    decode(b.subspan<274, extra_line_size>(), r.start_range);
    decode(b.subspan<318, extra_line_size>(), r.end_range);
    decode(b.subspan<362, extra_line_size>(), r.sub_total);
    decode(b.subspan<406, extra_line_size>(), r.grand_total);
    r.group = get_i16(b, 450);
    r.form_feeds = get_i16(b, 452);
    get_raw(b, 454, r.reserved);
    r.popup_row = get_i16(b, 468);
    r.popup_col = get_i16(b, 470);
    r.popup_width = get_i16(b, 472);
    r.popup_height = get_i16(b, 474);
    r.popup_attr = get_i16(b, 476);
    r.process_order = get_i16(b, 478);
}
