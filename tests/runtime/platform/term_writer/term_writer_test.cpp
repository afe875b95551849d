// The escape writer: what the terminal receives for changes of video memory.
#include "runtime/platform/term_writer.h"

#include <gtest/gtest.h>

#include <string>

using platform::term_caps;
using platform::term_writer;
using platform::video_hardware;

namespace {

video_hardware blank_screen()
{
    video_hardware hw;
    hw.vram.fill(0x0720);
    hw.cursor_shape = 0x2000;   // hidden
    return hw;
}

term_caps colour16()
{
    term_caps c;
    c.colours = 256;
    return c;
}

TEST(TermWriter, FirstPictureClearsOnceAndWritesOnlyCellsThatAreNotBlank)
{
    term_writer w(colour16());
    auto hw = blank_screen();
    hw.vram[0] = 0x1F41;   // 'A' bright white on blue
    const std::string out = w.render(hw);
    EXPECT_EQ(out, "\x1b[?25l\x1b[0;37;40m\x1b[H\x1b[2J\x1b[97;44mA");
    EXPECT_EQ(w.render(hw), "");   // nothing changed: nothing written
}

TEST(TermWriter, OneCellChangeCostsAMoveAColourAndTheGlyph)
{
    term_writer w(colour16());
    auto hw = blank_screen();
    w.render(hw);
    hw.vram[10 * 80 + 40] = 0x4EC9;   // '╔' yellow on red
    const std::string out = w.render(hw);
    EXPECT_EQ(out, "\x1b[11;41H\x1b[93;41m\xe2\x95\x94");
    EXPECT_LE(out.size(), 20u);
    // The same colour again needs no colour change.
    hw.vram[12 * 80 + 79] = 0x4E41;
    EXPECT_EQ(w.render(hw), "\x1b[13;80HA");
}

TEST(TermWriter, AdjacentCellsNeedNoMoveAndTheLastColumnForgetsTheCursor)
{
    term_writer w(colour16());
    auto hw = blank_screen();
    w.render(hw);
    hw.vram[78] = 0x0741;
    hw.vram[79] = 0x0742;
    hw.vram[80] = 0x0743;
    EXPECT_EQ(w.render(hw), "\x1b[1;79HAB\x1b[2HC");
}

struct colour_case { std::uint8_t attr; const char *sgr; };

TEST(TermWriter, PcColoursMapToTheTerminalsOrder)
{
    const colour_case cases[] = {
        {0x17, "\x1b[44m"},     // grey on blue: only the background changes from grey on black
        {0x30, "\x1b[30;46m"},  // black on cyan
        {0x4F, "\x1b[97;41m"},  // bright white on red
        {0x6E, "\x1b[93;43m"},  // yellow on brown
        {0x87, "\x1b[5m"},      // blink
    };
    // The clear leaves the terminal's cursor at the top left: no move is needed there.
    for (const auto &c : cases) {
        term_writer w(colour16());
        auto hw = blank_screen();
        w.render(hw);
        hw.vram[0] = static_cast<std::uint16_t>(c.attr << 8 | 'x');
        EXPECT_EQ(w.render(hw), std::string(c.sgr) + "x") << std::hex << int(c.attr);
    }
}

TEST(TermWriter, EightColourTerminalsShowBrightAsBold)
{
    term_caps c;
    c.colours = 8;
    term_writer w(c);
    auto hw = blank_screen();
    w.render(hw);
    hw.vram[0] = 0x1F78;
    EXPECT_EQ(w.render(hw), "\x1b[1;44mx");
}

TEST(TermWriter, MonochromeShowsReverseUnderlineAndBright)
{
    term_caps c;
    c.mono = true;
    const colour_case cases[] = {
        {0x70, "\x1b[7m"}, {0x01, "\x1b[4m"}, {0x0F, "\x1b[1m"}, {0x87, "\x1b[5m"}, {0x07, ""},
    };
    for (const auto &k : cases) {
        term_writer w(c);
        auto hw = blank_screen();
        w.render(hw);
        hw.vram[0] = static_cast<std::uint16_t>(k.attr << 8 | 'x');
        EXPECT_EQ(w.render(hw), std::string(k.sgr) + "x") << std::hex << int(k.attr);
    }
}

TEST(TermWriter, ControlBytesAreDrawnAsTheirGraphicsNeverRaw)
{
    term_writer w(colour16());
    auto hw = blank_screen();
    w.render(hw);
    for (int i = 0; i < 32; ++i) hw.vram[i] = static_cast<std::uint16_t>(0x0700 | i);
    hw.vram[32] = 0x077F;
    const std::string out = w.render(hw);
    // After the leading move, no byte below 0x20 but ESC appears.
    for (char ch : out.substr(3)) {
        const auto b = static_cast<unsigned char>(ch);
        EXPECT_TRUE(b >= 0x20 || b == 0x1b) << int(b);
    }
    EXPECT_NE(out.find("\xe2\x96\xba"), std::string::npos);   // 0x10 as U+25BA
    EXPECT_NE(out.find("\xe2\x8c\x82"), std::string::npos);   // 0x7F as U+2302
}

TEST(TermWriter, VisibleCursorGoesToTheBiosPositionAfterTheCells)
{
    term_writer w(colour16());
    auto hw = blank_screen();
    w.render(hw);
    hw.cursor_shape = hw.startup_shape;
    hw.cursor_row = 4;
    hw.cursor_col = 9;
    EXPECT_EQ(w.render(hw), "\x1b[5;10H\x1b[?25h");
    hw.vram[0] = 0x0741;
    // Hidden while the cell is written, then back.
    EXPECT_EQ(w.render(hw), "\x1b[?25l\x1b[HA\x1b[5;10H\x1b[?25h");
}

TEST(TermWriter, InvalidatedPictureIsRepaintedWhole)
{
    term_writer w(colour16());
    auto hw = blank_screen();
    hw.vram[5] = 0x0741;
    w.render(hw);
    w.invalidate();
    // Five blanks the clear left are shorter to write again than the move over them.
    EXPECT_EQ(w.render(hw), "\x1b[?25l\x1b[0;37;40m\x1b[H\x1b[2J     A");
    w.invalidate();
    hw.vram[5] = 0x0720;
    hw.vram[12] = 0x0741;
    EXPECT_EQ(w.render(hw), "\x1b[?25l\x1b[0;37;40m\x1b[H\x1b[2J\x1b[1;13HA");
}

}

namespace {

TEST(TermWriter, SmallerTerminalGetsOnlyTheCellsThatFit)
{
    term_writer w(colour16());
    w.resize({10, 40});
    auto hw = blank_screen();
    hw.vram[0] = 0x0741;           // row 1, column 1: fits
    hw.vram[39] = 0x0742;          // column 40: the last that fits
    hw.vram[40] = 0x0743;          // column 41: off the terminal
    hw.vram[12 * 80] = 0x0744;     // row 13: off the terminal
    const std::string out = w.render(hw);
    EXPECT_NE(out.find('A'), std::string::npos);
    EXPECT_NE(out.find('B'), std::string::npos);
    EXPECT_EQ(out.find('C'), std::string::npos);
    EXPECT_EQ(out.find('D'), std::string::npos);
    // Growing back repaints what was hidden.
    w.resize({25, 80});
    const std::string again = w.render(hw);
    EXPECT_NE(again.find('C'), std::string::npos);
    EXPECT_NE(again.find('D'), std::string::npos);
}

}
