/* Number pictures and small string tools. */
#ifndef WEXLO_STRUTIL_H
#define WEXLO_STRUTIL_H
#ifdef __cplusplus
extern "C" {
#endif

/* value through a numeric picture ('9', 'Z'/'z', ',', '+', '-', one '.');
   static result exactly as long as the picture (at most 47 characters), whose
   first character is '?' when the number did not fit. */
char *picture_num(double value, const char *picture);

/* Reverses text in place. */
char *rev_str(char *text);

/* flags, applied in this order: 1 removes leading blanks, 2 trailing blanks,
   4 turns lower-case letters into upper case; other bits do nothing. */
char *edit_str(char *text, int flags);
char *ltrim_str(char *text);
char *rtrim_str(char *text);

/* ASCII letters only; other bytes stay. */
char *upper_str(char *text);
char *lower_str(char *text);

/* text into a field of width bytes, the rest NUL-filled (no terminator when
   text fills it); returns the address just after the field. */
char *pad_copy(char *field, const char *text, int width);

/* At most n characters of text and a terminator (dest holds n + 1 bytes). */
char *copy_n(char *dest, const char *text, int n);

/* The length of text, at most n; reads no further than n bytes. */
int len_n(const char *text, int n);

#ifdef __cplusplus
}
#endif
#endif
