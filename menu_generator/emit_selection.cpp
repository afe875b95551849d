// get_Xselection: one selection function per style in use.
#include "menu_generator/emit.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/src_writer.h"

namespace menugen {

namespace {

// Writes the loop body for styles N and D. The generated code shows entries from 1 but returns
// them from 0. Negative results are exits: without pull-downs only -1 for Escape; with them -1 is
// Right, -2 Escape and -3 Left.
void numbered_body(char style, bool pd)
{
    if (style == 'N') {
        src_line(6, 1, "zerorec(tmpinput, sizeof(tmpinput))");
        // The small entry window is deleted again before any of the returns below, so each pass
        // through the loop leaves none behind.
        src_line(6, 1, "create_w((w_nrows - 1), 32, 1, 22)");
        src_line(6, 1, "disp_w(1, 2, NORMAL, \"Enter Selection >\")");
        // In a pull-down, Right and Left must end the field to move along the bar.
        src_line(6, 1, pd ? "input_wx(&n_input, K_ESC, K_RIGHT, K_LEFT, 0)" : "input_wx(&n_input, K_ESC, 0)");
        src_line(6, 1, "cursor(OFF)");
        src_line(6, 1, "delete_w()");
        // The returns must follow delete_w, and the key that ended the field is then read from
        // ichar.
        if (pd) {
            src_line(6, 0, "switch (ichar)");
            src_line(6, 0, "{");
            src_line(6, 0, "case K_RIGHT :");
            src_line(9, 1, "return(-1)");
            src_line(6, 0, "case K_ESC     :");
            src_line(9, 1, "return(-2)");
            src_line(6, 0, "case K_LEFT  :");
            src_line(9, 1, "return(-3)");
            src_line(6, 0, "}");
        } else {
            src_line(6, 0, "if (ichar == K_ESC)");
            src_line(9, 1, "return(-1)");
        }
        // atoi gives 0 for text that does not start with a number, so such input fails the lower
        // limit and gets the error message.
        src_line(6, 0, "if ((seln = atoi(tmpinput)) > max_entry || seln < 1)");
    } else {
        // Style D takes a single key and does not wait for Enter. Keys without a case of their own
        // leave the switch and reach the digit test after it.
        src_line(6, 0, "switch (resp = inchar())");
        src_line(6, 0, "{");
        src_line(0, 0, "#ifdef MOUSE");
        src_line(6, 0, "case M_PRESS  :");
        src_line(6, 0, "case M_RELEASE:");
        // On the row equal to w_nrows the event is passed on as it came. Elsewhere press and
        // release are both looked up as a press, to find the object under the pointer.
        src_line(9, 0, "if (mouse_row == w_nrows)");
        src_line(12, 1, "mouse_click(&mouse_sel, resp)");
        src_line(9, 0, "else if (mouse_click(&mouse_sel, M_PRESS))");
        src_line(9, 0, "{");
        // mouse_sel counts from 1, so object 3 becomes seln 2. A press only records the choice and
        // the release returns it.
        src_line(12, 0, "if (mouse_sel > 0 && mouse_sel <= max_entry)");
        src_line(12, 0, "{");
        src_line(15, 1, "seln = mouse_sel - 1");
        src_line(15, 0, "if (resp == M_RELEASE)");
        src_line(18, 1, "return(seln)");
        src_line(12, 0, "}");
        src_line(9, 0, "}");
        // continue, not break: a mouse event must not reach the digit test below the switch.
        src_line(9, 1, "continue");
        src_line(0, 0, "#endif");
        if (gen.help) {
            src_line(6, 0, "case K_HELP   :");
            // Each generated help call takes the next number, so the order in which functions are
            // emitted fixes the numbering. Moving or adding a call shifts all later ones.
            src_line(9, 1, "help_msg(%d)", gen.help_counter++);
            src_line(9, 1, "continue");
        }
        if (pd) {
            src_line(6, 0, "case K_ESC   :");
            src_line(9, 1, "return(-2)");
            src_line(6, 0, "case K_RIGHT :");
            src_line(9, 1, "return(-1)");
            src_line(6, 0, "case K_LEFT  :");
            src_line(9, 1, "return(-3)");
        } else {
            src_line(6, 0, "case K_ESC     :");
            src_line(9, 1, "return(-1)");
        }
        src_line(6, 0, "}");
        // The key '3' gives 3, which the last line returns as index 2. Anything outside 1 to
        // max_entry gets the message and the loop asks again.
        src_line(6, 0, "if ((seln = resp - '0') > max_entry || seln < 1)");
    }
    // The doubled percent sign passes through src_line's own format, leaving %d for the generated
    // errmsg call.
    src_line(9, 1, "errmsg(\"Valid Response is 1 thru %%d\", max_entry)");
    src_line(6, 0, "else");
    src_line(9, 0, "if (seln)");
    src_line(12, 1, "return(seln - 1)");
}

// Writes the loop body for the styles that move a highlight: A, P and S. Each generated pass
// highlights the current prompt, reads a key, removes the highlight and then either returns or
// changes seln and goes round again. pd_sub is set for a sub-menu in a pull-down system, where
// Left and Right leave the menu instead of moving within it.
void key_body(char style, bool pd_sub)
{
    const bool P = style == 'P';
    if (P) {
        // The macros use the locals first and last, which emit_selection declares for style P
        // only. They wrap at both ends: with four entries and seln 0, PREV is 3 and NEXT is 1.
        src_line(0, 0, "#define PREV ((seln - 1) < first ? last : seln - 1)");
        src_line(0, 0, "#define NEXT ((seln + 1) > last ? first : seln + 1)");
        // In automatic mode the function returns with its prompt still highlighted. Redrawing both
        // neighbours clears what the previous call left behind.
        src_line(6, 1, "disp_prompt(&menu[PREV], 1)");
        src_line(6, 1, "disp_prompt(&menu[NEXT], 1)");
    }
    src_line(6, 1, "disp_prompt(&menu[seln], 0)");
    if (P) {
        // In automatic mode with callsel zero the function returns before reading a key.
        src_line(6, 0, "if (*automode && !callsel)");
        src_line(9, 1, "return(seln)");
    }
    src_line(6, 0, "if ((cc = inchar()) == K_CR)");
    // Style P has two statements under the Enter test and so needs braces. The closing one is
    // written under the same condition below.
    if (P) {
        src_line(6, 0, "{");
        src_line(9, 1, "*automode = FALSE");
    }
    src_line(9, 1, "return(seln)");
    if (P) src_line(6, 0, "}");
    src_line(6, 1, "disp_prompt(&menu[seln], 1)");
    src_line(6, 0, "if (isascii(cc))");
    src_line(6, 0, "{");
    // match_ch returns -1 when no prompt fits, which would lose the current position, so it is
    // kept in iopt and put back.
    src_line(9, 2, "int iopt = seln");
    src_line(9, 0, "if ((seln = match_ch(menu, cc)) == -1)");
    src_line(12, 1, "seln = iopt");
    // Styles A and P return on a matching key at once. Style S only moves the highlight there and
    // waits for Enter.
    if (style == 'A' || P) {
        src_line(9, 0, "else");
        src_line(12, 1, "return(seln)");
    }
    src_line(6, 0, "}");
    src_line(6, 0, "else");
    src_line(6, 0, "{");
    src_line(9, 0, "switch (cc)");
    src_line(9, 0, "{");
    src_line(0, 0, "#ifdef MOUSE");
    src_line(9, 0, "case M_PRESS  :");
    src_line(9, 0, "case M_RELEASE:");
    src_line(12, 0, "if (mouse_row == w_nrows)");
    src_line(15, 1, "mouse_click(&mouse_sel, cc)");
    src_line(12, 0, "else if (mouse_click(&mouse_sel, M_PRESS))");
    src_line(12, 0, "{");
    src_line(15, 0, "if (mouse_sel > 0 && mouse_sel <= max_entry)");
    src_line(15, 0, "{");
    src_line(18, 1, "seln = mouse_sel - 1");
    // A press moves the highlight on the next pass. The release draws the prompt highlighted
    // itself, because it returns before the loop can.
    src_line(18, 0, "if (cc == M_RELEASE)");
    src_line(18, 0, "{");
    src_line(21, 1, "disp_prompt(&menu[seln], 0)");
    if (P) src_line(21, 1, "*automode = FALSE");
    src_line(21, 1, "return(seln)");
    src_line(18, 0, "}");
    src_line(15, 0, "}");
    src_line(12, 0, "}");
    src_line(12, 1, "break");
    src_line(0, 0, "#endif");
    // Outside a pull-down sub-menu this case has no statement and falls through to Down. Inside
    // one the return comes first. K_LEFT works the same way with Up.
    src_line(9, 0, "case K_RIGHT  :");
    if (pd_sub) src_line(12, 2, "return(-1)");
    src_line(9, 0, "case ' '      :");
    src_line(9, 0, "case K_DOWN   :");
    src_line(12, 1, "seln++");
    src_line(12, 1, "break");
    src_line(9, 0, "case K_LEFT   :");
    if (pd_sub) src_line(12, 2, "return(-3)");
    src_line(9, 0, "case K_TAB    :");
    src_line(9, 0, "case K_UP     :");
    src_line(12, 1, "seln--");
    src_line(12, 1, "break");
    src_line(9, 0, "case K_ESC    :");
    // In a pull-down sub-menu -1 already means Right, so Escape needs a value of its own.
    src_line(12, 2, "return(%d)", pd_sub ? -2 : -1);
    if (gen.help) {
        src_line(9, 0, "case K_HELP   :");
        src_line(12, 1, "help_msg(%d)", gen.help_counter++);
        src_line(12, 1, "break");
    }
    src_line(9, 0, "}");
    src_line(6, 0, "}");
    src_nl();
    // Moving past either end wraps round: with five entries 4 + 1 becomes 0, and 0 - 1 becomes 4.
    src_line(6, 0, "if (seln >= max_entry)");
    src_line(9, 1, "seln = 0");
    src_line(6, 0, "else if (seln < 0)");
    src_line(9, 1, "seln = max_entry - 1");
    if (P) {
        // With automatic mode on, a move highlights the new entry and returns it without waiting
        // for Enter.
        src_line(6, 0, "if (*automode)");
        src_line(6, 0, "{");
        src_line(9, 1, "disp_prompt(&menu[seln], 0)");
        src_line(9, 1, "return(seln)");
        src_line(6, 0, "}");
    }
}

}

// The function is named after the style alone, so one call serves all menus of that style. Its
// parameter list must agree with the entry in selection_protos. The numbered styles follow
// gen.pull_down even for the main menu, the others only when the node is a sub-menu.
void emit_selection(const mnunode &node)
{
    const char s = node.style;
    const bool sub = node.number != 0, pd = gen.pull_down;
    const bool numbered = s == 'N' || s == 'D';
    src_comment("Function : GET_%cSELECTION", s);
    // The field goes out before the function head because the generated body takes the address of
    // n_input. It uses the shared tmpinput buffer and one help number, even when gen.help is off.
    if (s == 'N') {
        src_line(0, 1, "char n_input_mask[] = \"ZZ\"");
        src_line(0, 0, "FIELD n_input = ");
        src_line(0, 0, "{");
        src_line(3, 0, "1, 20, 1, tmpinput, n_input_mask, %d,", gen.help_counter++);
        src_line(3, 0, "2, F_NUMERIC, NORMAL, NORMAL, NO_BLANK | CONFIRM_NEEDED,");
        src_line(3, 0, "NULL, text_input, NULL, NULL");
        src_line(0, 1, "}");
    }
    if (s == 'P') {
        emit_head("int get_Pselection(int seln, struct mnutab menu[], int max_entry, int *automode, int callsel)",
                  "int get_Pselection(seln, menu, max_entry, automode, callsel)",
                  {"int seln, max_entry, *automode, callsel", "struct mnutab  menu[]"});
    } else if (numbered) {
        emit_head(std::string("int get_") + s + "selection(int seln, int max_entry)",
                  std::string("int get_") + s + "selection(seln, max_entry)", {"int seln, max_entry"});
    } else {
        emit_head(std::string("int get_") + s + "selection(int seln, struct mnutab menu[], int max_entry)",
                  std::string("int get_") + s + "selection(seln, menu, max_entry)",
                  {"int seln, max_entry", "struct mnutab  menu[]"});
    }
    src_line(0, 0, "{");
    if (numbered) {
        if (s == 'D') {
            src_line(3, 1, "int resp");
            src_line(0, 0, "#ifdef MOUSE");
            src_line(3, 1, "int mouse_sel");
            src_line(0, 0, "#endif");
        }
        src_block(3, {"Handle a numbered menu.", "Returns the number of the selection made, ",
                      "or -1 if the user escapes the menu"});
    } else {
        // These are what PREV and NEXT expand to, so the names must match the macros in key_body.
        if (s == 'P') {
            src_line(3, 1, "int   first = 0");
            src_line(3, 1, "int   last = max_entry - 1");
        }
        src_line(0, 0, "#ifdef MOUSE");
        src_line(3, 1, "int mouse_sel");
        src_line(0, 0, "#endif");
        src_line(3, 2, "int   cc");
        src_block(3, {"Handle single-key prompt menu selection.", "Returns the number of the selection made, ",
                      "or -1 if the user escapes the menu"});
    }
    // The generated loop ends only by a return inside it, and the return after it just gives the
    // function a value on every path.
    src_line(3, 0, "while (TRUE) ");
    src_line(3, 0, "{");
    if (numbered)
        numbered_body(s, pd);
    else
        key_body(s, pd && sub);
    src_line(3, 0, "}");
    src_note("Should never reach here");
    src_line(3, 1, "return (0)");
    src_line(0, 0, "}");
}

}
