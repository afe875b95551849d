#ifndef WEXLO_STRUTIL_H
#define WEXLO_STRUTIL_H
#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
#endif
