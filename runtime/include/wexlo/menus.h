/* The menu bar and pull-down menus over tables of menu_item records. */
#ifndef WEXLO_MENUS_H
#define WEXLO_MENUS_H
#ifdef __cplusplus
extern "C" {
#endif

/* One entry of a menu table. A table ends with an entry whose label is NULL:
 * its row is the attribute of the entries, its col that of the current entry,
 * its submenu the remembered selection (an index, read as the low 16 bits)
 * and, in a pull-down, its action is called when the pull-down closes because
 * a command asked the bar to move. An entry with an action runs it; one with
 * only a submenu opens it; one with neither closes the menu that holds it. */
typedef struct menu_item {
    short row;                   /* screen row (in a bar: window row) */
    short col;
    char *label;                 /* its hot letter is found by hot_key */
    struct menu_item *submenu;
    void (*action)(void);
    short help;                  /* help message of '?' and F1; 0 for none */
} menu_item;

/* Window handles of open pull-downs, one per nesting depth. */
#define MENU_DEPTHS 8

/* Set by a command to move the bar by that many entries once control comes
 * back (positive to the right); the bar clears it after use. */
extern int menu_steps;
/* A caller that draws its bar in a window of its own creates it into
 * menu_bar_w; while menu_reselect is set the engine selects that window
 * before drawing the bar and after each pull-down. */
extern int menu_bar_w;
extern int menu_reselect;
/* When not NULL, the next pull-down is drawn with this title. */
extern char *menu_title;
/* Set by callers that run pull-downs outside a bar. */
extern int menu_popup;
/* Nesting depth of the open pull-downs and the window of each depth. */
extern int menu_depth;
extern int menu_w[MENU_DEPTHS];

/* Runs a bar over menu until Esc (only with with_exit) or a command leaves
 * it; with call_mode a command run from a pull-down closes the pull-down
 * first. */
void bar_menu(menu_item *menu, int with_exit, int call_mode);
/* Runs one pull-down; frame_style is not used (the current box style is).
 * Returns -1 for Left, +1 for Right, otherwise 0 or the pending step count. */
int pull_menu(menu_item *menu, int frame_style, int with_exit, int call_mode, int from_bar);
/* index moved by the pending step count over n entries with wrap-around; the
 * count is cleared. */
int menu_step(int index, int n);
/* The key line of a menu: F1, Enter and, with with_exit, Esc. */
void menu_keys(int with_exit);
/* Deletes the window of the handle variable and sets the variable to 0. */
void drop_w(int *handle);
/* Selects the bar window when flag is set. */
void sel_bar_w(int flag);

#ifdef __cplusplus
}
#endif
#endif
