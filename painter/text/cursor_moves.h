// Cursor motion over the layout, scrolling the view where the cursor would
// leave it. Each places the window cursor and shows the position on the
// status line; a change of scroll repaints the view.
#pragma once

void cur_up();
void cur_down();
void cur_left();
void cur_right();
void cur_tab();
void cur_newline();
void cur_home();
void cur_start_line();
void cur_end();
void cur_end_line();
void cur_top();
void cur_bottom();
void cur_page_up();
void cur_page_down();
void cur_page_left();
void cur_page_right();
