/* Handle-based linked lists: up to 64 lists, each owning copies of its
 * elements, with its own current node and an optional sorted insert. */
#ifndef WEXLO_LL_H
#define WEXLO_LL_H
#ifdef __cplusplus
extern "C" {
#endif

#define LL_MAX 64

/* One element. The first node's prev points at the tail (at itself in a
 * one-node list), so the tail is one step away. */
typedef struct ll_node {
    struct ll_node *next;      /* NULL at the tail */
    struct ll_node *prev;
    void *element;             /* the list's own copy */
} ll_node;

/* Negative when element sorts before other, 0 when equal, positive after. */
typedef int (*ll_compare_fn)(const void *element, const void *other);

int create_ll(ll_compare_fn compare, int size);
int delete_ll(int handle);
int add_ll(int handle, const void *element, int mode);
void *find_ll(int handle, const void *key);
void *current_ll(int handle);
ll_node *curnode_ll(int handle);
int setcur_ll(int handle, ll_node *node);
void *next_ll(int handle);
void *prev_ll(int handle);
void *seek_ll(int handle, int n, int whence);
int delcur_ll(int handle);
int sort_ll(int handle, ll_compare_fn compare);

#ifdef __cplusplus
}
#endif
#endif
