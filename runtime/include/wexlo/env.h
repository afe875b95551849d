#ifndef WEXLO_ENV_H
#define WEXLO_ENV_H
#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
#endif
