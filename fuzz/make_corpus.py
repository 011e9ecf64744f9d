#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into corpus/<target>/."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def record(seed, caption=b"Stage", wanderers=2):
    codes = [((seed * 7 + c * 3) % 11) for c in range(144)]
    codes = [c if c <= 6 else c + 5 for c in codes]  # 0-6, 12-15
    words = []
    for w in range(36):
        a, b, c, d = codes[4 * w : 4 * w + 4]
        words.append(a << 12 | b << 8 | c << 4 | d)
    words.append(0)
    for i in range(4):
        words.append(i << 10 | ((seed + i) % 4) << 8 | (13 * i + seed) % 144)
    words.append(0)
    for j in range(4):
        cell = (17 * j + seed) % 144 if j < wanderers else 144
        words.append((j % 2) << 10 | (j % 4) << 8 | (cell + 1) % 256)
    words.append(0)
    body = struct.pack("<47H", *words)
    return body + caption.ljust(16, b" ")[:16]


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def stage_record():
    jp = "ステージ\\~".encode("cp932")
    write("stage_record", "one_record", record(1, jp))
    write("stage_record", "three_records", b"".join(record(n) for n in range(1, 4)))
    write("stage_record", "five_with_gap", record(1) + record(2) + bytes(220) + record(5, wanderers=4))
    write("stage_record", "short_last_record", record(1) + record(2)[:57])
    write("stage_record", "cut_in_caption", record(3, "ピコタルン".encode("cp932"))[:103])
    write("stage_record", "empty_record", bytes(110))
    write("stage_record", "lone_lead_byte", record(4, b"a" * 15 + b"\x83"))
    write("stage_record", "invalid_caption", record(5, b"\x80\xa0\xfd\xff\x81\x20\x85\x40"))
    damaged = bytearray(record(6))
    damaged[0] = 0x70
    write("stage_record", "damaged_cell", bytes(damaged))
    damaged = bytearray(record(7))
    damaged[74] = 200
    write("stage_record", "damaged_cat", bytes(damaged))


def move_log():
    write("move_log", "three", b"3\r\n4098\r\n69\r\n12311\r\n")
    write("move_log", "blanks", b" 3 \r\n\t4098\t\r\n  69  \r\n 12311 \r\n")
    write("move_log", "lf_only", b"2\n1\n2")
    write("move_log", "zero", b"0\r\n")
    write("move_log", "negative_count", b"-5\r\n1\r\n")
    write("move_log", "short", b"3\r\n1\r\n2\r\n")
    write("move_log", "bad_cat", b"1\r\n16384\r\n")
    write("move_log", "bad_number", b"2\r\n1.5\r\n+7\r\n")
    write("move_log", "full", b"1001\r\n" + b"12311\r\n" * 1001)
    write("move_log", "too_long", b"1002\r\n" + b"0\r\n" * 3)


def setting_number():
    for i, text in enumerate([b"1", b"999", b" 12 ", b"-32768", b"32767", b"32768",
                              b"\t-0\t", b"on", b"", b"007", "１２".encode()]):
        write("setting_number", "n%02d" % i, text)


if __name__ == "__main__":
    stage_record()
    move_log()
    setting_number()
