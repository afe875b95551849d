/* Printing a page at a time: the printer capability file "prtcap", the print
 * page and its drawing calls, and the output to a file, a parallel or a serial
 * port, as printer codes or as PostScript. */
#ifndef WEXLO_PRINT_H
#define WEXLO_PRINT_H
#ifdef __cplusplus
extern "C" {
#endif

/* Print attribute word: one per cell of the print page. */
#define P_NORMAL       0x0000
#define P_ITALIC       0x0001
#define P_BOLD         0x0002
#define P_UNDER        0x0004
#define P_LQ           0x0008
#define P_PS           0x0010
#define P_SUBSCRIPT    0x0020
#define P_SUPERSCRIPT  0x0040
#define P_DBL_WIDE     0x0080
#define P_DBL_HIGH     0x0100
#define P_CONDENSED    0x0200
#define P_CPI5         0x0400
#define P_CPI10        0x0800
#define P_CPI12        0x1000
#define P_CPI16        0x2000
#define P_BOX          0x4000

/* The capability table: one slot per keyword of "prtcap", in keyword order;
 * val is NULL when the capability is absent. NUM_LINES and NUM_COLS hold their
 * number as their only byte. */
#define NUM_PRTCAPS 91
enum { NUM_LINES = 0, NUM_COLS = 1 };
typedef struct {
    unsigned char *val;
    short len;
} cap_slot;
extern cap_slot prtcaps[NUM_PRTCAPS];

/* The names of the entries of "prtcap", in file order. */
#define MAX_PRINTERS 65
struct printer_list {
    char *name[MAX_PRINTERS];
    int count;
};
extern struct printer_list printer_names;

/* 0, or -1 when "prtcap" cannot be found or opened; the list is read once. */
int list_printers(void);
/* The defaults, then the entry of that name unless name is empty. A missing
 * entry or a broken file ends the program. */
void load_prtcap(const char *name);

/* The box set (0..3, BOX1 to BOX4) of box_p, underln_p and upperln_p. */
extern int prt_boxset;

/* The page: rows and columns from 1; cells outside the page are ignored. */
void alloc_page(int lines, int cols);
void clear_page(void);
void free_page(int flag);
void print_page(void);

void poke_p(int row, int col, int attr, int ch);
void rephoriz_p(int row, int col, int attr, int n, int ch);
void repvert_p(int row, int col, int attr, int n, int ch);
void fill_p(int row, int col, int attr, int rows, int cols, int ch);
int xdisp_p(int row, int col, int attr, const char *text);
int ndisp_p(int row, int col, int attr, int n, const char *text);
int ndispb_p(int row, int col, int attr, int width, const char *text);
int disp_p(int row, int col, int attr, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 4, 5)))
#endif
    ;
int bdisp_p(int row, int col, int attr, int width, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 5, 6)))
#endif
    ;
int cdisp_p(int row, int col, int attr, int width, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 5, 6)))
#endif
    ;
void box_p(int row, int col, int attr, int height, int width);
void underln_p(int row, int col, int attr, int length);
void upperln_p(int row, int col, int attr, int length);

/* The output: 1, or 0 when name cannot be opened for writing; name is
 * upper-cased in place. A COM port is set up from settings ("9600N81"); empty
 * settings leave it as it is configured. */
int open_outdev(char *name, const char *settings);
void put_cap(int slot);
int put_attrs(int old_attr, int new_attr);
void prn_page(void);
void align_page(int lines, int width);

/* The device list: "File", then "com%d" and "lpt%d" for the ports the BIOS
 * port table holds (four serial words, then three parallel). */
int get_ports(unsigned int *words);
char **port_list(int count, const unsigned int *words);
void free_port_list(int count, char **list);

/* PostScript output, used by alloc_page and print_page when the loaded entry
 * has the POSTSCRIPT switch. */
void ps_prolog(void);
void ps_page(void);
void ps_font(int new_attr, int old_attr);

#ifdef __cplusplus
}
#endif
#endif
