// The version 1.3 field record codec.
#include "model/records/rpt13_field.h"
#include "model/records/old_text.h"
#include "model/records/record_bytes.h"

using namespace record_bytes;
using namespace old_text;

// Reads one placed field of an old report from its fixed-width record, then checks the values an
// import cannot do without. Process codes are looked up by char_in_set, which stops at a '0': in
// "1305" it finds '3' but not '5'.
int char_in_set(char c, const char *text)
{
    for (; *text != '\0' && *text != '0'; ++text)
        if (*text == c) return 1;
    return 0;
}

const char *decode(std::span<const std::uint8_t, rpt13_reclen> b, rpt13_field &f)
{
    f.table = base_name(bounded(b, 0, 10));
    f.element = bounded(b, 10, 10);
    f.mask = bounded(b, 20, 30);
    f.dyn_range = char_in_set('3', bounded(b, 50, 6).c_str()) != 0;
    f.sub_total = b[56] == 'Y';
    f.form_feed = b[57] == 'Y';
    // Any byte other than '1' to '9' means no group footer.
    f.group = b[58] >= '1' && b[58] <= '9' ? b[58] - '0' : 0;
    f.grand_total = b[59] == 'Y';
    f.row = get_i16(b, 62);
    f.col = get_i16(b, 64);

    // Also catches names base_name reduces to nothing, such as blanks or "..". The checks run
    // after f is filled, and the first failure is returned.
    if (f.table.empty()) return "table name";
    // An empty name would stand for every element of the table.
    if (f.element.empty()) return "element name";
    if (f.row < 1 || f.row > rpt13_rows) return "row";
    if (f.col < 1 || f.col > rpt13_cols) return "column";
    return nullptr;
}
