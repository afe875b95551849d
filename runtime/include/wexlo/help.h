/* Context help: numbered messages of the program's help file. */
#ifndef WEXLO_HELP_H
#define WEXLO_HELP_H
#ifdef __cplusplus
extern "C" {
#endif

/* Shows help message number; -1 shows nothing. */
void help_msg(int number);

#ifdef __cplusplus
}
#endif
#endif
