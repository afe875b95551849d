/* The database access layer: keyed access to record files through drivers
 * registered in slots of db_drivers, with lock retries and status codes, and
 * the sequential driver of fixed-length records (reg_seqdrv). */
#ifndef WEXLO_DB_H
#define WEXLO_DB_H
#ifdef __cplusplus
extern "C" {
#endif

#define DB_FILES    8      /* descriptors 0..7 */
#define DB_DRIVERS  8      /* driver slots 1..8 */
#define DB_SEGMENTS 5      /* segments of one key */
#define DB_NAME_LEN 50     /* bytes of dbfile.name */

/* Field types (dbfield.type); they decide how a key segment compares. */
#define DB_TEXT   0
#define DB_SHORT  1        /* int16, little-endian */
#define DB_LONG   2        /* int32, little-endian */
#define DB_FLOAT  3        /* single precision */
#define DB_DOUBLE 4        /* double precision */

/* Key modes of db_key. */
#define DB_AT_LEAST 0      /* the first record whose key is at least the target */
#define DB_EXACT    1      /* a match of the whole key */
#define DB_PARTIAL  99     /* a match of every segment but the last */

/* Open flag: delete the file and start it empty. */
#define DB_EMPTY 2

/* Status codes; any other negative value is a driver's own error. */
enum db_codes {
    DB_OK = 0,
    DB_ERROR = -1,            /* reported elsewhere: never a message */
    DB_NO_FILE = -2,
    DB_NOT_OPEN = -3,
    DB_INDEX_CHANGED = -4,
    DB_NOT_FOUND = -5,
    DB_EXISTS = -6,
    DB_NO_PRIOR = -7,
    DB_NO_MORE = -8,
    DB_LOCKED = -9,
    DB_NOT_LOCKED = -10,
    DB_NO_MATCH = -11,
    DB_TRANSACTION = -12
};

/* One field of a record; a table ends with an entry whose name is NULL. */
typedef struct dbfield {
    char *name;
    short type;            /* DB_TEXT .. DB_DOUBLE */
    short length;          /* bytes in the record */
    short offset;          /* byte offset in the record */
    char *picture;         /* input picture, may be NULL */
} dbfield;

/* One key; a table ends with an entry whose segment count is negative. */
typedef struct dbkey {
    short nsegs;                   /* 1..5 */
    short spare;                   /* not used by the layer */
    short seg_offset[DB_SEGMENTS]; /* byte offsets of the segments in the record */
    short seg_length[DB_SEGMENTS];
    short seg_field[DB_SEGMENTS];  /* index into the field table, from 0 */
} dbkey;

/* One descriptor of db_files. */
typedef struct dbfile {
    short handle;          /* the driver's; the sequential driver's file handle, -1 when closed */
    short driver;          /* slot of db_drivers */
    short key;             /* current key: index into keys (key number - 1) */
    short reclen;
    short nfields;         /* entries of fields before its end */
    short nkeys;           /* entries of keys before its end */
    short retries;         /* lock retries; -1 for ever */
    short flags;           /* DB_EMPTY */
    short mode;            /* DB_AT_LEAST, DB_EXACT or DB_PARTIAL */
    dbfield *fields;
    dbkey *keys;
    char name[DB_NAME_LEN];
    char in_use;           /* 1 while open */
    char spare;
} dbfile;

/* A driver entry point: the descriptor (-1 for init and set_names) and the
 * caller's record buffer or the entry's own argument; returns a status. */
typedef int (*db_entry)(int descriptor, void *arg);

/* One driver slot; a slot whose init is NULL holds no driver. */
typedef struct dbdriver {
    void *data;            /* the driver's own; NULL for the sequential driver */
    db_entry init;         /* arg: db_init's init argument */
    db_entry open;
    db_entry close;
    db_entry add;          /* arg: the record buffer, as for the entries below */
    db_entry del;
    db_entry find;
    db_entry first;
    db_entry last;
    db_entry lock;
    db_entry next;
    db_entry prev;
    db_entry after;        /* after-access hook; arg NULL */
    db_entry update;
    db_entry reserved1;    /* arg NULL */
    db_entry set_names;    /* arg: the two names of db_init */
    db_entry reserved2;
    db_entry reserved3;
    db_entry reserved4;
    db_entry select_key;   /* arg NULL */
    db_entry reread;       /* arg: the record buffer */
    db_entry open_name;    /* arg: a copy of the name given to db_open */
} dbdriver;

extern dbdriver db_drivers[DB_DRIVERS + 1];   /* slot n is db_drivers[n]; [0] is not used */
extern dbfile db_files[DB_FILES];
extern int db_quiet;                          /* 1: db_status shows no message */

/* Each returns a status code unless said otherwise. */
int db_init(void *init_argument, const char *name1, const char *name2, int driver);
/* The descriptor 0..7, or a negative status. */
int db_open(const char *name, int reclen, dbkey *keys, dbfield *fields, int flags, int driver);
int db_close(int descriptor);
/* key from 1; retries -1 retries a locked record for ever, for every
 * descriptor, until the next db_key. Returns the select-key hook's result. */
int db_key(int descriptor, int key, int mode, int retries);
/* The target key is taken from buffer; the record found is copied into it. */
int db_find(int descriptor, void *buffer);
/* 0 when no record has buffer's value of key, DB_EXISTS when one has; buffer
 * is left as it was. */
int db_unique(int descriptor, int key, void *buffer);
int db_first(int descriptor, void *buffer);
int db_last(int descriptor, void *buffer);
int db_next(int descriptor, void *buffer);
int db_prev(int descriptor, void *buffer);
int db_add(int descriptor, void *buffer);
int db_upd(int descriptor, void *buffer);
int db_del(int descriptor, void *buffer);
int db_lock(int descriptor, void *buffer);
/* The driver's reserved hooks 1 to 4, their result unchanged. */
int db_reserved1(int descriptor);
int db_reserved2(int descriptor);
int db_reserved3(int descriptor);
int db_reserved4(int descriptor);
/* Shows code's message unless db_quiet is set or code is 0 or -1, and returns
 * code. Descriptor -1 closes every database file and chains to program; with
 * no program the program ends with exit status 1 and the message. */
int db_status(int descriptor, int code, const char *operation, const char *program);

/* Puts the sequential driver in slot n (1..DB_DRIVERS). */
void reg_seqdrv(int n);

#ifdef __cplusplus
}
#endif
#endif
