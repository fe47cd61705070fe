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
    if bpp not in (24, 32):
        sys.exit("only 24- and 32-bit dumps are handled")
    size = bpp // 8
    pixels = data[header_size + ncolors * 12:]
    rgb = bytearray()
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * size]
        for x in range(width):
            p = line[x * size:x * size + size]
            # LSB-first dumps hold blue, green, red (then padding); MSB-first ones the reverse.
            rgb += bytes((p[2], p[1], p[0])) if byte_order == 0 else bytes(p[size - 3:size])
    png.write_rgb(dst, width, height, rgb)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
