/* Dates and times: one signed 32-bit count of seconds in which 1 January 1970
 * 00:00:00 is 86400 (day 1) and 0 means no date, shown and read through masks
 * of the letters Y, M, D, H, N and S. */
#ifndef WEXLO_DATES_H
#define WEXLO_DATES_H
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif

/* Count to text through mask; flag 1 a date and time, 0 a duration. Static
   result of at most 14 characters, overwritten by each call; 0 gives "". */
char *ltocon(uint32_t count, const char *mask, int flag);

/* Text read through mask to a count; "" gives 0. A date after 18 January 2038
   03:14:07 comes back negative: its 32 bits, read unsigned, are its count. */
int32_t contol(const char *text, const char *mask);

/* The count of the current local date and time. */
int32_t today(void);

/* "YYYYMMDDHHNNSS" of the current local time into buffer (15 bytes or more). */
void now_str(char *buffer);

/* The current date as "YYMMDD", static. */
char *today_str(void);

/* A span "YYMMDDHHNNSS" in seconds, counted from the current month; 0 for an
   empty or invalid text. */
int32_t durtol(const char *text);

/* Appends n in decimal to text, with a leading "0" when it has one digit. */
void cat2dig(int n, char *text);

/* Reads two decimal digits at *pointer and moves it on; 0..99, or -1 the text
   has ended, -2 the first is no digit, -3 the text ends after the first, -4 the
   second is no digit. */
int get2dig(char **pointer);

#ifdef __cplusplus
}
#endif
#endif
