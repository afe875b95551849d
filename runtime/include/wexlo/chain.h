/* Running other programs. */
#ifndef WEXLO_CHAIN_H
#define WEXLO_CHAIN_H
#ifdef __cplusplus
extern "C" {
#endif

/* Ends this program and starts program, found along PATH, with the arguments
 * up to the NULL (at most 15; a 16th and those after it are dropped after a
 * message). chain(NULL) ends the program with status 0. Never returns. */
void chain(const char *program, ...)
#ifdef __GNUC__
    __attribute__((noreturn))
#endif
    ;

/* Runs command with the arguments up to the NULL through the shell, each
 * argument as one plain word, and returns its exit status (-1 when it could
 * not be started); do_cmd(NULL) runs an interactive shell. The screen is
 * repainted afterwards. */
int do_cmd(const char *command, ...);

/* Brings the screen up to date. */
void do_refresh(void);

#ifdef __cplusplus
}
#endif
#endif
