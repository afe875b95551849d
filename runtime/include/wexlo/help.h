/* Context help: numbered messages of the program's help file. */
#ifndef WEXLO_HELP_H
#define WEXLO_HELP_H
#ifdef __cplusplus
extern "C" {
#endif

/* Names the program's help file: name, with or without ".hlp", found along
 * PATH, else in the current directory, where a new one is then made. An empty
 * name leaves the program without help. Opens nothing yet; returns 1. */
int open_help(const char *name);

/* Shows help message number in its window, where the user can scroll it,
 * reshape the window and edit the text. Does nothing for a negative number,
 * before open_help, and while a help message is already on screen. */
void help_msg(int number);

#ifdef __cplusplus
}
#endif
#endif
