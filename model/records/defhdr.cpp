// The definition header codec.
#include "model/records/defhdr.h"
#include "model/records/record_bytes.h"

#include <utility>

using namespace record_bytes;

namespace {

// Writes one word per list, in list order. The blocks in the header start 40 bytes apart, room for
// 20 words, so list 3 has its count at 4 + 6 = 10 and its first record at 44 + 6 = 50.
void put_list_words(std::span<std::uint8_t> b, std::size_t at, const per_list<std::int16_t> &w)
{
    for (std::size_t n = 0; n < w.size(); ++n) put_i16(b, at + 2 * n, w[n]);
}

// The reverse of put_list_words; both must step by two bytes from the same start.
void get_list_words(std::span<const std::uint8_t> b, std::size_t at, per_list<std::int16_t> &w)
{
    for (std::size_t n = 0; n < w.size(); ++n) w[n] = get_i16(b, at + 2 * n);
}

}

// The offsets are the file format: moving or widening a field shifts what existing files mean, and
// decode has to change with it. Both reserved blocks are written back as they were read, so their
// bytes survive a load and save.
void encode(const defhdr &h, std::span<std::uint8_t, defhdr_size> b)
{
    put_i16(b, 0, h.version);
    put_i16(b, 2, h.pages);
    put_list_words(b, 4, h.count);
    put_list_words(b, 44, h.first);
    put_list_words(b, 84, h.line_items);
    put_list_words(b, 124, h.link_kind);
    put_list_words(b, 164, h.parent);
    put_raw(b, 204, h.reserved_204);
    put_raw(b, 215, h.table);
    put_raw(b, 226, h.text_file);
    put_raw(b, 237, h.help_file);
    put_raw(b, 248, h.next_prog);
    put_raw(b, 259, h.password_file);
    put_raw(b, 270, h.count_text);
    put_raw(b, 273, h.designed_by);
    put_i16(b, 290, h.banner);
    put_i16(b, 292, h.summary);
    put_i16(b, 294, h.page_header);
    put_i16(b, 296, h.page_footer);
    put_i16(b, 298, h.group_header);
    put_i16(b, 300, h.group_footer);
    put_i16(b, 302, h.length);
    put_i16(b, 304, h.width);
    put_i16(b, 306, h.labels);
    put_i16(b, 308, h.full_screen);
    put_i16(b, 310, h.display_prompts);
    // Four single bytes fill 312 to 315, which puts the next word at 316.
    b[312] = h.screen_type;
    b[313] = h.option1;
    b[314] = h.option2;
    b[315] = h.option3;
    put_i16(b, 316, h.screen_rows);
    put_i16(b, 318, h.screen_cols);
    put_list_words(b, 320, h.exit_on_last);
    put_list_words(b, 360, h.list_menus);
    put_raw(b, 400, h.reserved_400);
}

// Only unpacks the bytes; ranges are left to check_defhdr, which should pass before counts, sizes
// or parents are used as limits or indexes. Since a stored version 0 is replaced here, encoding
// the header again writes the current version instead of 0.
void decode(std::span<const std::uint8_t, defhdr_size> b, defhdr &h)
{
    h.version = get_i16(b, 0);
    // A stored 0 stands for the current version.
    if (h.version == 0) h.version = defhdr_version;
    h.pages = get_i16(b, 2);
    get_list_words(b, 4, h.count);
    get_list_words(b, 44, h.first);
    get_list_words(b, 84, h.line_items);
    get_list_words(b, 124, h.link_kind);
    get_list_words(b, 164, h.parent);
    get_raw(b, 204, h.reserved_204);
    get_raw(b, 215, h.table);
    get_raw(b, 226, h.text_file);
    get_raw(b, 237, h.help_file);
    get_raw(b, 248, h.next_prog);
    get_raw(b, 259, h.password_file);
    get_raw(b, 270, h.count_text);
    get_raw(b, 273, h.designed_by);
    h.banner = get_i16(b, 290);
    h.summary = get_i16(b, 292);
    h.page_header = get_i16(b, 294);
    h.page_footer = get_i16(b, 296);
    h.group_header = get_i16(b, 298);
    h.group_footer = get_i16(b, 300);
    h.length = get_i16(b, 302);
    h.width = get_i16(b, 304);
    h.labels = get_i16(b, 306);
    h.full_screen = get_i16(b, 308);
    h.display_prompts = get_i16(b, 310);
    h.screen_type = b[312];
    h.option1 = b[313];
    h.option2 = b[314];
    h.option3 = b[315];
    h.screen_rows = get_i16(b, 316);
    h.screen_cols = get_i16(b, 318);
    get_list_words(b, 320, h.exit_on_last);
    get_list_words(b, 360, h.list_menus);
    get_raw(b, 400, h.reserved_400);
}

// Returns the first fault found, as a name and the offending value, or an empty fault when every
// test passes. records is the number of records in the file, record 0 included.
defhdr_fault check_defhdr(const defhdr &h, int records, bool report_areas)
{
    // Both bounds are inclusive.
    auto outside = [](int v, int low, int high) { return v < low || v > high; };
    // Screens are numbered by a byte of the element placement.
    if (outside(h.pages, 0, 255)) return {"pages", h.pages};
    // Length is tested before the areas because it is their upper limit below.
    if (outside(h.length, 1, defhdr_max_length)) return {"length", h.length};
    if (outside(h.width, 1, defhdr_max_width)) return {"width", h.width};
    if (outside(h.labels, 0, 20)) return {"labels", h.labels};
    const std::pair<const char *, int> areas[] = {{"page header", h.page_header},
                                                  {"page footer", h.page_footer},
                                                  {"group header", h.group_header},
                                                  {"group footer", h.group_footer}};
    for (const auto &[name, lines] : areas)
        if (outside(lines, 0, h.length)) return {name, lines};
    // Areas that each fit the page can still leave no data line together. On a 66-line page, a
    // header and a footer of 33 lines each pass the loop above. Only reports are held to this.
    if (report_areas && data_lines(h) < 1) return {"data area", data_lines(h)};
    for (std::size_t n = 0; n < lst_no::count; ++n) {
        // An empty list may carry any first record, since its record range is never tested.
        const int count = h.count[n], first = h.first[n];
        if (count < 0) return {"list count", count};
        if (count > 0 && first < 1) return {"first record", first};
        // The list's last record must lie inside the file. With 50 records and a count of 5, first
        // may be 45 at most, giving last record 49; a first of 46 is reported as last record 50.
        if (count > 0 && first > records - count) return {"last record", first + count - 1};
        if (outside(h.line_items[n], 0, 99)) return {"line items", h.line_items[n]};
        // The parent is itself a list number, so it must stay below the list count; 0 is accepted.
        if (outside(h.parent[n], 0, lst_no::count - 1)) return {"parent list", h.parent[n]};
    }
    return {};
}
