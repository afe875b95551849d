#!/usr/bin/env python3
"""Writes the sample workspace's orders table (records/orders.tbl) and adds its
elements to the customers' element dictionary (records/custdict.elt), so that a
report over the customers can link to their orders. The customer table's own
file and dictionary records stay byte for byte as they are; running it again
gives the same files."""
import os
import struct
import sys

TBL = 78    # table file record
ELT = 138   # element dictionary record
CUSTOMER_IDS = 5   # the dictionary's first records: the customer table's own

here = os.path.dirname(os.path.abspath(__file__))
records = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "sample", "workspace", "records")

# The orders' own elements: id, name, description, type letter, length text, mask.
ELEMENTS = [
    (6, "ORDERNO", "Order number", "L", "6", "zz,zz9"),
    (7, "ODATE", "Order date", "Y", "4", "MM-DD-YY"),
    (8, "ITEM", "Item ordered", "A", "20", "X" * 20),
    (9, "QTY", "Quantity", "I", "2", "z9"),
    (10, "AMOUNT", "Order amount", "M", "8", "$,$$$,$$9.99-"),
    (11, "NOTES", "Order notes", "E", "1K", "x" * 40),
]

# The table's records: ids, occurrences, prompt, key type, segments, segment starts and lengths.
TABLE = [
    ([6], 1, "Order number", "U", "0", [], []),
    ([1], 1, "Customer number", "D", "0", [], []),
    ([7], 1, "Order date", "N", "0", [], []),
    ([8], 1, "Item ordered", "N", "0", [], []),
    ([9], 1, "Quantity", "N", "0", [], []),
    ([10], 1, "Order amount", "N", "0", [], []),
    ([11], 1, "Order notes", "N", "0", [], []),
    ([1, 6], 1, "Customer and order", "U", "2", [1, 1], [10, 6]),
]


def text(s, n):
    b = s.encode("ascii")
    assert len(b) < n, s
    return b + b"\0" * (n - len(b))


def elt_record(ident, name, desc, type_, length, mask):
    r = text(name, 11) + text(desc, 31) + type_.encode() + text(length, 4) + text(mask, 81)
    r += b"N" + text("ab", 3) + struct.pack("<i", ident) + b" \0"
    assert len(r) == ELT
    return r


def tbl_record(ids, occurrences, prompt, key, segments, starts, lengths):
    r = bytearray(TBL)
    for i, v in enumerate(ids):
        struct.pack_into("<i", r, 4 * i, v)
    r[20:22] = b"ZZ"
    struct.pack_into("<h", r, 22, occurrences)
    r[24:55] = text(prompt, 31)
    r[55:58] = key.encode() + b"z" + segments.encode()
    for i, v in enumerate(starts):
        struct.pack_into("<h", r, 58 + 2 * i, v)
    for i, v in enumerate(lengths):
        struct.pack_into("<h", r, 68 + 2 * i, v)
    return bytes(r)


def main():
    dict_path = os.path.join(records, "custdict.elt")
    with open(dict_path, "rb") as f:
        old = f.read()
    kept = b""
    for at in range(0, len(old) - len(old) % ELT, ELT):
        rec = old[at:at + ELT]
        if struct.unpack_from("<i", rec, 132)[0] <= CUSTOMER_IDS:
            kept += rec
    new = kept + b"".join(elt_record(*e) for e in ELEMENTS)
    head = bytearray(TBL)
    head[0:14] = text("custdict", 15)[:14]
    struct.pack_into("<h", head, 60, len(TABLE))
    table = bytes(head) + b"".join(tbl_record(*t) for t in TABLE)
    with open(dict_path + ".new", "wb") as f:
        f.write(new)
    os.replace(dict_path + ".new", dict_path)
    tbl_path = os.path.join(records, "orders.tbl")
    with open(tbl_path + ".new", "wb") as f:
        f.write(table)
    os.replace(tbl_path + ".new", tbl_path)


if __name__ == "__main__":
    main()
