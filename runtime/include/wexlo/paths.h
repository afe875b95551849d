#ifndef WEXLO_PATHS_H
#define WEXLO_PATHS_H
#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
#endif
