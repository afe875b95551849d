/* The output viewer: a printed file shown on screen, scrolled up, down and
 * sideways; lines may change colour with ESC and a letter ('A' is NORMAL). */
#ifndef WEXLO_VIEWER_H
#define WEXLO_VIEWER_H
#ifdef __cplusplus
extern "C" {
#endif

/* Shows file full-screen until Esc; width is the widest line that scrolling
 * to the right may reach. */
void view_output(const char *file, int width);
/* Edits an output file name of at most 8 characters in a small dialog; name
 * must hold 9 bytes. */
void ask_output_file(char *name);

#ifdef __cplusplus
}
#endif
#endif
