// Pages through the converter in-process: the calls it writes, and the cells
// those calls draw in a window of the page's size.
#pragma once
#include "menu_generator/conv_page.h"
#include "tests/menu_generator/display_calls.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/menu_bounds.h"
#include "tests/menu_generator/menu_fixture.h"
#include "menu_generator/output_file.h"
#include "menu_generator/src_writer.h"
#include "tests/support/screen_fixture.h"
#include "runtime/window/window_state.h"

namespace converter_fixture {

using menugen::screen_image;

class Converter : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        menugen::gen.crlf = false;
        menugen::gen.display_mode = 0;
        menugen::bounds = {1, 1, menugen::screen_cols, menugen::screen_rows};
    }
    void TearDown() override
    {
        menugen::discard_output();
        ScreenTest::TearDown();
    }
    // The block the converter writes for image.
    std::string convert(screen_image image, int window = 0)
    {
        menugen::open_output_memory();
        menugen::reset_writer();
        int pool = 0;
        menugen::conv_image(image, window, pool);
        return menugen::output_text();
    }
    // Runs the calls in a fresh window of the page's size; the cells as page.
    screen_image redraw(const std::string &calls)
    {
        int handle = 0;
        ncreate_w(1, 1, menugen::page_rows, menugen::page_cols, &handle);
        boxset = 0;
        display_calls::runner r;
        r.run(calls);
        screen_image out;
        wexlo::winrec *w = wexlo::current_w;
        for (int row = 1; row <= menugen::page_rows; ++row)
            for (int col = 1; col <= menugen::page_cols; ++col) {
                out.c(row, col) = w->row(row)[(col - 1) * 2];
                out.a(row, col) = w->row(row)[(col - 1) * 2 + 1];
            }
        delete_w();
        return out;
    }
    static int count(const std::string &text, const std::string &what)
    {
        int n = 0;
        for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    }
    // The first cell where two pages differ, as text; empty when they agree.
    static std::string first_difference(screen_image &a, screen_image &b)
    {
        for (int r = 1; r <= menugen::page_rows; ++r)
            for (int c = 1; c <= menugen::page_cols; ++c)
                if (a.c(r, c) != b.c(r, c) || a.a(r, c) != b.a(r, c))
                    return "cell " + std::to_string(r) + "," + std::to_string(c) + ": " + std::to_string(a.c(r, c)) + "/" +
                           std::to_string(a.a(r, c)) + " drawn as " + std::to_string(b.c(r, c)) + "/" +
                           std::to_string(b.a(r, c));
        return "";
    }
};

}
