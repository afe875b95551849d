/* The critical-error handler: a DOS critical error met by a file or device
 * call is shown in a small box drawn through the BIOS, and the call is then
 * made to fail with its error code (or, for a serial printer, made again). */
#ifndef WEXLO_CRITERR_H
#define WEXLO_CRITERR_H
#ifdef __cplusplus
extern "C" {
#endif

/* The serial port of the print output last opened (0 is COM1); the handler
 * reads its status lines when a write to a serial device faults. */
extern int prt_port;

/* Installs the handler; called once at start-up, before the window system. */
void init_harderr(void);
/* The message in the handler's box on screen rows 10 to 14, drawn through the
 * BIOS; waits for Enter and puts the cells under the box back. */
void crit_msg(const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 1, 2)))
#endif
    ;

#ifdef __cplusplus
}
#endif
#endif
