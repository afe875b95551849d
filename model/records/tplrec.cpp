// The table template record codec.
#include "model/records/tplrec.h"
#include "model/records/old_text.h"
#include "model/records/record_bytes.h"

using namespace old_text;

const char *decode(std::span<const std::uint8_t, tplrec_size> b, tplrec &t)
{
    t.element = bounded(b, 0, 10);
    t.prompt = bounded(b, 10, 30);
    t.key = b[40] == 'P';
    const int length = decimal(b, 43, 3);
    t.length = length > 0 ? length : 0;
    t.xref_table = base_name(bounded(b, 46, 10));
    // An empty name would stand for every element of the table.
    if (t.element.empty()) return "element name";
    return nullptr;
}

int tpl_records(std::span<const std::uint8_t, tplrec_size> b)
{
    const int n = record_bytes::get_i16(b, 4);
    return n > 0 ? n : 0;
}
