// The status line as the user reads it: texts, columns and attributes.
#include "tests/painter/paint_fixture.h"
#include "model/records/elemrec.h"

#include <cstring>

using namespace paint_test;

namespace {

class StatusLine : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        // The page is larger than the view, so layout positions can have two and three digits
        // while the status window stays on screen row 24.
        paint_canvas(66, 132, 10, 80);
    }
    static std::string line() { return screen_row(24); }
};

}

TEST_F(StatusLine, DrawStatusLaysOutEveryField)
{
    // The line shows layout positions, scroll plus cursor: row 20 + 3 = 23 and column 50 + 7 = 57.
    // Box types count from 1 on screen, so boxset 1 reads as type 2.
    cnv.area = 2;
    cnv.scroll_row = 20;
    cnv.scroll_col = 50;
    cnv.cur_row = 3;
    cnv.cur_col = 7;
    cnv.attr = 3;
    boxset = 1;
    draw_status();
    refresh();
    EXPECT_EQ(line(), " / Menu   Text-BOLD         Box type 2 ╒══╕  PAGE FOOTER  R 23 C 57   TEXT MODE ");
    // A column to probe and the index into colour expected there; the probes sit mostly at the
    // edges of the parts, where a shift by one would show.
    struct field {
        int col;
        int attr;
    };
    // The attribute's name at 16-19 is drawn in attribute 3 itself, as a sample. The mode text is
    // 11 characters long and so fills columns 70-80.
    const field fields[] = {
        {1, BOLD},   {2, REVVID},  {4, BOLD},    {7, BOLD},    {9, BOLD},    {10, NORMAL}, {15, NORMAL},
        {16, 3},     {19, 3},      {27, NORMAL}, {29, NORMAL}, {39, NORMAL}, {44, NORMAL}, {46, BOLD},
        {57, BOLD},  {58, BOLD},   {59, NORMAL}, {61, NORMAL}, {64, NORMAL}, {66, NORMAL}, {69, BOLD},
        {70, REVVID}, {80, REVVID},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.col);
        EXPECT_EQ(screen_attr(24, f.col), colour[f.attr]);
    }
    // The box sample is drawn as box cells in the current attribute.
    EXPECT_EQ(screen_attr(24, 40), colour[3]);
}

TEST_F(StatusLine, ModeTextsAreRightAlignedAndLongOnesUnused)
{
    draw_status();
    // Ten characters end at column 80 and start at 71, so column 70, still reversed for TEXT MODE,
    // has to turn into plain background.
    show_mode(" ELEMENTS ");
    refresh();
    EXPECT_EQ(screen_text(24, 69, 12), "   ELEMENTS ");
    EXPECT_EQ(screen_attr(24, 70), colour[BOLD]);
    EXPECT_EQ(screen_attr(24, 71), colour[REVVID]);
    // A text too long for the field is ignored and the old one stays, instead of running into the
    // position to its left.
    show_mode(" MUCH TOO LONG ");
    refresh();
    EXPECT_EQ(screen_text(24, 69, 12), "   ELEMENTS ");
    // Shorter than the text before it, so this also checks that the remains of ELEMENTS are
    // erased.
    show_mode(" INPUT ");
    refresh();
    EXPECT_EQ(screen_text(24, 69, 12), "      INPUT ");
}

