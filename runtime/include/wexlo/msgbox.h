#ifndef WEXLO_MSGBOX_H
#define WEXLO_MSGBOX_H
#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
#endif
