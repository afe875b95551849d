/* The pick list: one entry, or several marked ones, chosen from an ll list
 * shown one element per line in a window of the caller's. */
#ifndef WEXLO_PICKLIST_H
#define WEXLO_PICKLIST_H
#include "wexlo/ll.h"
#ifdef __cplusplus
extern "C" {
#endif

/* The text of an element's line, or NULL to hide the element. */
typedef const char *(*pick_show_fn)(const void *element);

/* Where the user was in one pick window; it outlives pick_list, so that the
 * next call on the same window goes on at the same place (and, for multiple
 * choice after Esc was not typed, with the same marks). Its nodes are valid
 * only while the shown list is unchanged: call free_pick before changing it. */
typedef struct pick_ctx {
    int *window;        /* the caller's window handle variable; keys the context */
    ll_node *top;       /* shown on the first entry row; NULL: a fresh context */
    ll_node *current;   /* the highlighted entry */
    int result;         /* ll handle of the result list, -1 for none */
    int multi;          /* 0 single choice, 1 multiple choice */
    pick_show_fn show;
} pick_ctx;

#define PICK_CONTEXTS 10

/* The list at window rows row .. row + rows - 1 from column col, each line
 * width characters; handle is the pick window's handle variable; extra keys
 * after echo_col, ended by 0, act as Enter. Returns the handle of a new ll list
 * whose elements are pointers (void *) to the chosen elements of list, in the
 * order chosen; the caller deletes it with delete_ll. -1 after Esc, for a
 * window that is not found, when every context or every ll handle is in use;
 * -2 when list has no visible entry (nothing is drawn then). Sets ichar to
 * every key it reads. */
int pick_list(int row, int col, int rows, int width, int *handle, int list, pick_show_fn show, int multi,
              int help, int echo_row, int echo_col, ...);

/* Selects the window and returns its context, a new one when it has none;
 * NULL when the window is not found or all contexts are taken. */
pick_ctx *get_pick(int *handle);
/* Releases the context of the window (not its result list); 0, or -1 when the
 * window has none. */
int free_pick(int *handle);

#ifdef __cplusplus
}
#endif
#endif
