#!/usr/bin/env python3
"""Converts a 24/32-bit ZPixmap XWD window dump (from `xwd`) to PNG, for looking at a real window."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import png  # noqa: E402


def main(src, dst):
    data = open(src, "rb").read()
    h = struct.unpack(">25I", data[:100])
    header_size, width, height, bpp, bytes_per_line, ncolors, byte_order = h[0], h[4], h[5], h[11], h[12], h[19], h[7]
    if bpp != 32:
        sys.exit("only 32-bit dumps are handled")
    pixels = data[header_size + ncolors * 12:]
    rgb = bytearray()
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * 4]
        for x in range(width):
            b0, b1, b2, b3 = line[x * 4:x * 4 + 4]
            rgb += bytes((b2, b1, b0)) if byte_order == 0 else bytes((b1, b2, b3))
    png.write_rgb(dst, width, height, rgb)

if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
