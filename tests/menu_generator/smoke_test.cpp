/*
 * Writes a main menu and its stock sub-menu, each as a definition plus a screen image, then
 * generates from "main" and requires status 0. The source text itself is not checked; setting
 * SMOKE_OUT to a path saves it there for reading.
 */
#include "menu_fixture.h"

using namespace menu_fixture;

TEST(Smoke, Generates)
{
    tree_dir t;
    mnu_header h;
    h.next_program = "tavik";
    h.designed_by = "Test";
    write_mnu(t.menus(), "main", h,
              {program("sales", "Sales Ledger", 5, 10), submenu("stock", "Stock Control", 6, 10, 8, 30),
               command("ls", "List Files", 7, 10)},
              {{"date", "DD/MM/YY", 2, 60, 5, true}});
    screen_image p;
    put_box(p, 3, 5, 8, 40);
    put_text(p, 3, 8, "Main Menu", 5);
    write_mxt(t.menus(), "main", {p});
    mnu_header s;
    s.style = 3;
    write_mnu(t.menus(), "stock", s, {program("recv", "Receive", 9, 31), program("issue", "Issue", 10, 31)});
    screen_image sp;
    put_box(sp, 8, 30, 5, 20);
    write_mxt(t.menus(), "stock", {sp});
    auto r = t.generate("main");
    EXPECT_EQ(r.status, 0) << r.err;
    if (const char *o = std::getenv("SMOKE_OUT")) std::ofstream(o) << t.source("main");
    std::cout << r.err;
}
