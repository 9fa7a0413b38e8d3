#!/usr/bin/env python3
"""Finds the seams in a recording of a drive's steady 1 kHz tone and measures each.

Usage: seam_sound.py RAW [--rate 48000] [--file-ms 2000] [--seams N]

RAW is what the sound device played: 16-bit little-endian stereo at --rate (a multiple of
1000). The left channel is cut into 1 ms blocks (one period of the tone each); a block is
steady when its level is the tone's (within 15 %) and its phase follows the block before (so
a jump in the sound's time shows even when the level stays). Every run of blocks that are not
steady, between the tone's first and last steady block, is a disturbance: silence (a gap), two
sounds at once (an overlap), or a jump. Disturbances within 300 ms of each other are one
place; the place nearest to where a seam is due (--file-ms after the seam before) is that
seam's, any other is a glitch within a recording.

Prints `name value unit` lines: per seam its disturbed and silent milliseconds, then
seam_sound_gap_median_ms and seam_sound_gap_worst_ms (goal at most 20), the silence's worst,
the most sound of a recording never heard (seam_sound_lost_worst_ms: its length less the
tone heard between the seams around it, for the recordings after the first), and glitches
within recordings.
"""

import argparse
import array
import cmath
import math
import sys

TONE_HZ = 1000
LEVEL_TOLERANCE = 0.15
PHASE_TOLERANCE = 0.3  # radians: 0.05 ms of the tone
SILENT_LEVEL = 0.1  # of the tone's level
GROUP_MS = 300
SEAM_WINDOW_MS = 400


def blocks(samples, per_block):
    """(level, phase) of each block of the left channel."""
    table = [cmath.exp(-2j * math.pi * k / per_block) for k in range(per_block)]
    out = []
    left = samples[0::2]
    for start in range(0, len(left) - per_block + 1, per_block):
        chunk = left[start:start + per_block]
        energy = sum(x * x for x in chunk)
        corr = sum(x * t for x, t in zip(chunk, table))
        out.append((math.sqrt(energy / per_block), cmath.phase(corr)))
    return out


def wrap(angle):
    return (angle + math.pi) % (2 * math.pi) - math.pi


def analyse(levels, file_ms, expected_seams):
    loud = sorted(level for level, _ in levels if level > 200)
    if not loud:
        return None
    nominal = loud[len(loud) // 2]
    steady = [abs(level / nominal - 1) < LEVEL_TOLERANCE for level, _ in levels]
    ok = [False] * len(levels)
    for i in range(1, len(levels)):
        ok[i] = (steady[i] and steady[i - 1] and
                 abs(wrap(levels[i][1] - levels[i - 1][1])) < PHASE_TOLERANCE)
    good = [i for i, flag in enumerate(ok) if flag]
    if not good:
        return None
    first, last = good[0], good[-1]
    # Runs of blocks that are not steady, as [start, end) in ms.
    runs = []
    i = first
    while i <= last:
        if ok[i]:
            i += 1
            continue
        j = i
        while j <= last and not ok[j]:
            j += 1
        runs.append([i, j])
        i = j
    places = []
    for run in runs:
        if places and run[0] - places[-1][-1][1] <= GROUP_MS:
            places[-1].append(run)
        else:
            places.append([run])
    # Each seam is the place nearest to where it is due: one recording's length after the
    # seam before (the recording's tone may run short, so the search window is wide).
    seams = {}
    taken = set()
    previous = first
    for seam in range(1, expected_seams + 1):
        due = previous + file_ms
        near = [(abs(place[0][0] - due), n) for n, place in enumerate(places)
                if n not in taken and abs(place[0][0] - due) <= SEAM_WINDOW_MS]
        if not near:
            previous = due
            continue
        n = min(near)[1]
        taken.add(n)
        place = places[n]
        begin, end = place[0][0], place[-1][1]
        disturbed = sum(b - a for a, b in place)
        silent = sum(1 for a, b in place for k in range(a, b)
                     if levels[k][0] < SILENT_LEVEL * nominal)
        # The recording before the seam: its tone heard since the seam before it.
        heard = sum(1 for k in range(previous, begin) if ok[k])
        seams[seam] = (disturbed, silent, begin - first, heard)
        previous = end
    glitches = [(sum(b - a for a, b in place), place[0][0] - first)
                for n, place in enumerate(places) if n not in taken]
    return nominal, seams, glitches, (last - first)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("raw")
    parser.add_argument("--rate", type=int, default=48000)
    parser.add_argument("--file-ms", type=int, default=2000)
    parser.add_argument("--seams", type=int, default=10)
    args = parser.parse_args()
    data = array.array("h")
    with open(args.raw, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    per_block = args.rate // TONE_HZ
    result = analyse(blocks(data, per_block), args.file_ms, args.seams)
    if result is None:
        print("seam_sound: no tone in the recording", file=sys.stderr)
        return 1
    nominal, seams, glitches, span = result
    # The drive's end is not a seam: playback stops there, and the last moment may be cut.
    print(f"sound_heard_s {span / 1000:.4g} s")
    print(f"sound_of_drive_s {(args.seams + 1) * args.file_ms / 1000:.4g} s")
    gaps = []
    silences = []
    heard_ms = []
    for seam in range(1, args.seams + 1):
        disturbed, silent, at, heard = seams.get(seam, (0, 0, None, None))
        if at is None:
            print(f"# seam {seam}: no disturbance found")
        else:
            print(f"# seam {seam}: {disturbed} ms disturbed, {silent} ms silent, at "
                  f"{at / 1000:.3f} s, after {heard} ms of the recording before")
            heard_ms.append(heard)
        gaps.append(disturbed)
        silences.append(silent)
    for disturbed, at in glitches:
        print(f"# glitch within a recording: {disturbed} ms at {at / 1000:.3f} s")
    gaps_sorted = sorted(gaps)
    print(f"seams {args.seams} seams")
    print(f"seams_disturbed {len(seams)} seams")
    print(f"seam_sound_gap_median_ms {gaps_sorted[len(gaps_sorted) // 2]} ms")
    print(f"seam_sound_gap_worst_ms {gaps_sorted[-1]} ms")
    print(f"seam_sound_silence_worst_ms {max(silences)} ms")
    if heard_ms:
        # A recording whose tone is heard for less than its length lost sound at a seam.
        short = [args.file_ms - h for h in heard_ms[1:]] or [args.file_ms - heard_ms[0]]
        print(f"seam_sound_lost_worst_ms {max(short)} ms")
    print(f"sound_glitches_within_recordings {len(glitches)} glitches")
    return 0


if __name__ == "__main__":
    sys.exit(main())
