/*
 * Runs the converter's passes in a fixed order over one set of tables. Boxes come first because
 * the cells they erase are gone for later passes; pooling precedes grouping, which compares pool
 * numbers and skips entries already in a loop.
 */
#include "menu_generator/conv_page.h"
#include "menu_generator/conv_tables.h"

namespace menugen {

void conv_image(screen_image &image, int window, int &pool_number)
{
    conv_tables t;
    t.image = image;
    find_boxes(t);
    scan_box_runs(t);
    scan_rows(t);
    sort_entries(t);
    scan_columns(t);
    pool_strings(t, pool_number);
    find_groups(t);
    write_page(t, window);
    image = t.image;
}

void conv_page(int page, int window, int &pool_number)
{
    screen_image image;
    read_page(page, image);
    conv_image(image, window, pool_number);
}

}
