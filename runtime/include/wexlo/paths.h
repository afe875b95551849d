/* Small string services for file names. A '\' and a '/' both separate the
 * parts of a path. */
#ifndef WEXLO_PATHS_H
#define WEXLO_PATHS_H
#ifdef __cplusplus
extern "C" {
#endif

/* The size of the out buffer that find_path fills. */
#define FIND_PATH_MAX 256

/* out := name; then, for each directory of PATH in order, when the directory,
 * a separator, name and ext make an existing file, out := that path without
 * ext. A path that would not fit in FIND_PATH_MAX bytes is passed over; a
 * name that does not fit leaves out empty. */
void find_path(const char *name, char *out, const char *ext);
/* Cuts the last extension of the last part of name. */
void strip_ext(char *name);
/* Appends a separator unless dir ends in one ("" becomes "/"); dir needs room
 * for one more character. A directory written with '\' only gets a '\'. */
void add_slash(char *dir);
/* Removes one trailing separator. */
void del_slash(char *dir);
/* A copy from xalloc; the caller frees it. */
char *save_str(const char *text);
/* A static string of n copies of ch, at most 120, overwritten by the next call. */
char *rep_char(int ch, int n);

#ifdef __cplusplus
}
#endif
#endif
