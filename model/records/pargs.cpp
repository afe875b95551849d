// The screen element tail codec.
#include "model/records/pargs.h"
#include "model/records/record_bytes.h"

using namespace record_bytes;

// Gives the screen designer its own view of 194 bytes of an element record. get_pargs and
// put_pargs encode the whole element, work on the slice at pargs_at, and so depend on both
// layouts; the trailing numbers are offsets within the element record.
void encode(const pargs &p, std::span<std::uint8_t, pargs_size> b)
{
    put_raw(b, 0, p.values);           // 274
    put_raw(b, 81, p.default_value);   // 355
    put_raw(b, 112, p.popup);          // 386
    put_raw(b, 123, p.spare);          // 397
    put_raw(b, 134, p.range_high);     // 408
    put_raw(b, 164, p.range_low);      // 438
}

void decode(std::span<const std::uint8_t, pargs_size> b, pargs &p)
{
    get_raw(b, 0, p.values);
    get_raw(b, 81, p.default_value);
    get_raw(b, 112, p.popup);
    get_raw(b, 123, p.spare);
    get_raw(b, 134, p.range_high);
    get_raw(b, 164, p.range_low);
}

pargs get_pargs(const elemrec &e)
{
    std::array<std::uint8_t, elemrec_size> b{};
    encode(e, b);
    pargs p{};
    decode(std::span<const std::uint8_t, elemrec_size>(b).subspan<pargs_at, pargs_size>(), p);
    return p;
}

// The new values replace what elemrec calls the four extra lines, group, form_feeds and reserved;
// the other fields come back unchanged from the round trip.
void put_pargs(elemrec &e, const pargs &p)
{
    std::array<std::uint8_t, elemrec_size> b{};
    encode(e, b);
    encode(p, std::span<std::uint8_t, elemrec_size>(b).subspan<pargs_at, pargs_size>());
    decode(b, e);
}
