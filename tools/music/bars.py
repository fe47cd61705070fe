#!/usr/bin/env python3
"""Counts the distinct bars of every voice of a Standard MIDI File, to see how much an
arrangement varies: a bass or drum part that plays the same two bars all through shows here as
2 distinct bars out of 80. A bar is its notes (start within the bar, key, length); velocities do
not count, so phrasing alone does not make a bar new. Bars without notes are left out.

usage: bars.py FILE.mid...
"""
import struct
import sys


def read_varlen(data, at):
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, at


def read_notes(path):
    """Returns (division, bar length in ticks, [(channel, start, key, length)])."""
    data = open(path, 'rb').read()
    if data[:4] != b'MThd':
        raise ValueError(f'{path}: not a Standard MIDI File')
    header_length, _, tracks, division = struct.unpack('>IHHH', data[4:14])
    if division & 0x8000:
        raise ValueError(f'{path}: SMPTE time division is not supported')
    bar = division * 4
    notes, at = [], 8 + header_length
    for _ in range(tracks):
        if data[at:at + 4] != b'MTrk':
            raise ValueError(f'{path}: broken track chunk')
        length = struct.unpack('>I', data[at + 4:at + 8])[0]
        at, end, tick, status, sounding = at + 8, at + 8 + length, 0, 0, {}
        while at < end:
            delta, at = read_varlen(data, at)
            tick += delta
            if data[at] & 0x80:
                status = data[at]
                at += 1
            kind = status & 0xF0
            if status == 0xFF:
                meta = data[at]
                size, at = read_varlen(data, at + 1)
                if meta == 0x58:  # time signature: the first one sets the bar for the file
                    bar = division * 4 * data[at] // (1 << data[at + 1])
                at += size
            elif status in (0xF0, 0xF7):
                size, at = read_varlen(data, at)
                at += size
            elif kind in (0xC0, 0xD0):
                at += 1
            else:
                first, second = data[at], data[at + 1]
                at += 2
                channel = status & 0x0F
                if kind == 0x90 and second > 0:
                    sounding[(channel, first)] = tick
                elif kind == 0x80 or (kind == 0x90 and second == 0):
                    start = sounding.pop((channel, first), None)
                    if start is not None:
                        notes.append((channel, start, first, tick - start))
    return division, bar, notes


def main(paths):
    for path in paths:
        division, bar, notes = read_notes(path)
        last = max((start + length for _, start, _, length in notes), default=0)
        print(f'{path}: {(last + bar - 1) // bar} bars of {bar // division} beats')
        by_channel = {}
        for channel, start, key, length in sorted(notes, key=lambda n: (n[1], n[2])):
            bars = by_channel.setdefault(channel, {})
            bars.setdefault(start // bar, []).append((start % bar, key, length))
        for channel in sorted(by_channel):
            bars = by_channel[channel]
            distinct = len({tuple(content) for content in bars.values()})
            name = ' (drums)' if channel == 9 else ''
            print(f'  channel {channel + 1:2d}{name:8s} {distinct:4d} distinct of {len(bars):4d} bars with notes')


if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
