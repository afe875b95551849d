/*
 * Keeps one menu definition file open at a time together with its decoded header. open_menu checks
 * the header before it sets gen.style and gen.prompt_count, so callers see only values within
 * range. The header outlives close_menu and stays until the next menu is read.
 */
#include "menu_generator/menu_file.h"
#include "menu_generator/c_text.h"
#include "menu_generator/gen_exits.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/output_file.h"
#include "wexlo.h"

namespace menugen {

namespace {

int fd = -1;
mnu_header header;

// Names that become file names and identifiers of the generated program.
void check_menu_name(const std::string &name)
{
    if (!base_name(name) || !c_ident_part(name))
        gen_fail("Menu name \"%s\" cannot be used: it must be letters, digits and '_' only", name.c_str());
}

}

int menu_fd() { return fd; }
const mnu_header &cur_header() { return header; }

void close_menu()
{
    if (fd >= 0) closef(fd);
    fd = -1;
}

int open_menu(int number)
{
    check_menu_name(gen.menu_name);
    // Later visits to the main menu find the output already open and leave it alone.
    if (number == 0 && !output_open()) {
        std::string out = gen.menu_name + ".c";
        if (!open_output(dir_path(out.c_str(), 5))) {
            errmsg("Disaster! Couldn't open output file %s", out.c_str());
            return -1;
        }
    }
    close_menu();
    std::string file = gen.menu_name + ".mnu";
    int h;
    if (openf(dir_path(file.c_str(), 3), 1, mnu_reclen, &h) < 0) {
        gen_fail("Menu %s not yet defined - abandoning generation.", gen.menu_name.c_str());
    }
    // Stored before the checks below, so that close_menu in the failure exit can close this
    // handle.
    fd = h;
    long records = sizef(fd) / mnu_reclen;
    if (records < 1) gen_fail("Menu %s not yet defined - abandoning generation.", gen.menu_name.c_str());
    mnu_bytes b{};
    get_rec(fd, 0, b.data());
    header = decode_header(b);
    // The style indexes the five letters of style_letters further down, so other values must stop
    // here.
    if (header.style < 0 || header.style > 4)
        gen_fail("Menu %s has an unknown selection style (%d)", gen.menu_name.c_str(), header.style);
    // The prompts and the date/time pair must all be in the file.
    if (header.count < 1 || header.count + 2 > records)
        gen_fail("Menu %s is damaged: its header counts %d prompts in a file of %ld records",
                 gen.menu_name.c_str(), header.count - 1, records);
    if (!base_name(header.text_name) && !header.text_name.empty())
        gen_fail("Menu %s names an unusable screen text file \"%s\"", gen.menu_name.c_str(), header.text_name.c_str());
    gen.style = style_letters[header.style];
    // The count includes the header record: 6 means 5 prompts, in a file of at least 8 records
    // with the date/time pair.
    gen.prompt_count = header.count - 1;
    // Only the main menu can be pull-down; a sub-menu with this style is treated as style A.
    if (gen.style == 'P') {
        if (number != 0)
            gen.style = 'A';
        else
            gen.pull_down = true;
    }
    return 0;
}

}
