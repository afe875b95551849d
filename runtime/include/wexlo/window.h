/* The window stack. Callers hold an int handle variable and select windows by
 * its address. */
#ifndef WEXLO_WINDOW_H
#define WEXLO_WINDOW_H
#ifdef __cplusplus
extern "C" {
#endif

/* One window of the stack. Its members belong to the library (the record owns
 * its cells), so programs hold it only through a pointer. */
typedef struct winrec winrec;

void init_w(int rows, int cols);
void end_w(int mode);
void create_w(int row, int col, int nrows, int ncols);
void ncreate_w(int row, int col, int nrows, int ncols, int *handle);
int sel_w(int *handle);
int top_w(int *handle);
void delete_w(void);
void dup_w(void);
void move_w(int drows, int dcols);
void abs_w(int *row, int *col, int *width, int *height);
int hpos_w(int *row, int *col, int *nrows, int *ncols, int *handle);
void cursor_w(int row, int col);
void poke_w(int row, int col, int attr, int ch);
void refresh_w(void);
void flush_line(void);
void redraw_all(void);
void free_windows(void);
/* The first top-level window that keeps handle, NULL when none. */
winrec *find_w(int *handle);
/* Points the row vector at the rows of w; ends the program when w is NULL. */
void loadvect(winrec *w);

#ifdef __cplusplus
}
#endif
#endif
