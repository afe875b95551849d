#ifndef WEXLO_DATES_H
#define WEXLO_DATES_H
#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
#endif
