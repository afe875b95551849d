/* The mouse: events as key codes, and zones grouped by dialog level. */
#ifndef WEXLO_MOUSE_H
#define WEXLO_MOUSE_H
#ifdef __cplusplus
extern "C" {
#endif

extern int lefty_mouse;
extern int mouse_row;
extern int mouse_col;
extern int mouse_level;
extern int mouse_drow;
extern int mouse_dcol;
extern int mouse_reset_cell;

void mouse_init(void);
void mouse_term(void);
void mouse_show(int on);
int mouse_state(int *x, int *y);
/* The column comes first here, while mouse_rel_w and mouse_add_object take the row first; all are
   plain ints, so the compiler accepts swapped arguments without a word. */
void mouse_goto(int col, int row);
void mouse_release(int button, int *x, int *y);

int mouse_poll(void);
int mouse_pressed(void);
int mouse_wait_move(int buttons);
void mouse_drain(int buttons);
int wait_release(void);
int mouse_in_w(void);
void mouse_rel_w(int row, int col);

/* A caller that means to remove the object later needs the same kind of key, value and name for
   mouse_delete_object; mouse_move_object takes a corner and the name instead. */
int mouse_add_object(int r1, int c1, int r2, int c2, int key, int value, const char *name);
void mouse_delete_level(int level);
void mouse_clear_level(void);
void mouse_clear_keyline(void);
void mouse_delete_object(int key, int value, const char *name);
void mouse_move_object(int r1, int c1, int new_r1, int new_c1, const char *name);
void mouse_min_level(int level);
int mouse_click(int *value, int event);

#ifdef __cplusplus
}
#endif
#endif
