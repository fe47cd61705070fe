#!/usr/bin/env python3
"""Converts a 24/32-bit ZPixmap XWD window dump (from `xwd`) to PNG, for looking at a real window."""
import struct
import sys
import zlib


def main(src, dst):
    data = open(src, "rb").read()
    h = struct.unpack(">25I", data[:100])
    header_size, width, height, bpp, bytes_per_line, ncolors, byte_order = h[0], h[4], h[5], h[11], h[12], h[19], h[7]
    if bpp != 32:
        sys.exit("only 32-bit dumps are handled")
    pixels = data[header_size + ncolors * 12:]
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * 4]
        out = bytearray(b"\0")
        for x in range(width):
            b0, b1, b2, b3 = line[x * 4:x * 4 + 4]
            out += bytes((b2, b1, b0)) if byte_order == 0 else bytes((b1, b2, b3))
        rows.append(bytes(out))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b"")
    open(dst, "wb").write(png)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