TEST_F(StatusLine, AttributeNamesFollowTheLayoutBeingPainted)
{
    struct name_case {
        const paint_kind *kind;
        short screen;
        int attr;
        int col;
        const char *name;
    };
    // One number can have two names: attribute 2 is ITALIC for a printed report, but REVVID once
    // screen_names is set.
    const name_case cases[] = {
        {&report_paint, 0, 1, 16, "NORMAL     "},       {&report_paint, 0, 2, 16, "ITALIC     "},
        {&report_paint, 0, 5, 16, "LETTER QLTY"},      {&report_paint, 0, 10, 16, "DBL. HEIGHT"},
        {&report_paint, 0, 15, 16, "USRPRINT4  "},      {&report_paint, 1, 2, 16, "REVVID     "},
        {&report_paint, 1, 6, 16, "REVVIDBLINK"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        use_paint_kind(*c.kind);
        screen_names = c.screen;
        cnv.attr = static_cast<std::int16_t>(c.attr);
        // clear_w works on the selected window, so the status window has to be selected first;
        // clearing it keeps one case's name out of the next.
        sel_w(&cnv.status_win);
        clear_w(NORMAL, ' ');
        show_attr();
        refresh();
        // Eleven columns: the two twelve-letter print names lose their last.
        EXPECT_EQ(screen_text(24, c.col, 11), c.name);
        EXPECT_EQ(screen_attr(24, c.col), colour[c.attr]);
    }
}

TEST_F(StatusLine, BoxTypeAndItsSampleComeAndGo)
{
    boxset = 3;
    show_box(1);
    refresh();
    EXPECT_EQ(screen_text(24, 29, 16), "Box type 4 ╔══╗ ");
    // Hiding blanks all sixteen columns, 29 to 44, so no part of the label or the sample is left
    // behind.
    show_box(0);
    refresh();
    EXPECT_EQ(screen_text(24, 29, 16), std::string(16, ' '));
}

TEST_F(StatusLine, TheElementFieldShowsTheOccurrenceOnlyWhenThereIsOne)
{
    // Zeroed, so occurrence starts at 0, which means there is none and no number in angle
    // brackets.
    elemrec e{};
    std::strcpy(e.table.data(), "CUSTOMER");
    std::strcpy(e.name.data(), "NAME");
    draw_status();
    show_elem(e);
    refresh();
    // The field spans columns 10-44: 15 characters of name and 20 blanks. It covers the attribute
    // and the box type, but stops short of the area name at 46.
    EXPECT_EQ(screen_text(24, 10, 35), " CUSTOMER.NAME " + std::string(20, ' '));
    EXPECT_EQ(screen_text(24, 46, 12), "  DATA AREA ");
    EXPECT_EQ(screen_attr(24, 11), colour[REVVID]);
    e.occurrence = 3;
    show_elem(e);
    refresh();
    EXPECT_EQ(screen_text(24, 10, 19), " CUSTOMER.NAME<03> ");
}

TEST_F(StatusLine, AreaNamesAtAnyColumn)
{
    const char *names[] = {"PAGE HEADER ", "  DATA AREA ", "PAGE FOOTER ", "GROUP HEADER",
                           "GROUP FOOTER", "   BANNER   ", "  SUMMARY   ", "INPUT SCREEN"};
    // All names are 12 characters wide, so each one fully replaces the one drawn before it without
    // a clear.
    for (int a = 0; a < 8; ++a) {
        show_area_name(a, 46);
        refresh();
        EXPECT_EQ(screen_text(24, 46, 12), names[a]);
    }
}

TEST_F(StatusLine, ElementStatusGoesOnTheSeparatorRow)
{
    elem_status();
    refresh();
    // The painter window's separator row is window row 11: screen row 12.
    EXPECT_EQ(screen_text(12, 1, 7), " / Menu");
    EXPECT_EQ(screen_text(12, 56, 10), "S   R    C");
    EXPECT_EQ(screen_text(12, 69, 12), "    ELEMENT ");
    // elem_status draws in the painter window, so the status line proper must stay empty.
    EXPECT_EQ(screen_row(24), std::string(80, ' '));
}

TEST_F(StatusLine, NothingIsWrittenWithoutTheStatusWindow)
{
    drop_w(&cnv.status_win);
    // With the painter window selected, any output that missed the check for a status window would
    // land there and show up on row 2 or 24.
    sel_w(&cnv.win);
    draw_status();
    show_mode(" TEXT MODE ");
    show_pos(1, 1);
    refresh();
    EXPECT_EQ(screen_row(2), std::string(80, ' '));
    EXPECT_EQ(screen_row(24), std::string(80, ' '));
}
