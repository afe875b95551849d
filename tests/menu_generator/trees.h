// The small menu trees the generator's tests build: one per selection style,
// a pull-down main menu, and a main menu of three screens with boxes, runs,
// tee lines and repeated texts.
#pragma once
#include "tests/menu_generator/menu_fixture.h"

namespace trees {

using namespace menu_fixture;

inline mnu_header header(int style, const std::string &next = "tavik", const std::string &project = "")
{
    mnu_header h;
    h.style = static_cast<std::int16_t>(style);
    h.next_program = next;
    h.project = project;
    h.help_file = "salehelp";
    h.designed_by = "Test Suite";
    return h;
}

inline screen_image framed(int row, int col, int h, int w, const std::string &title, int set = 0)
{
    screen_image p;
    put_box(p, row, col, h, w, set);
    if (!title.empty()) put_text(p, row, col + 2, title);
    return p;
}

// A main menu of one style with a program, a command and a sub-menu of the
// same style.
inline void single(const tree_dir &t, int style, const std::string &project = "")
{
    write_mnu(t.menus(), "main", header(style, "tavik", project),
              {program("ledger", "Sales Ledger", 5, 10), submenu("stock", "Stock Control", 6, 10, 8, 40),
               command("lister", "List Files", 7, 10), program("payroll", "Payroll", 8, 10)},
              {{"now", "HH:NN", 2, 70, 5, true}, {"today", "DD/MM/YY", 2, 3, 5, false}});
    write_mxt(t.menus(), "main", {framed(3, 5, 10, 40, "Main Menu")});
    write_mnu(t.menus(), "stock", header(style), {program("receive", "Receive Goods", 9, 42), program("issue", "Issue Goods", 10, 42)});
    write_mxt(t.menus(), "stock", {framed(8, 40, 4, 20, "")});
}

// A pull-down bar: three pull-downs (one of style P itself, one D, one N)
// and a program on the bar.
inline void pulldown(const tree_dir &t)
{
    write_mnu(t.menus(), "bar", header(1),
              {submenu("files", "Files", 1, 2, 2, 2), submenu("edit", "Edit", 1, 10, 2, 10),
               submenu("reports", "Reports", 1, 17, 2, 17), program("quit", "Quit", 1, 27)});
    screen_image bar;
    write_mxt(t.menus(), "bar", {bar});
    write_mnu(t.menus(), "files", header(1), {program("open", "Open", 3, 3), command("lister", "List", 4, 3)});
    write_mxt(t.menus(), "files", {framed(2, 2, 4, 12, "")});
    write_mnu(t.menus(), "edit", header(3), {program("cut", "Cut", 3, 11), program("paste", "Paste", 4, 11)});
    write_mxt(t.menus(), "edit", {framed(2, 10, 4, 14, "")});
    write_mnu(t.menus(), "reports", header(4), {program("daily", "Daily", 3, 18), program("weekly", "Weekly", 4, 18)});
    write_mxt(t.menus(), "reports", {framed(2, 17, 4, 16, "")});
}

// Three screens of boxes, runs, a tee line and repeated texts; a sub-menu on
// screen 2 whose window would reach past the screen's corner.
inline void screens(const tree_dir &t)
{
    write_mnu(t.menus(), "multi", header(0, "tavik"),
              {program("one", "First Program", 5, 10, 1), program("two", "Second Program", 6, 10, 1),
               submenu("deep", "Deep Menu", 5, 10, 20, 70, 2), program("three", "Third Program", 7, 10, 3)},
              {{"now", "HH:NN", 1, 70, 1, true}, {"today", "DD/MM/YY", 1, 2, 1, true}});
    screen_image p1 = framed(3, 5, 12, 50, "Screen One");
    for (int r = 5; r <= 9; ++r) put_text(p1, r, 30, "Repeated text!!", 5);
    for (int c = 6; c <= 53; ++c) p1.c(11, c) = 7, p1.a(11, c) = 0x11;
    p1.c(11, 5) = 5, p1.c(11, 54) = 6;
    screen_image p2 = framed(2, 2, 20, 70, "Screen Two", 3);
    put_text(p2, 15, 4, "Repeated text!! again", 1);
    put_text(p2, 17, 40, "Repeated text!!", 2);
    for (int c = 10; c <= 30; ++c) p2.c(19, c) = '=', p2.a(19, c) = 4;
    screen_image p3 = framed(4, 4, 6, 30, "Screen Three", 5);
    for (int r = 12; r <= 20; ++r)
        for (int c = 5; c <= 15; ++c) p3.c(r, c) = 0xB1, p3.a(r, c) = 9;
    write_mxt(t.menus(), "multi", {p1, p2, p3});
    write_mnu(t.menus(), "deep", header(0), {program("down", "Down Here", 20, 70), program("under", "Under", 21, 70)});
    write_mxt(t.menus(), "deep", {framed(19, 69, 4, 12, "")});
}

}
