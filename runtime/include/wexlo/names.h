/* The name chooser: one name out of a short list, shown in columns of ten in
 * a boxed popup, and the question whether keys match partially or exactly. */
#ifndef WEXLO_NAMES_H
#define WEXLO_NAMES_H
#ifdef __cplusplus
extern "C" {
#endif

/* Offers count names (1 to 64; further ones are not shown) under title,
 * starting on names[current]. Returns the index chosen + 1, or current + 1
 * after Esc or Tab (and at once when count is 1). With more than 20 names,
 * names longer than 10 characters are cut to 10 in the caller's strings. When
 * *match is 0 or more and a name was chosen (or count is 1), key_match_type
 * follows. */
int choose_name(char **names, int count, const char *title, int current, int *match);
/* Partial (0) or Exact (1) Key Match in a popup at (row, col), starting on the
 * last answer: stores it in *match and returns 1; Esc or Tab returns 0 and
 * leaves *match alone. */
int key_match_type(int row, int col, int *match);

#ifdef __cplusplus
}
#endif
#endif
