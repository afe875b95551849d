/* passwd.h: password access to a project's menu programs. A project's users
 * and their salted password hashes live in "PROJECT.pwd" in the directory named
 * by HOME (else the current one); checkperms checks a user there, or accepts
 * the short-lived ticket that an earlier program of the project handed on.
 * C linkage; gnu89 C and C++. */
#ifndef PASSWD_H
#define PASSWD_H
#ifdef __cplusplus
extern "C" {
#endif

/* Permissions before a user has been checked. */
#define PERM_DEFAULT 0u
/* A user id: at most 32 characters (letters, digits, '.', '_', '-'), and its NUL. */
#define NAMEARLEN 33
/* What checkperms puts in the password buffer: a ticket "tkt-" and 32 hex
 * digits, never the password. */
#define PWDARLEN 40

/* Checks the user of the program for project: a ticket given as argv[2] for
 * the user id argv[1] is accepted while the program that got it is running
 * (and at most 12 hours); otherwise the user id and password are asked for in
 * a window. On success userid (NAMEARLEN bytes) gets the user id and password
 * (PWDARLEN bytes) a ticket to hand on, and the user's permission word is
 * returned. Otherwise the program ends with a message and exit status 1. */
unsigned int checkperms(const char *project, int argc, char *argv[], char *userid, char *password);

/* Adds or replaces userid in the project's password file with a new salt (a
 * NULL password removes the user). 0 on success, -1 with nothing changed; 1
 * when there is no such user to remove, and no file is written. */
int setperms(const char *project, const char *userid, const char *password, unsigned int perms);

#ifdef __cplusplus
}
#endif
#endif
