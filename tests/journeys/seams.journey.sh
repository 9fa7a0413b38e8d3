#!/usr/bin/env bash
# A drive of ten 2 s recordings whose pictures are numbered from the start of the drive plays
# from its first recording to its last without a visible seam. The rear camera's picture is
# filmed off the screen (ffmpeg's X11 capture, three captures per picture) while the drive
# plays, and the number in every captured picture is read back: at each of the nine seams the
# last picture of one recording is followed straight by the first of the next, the rear
# window never goes away in between (no unreadable capture), and no picture comes back after
# a later one. The full-screen window does the same across two seams further on.
source "$(dirname "$0")/lib.sh"
j_begin seams
FPS=10
FILE_FRAMES=$((2 * FPS))
j_card "$J_TMP/card" --count 10 --duration 2 --events 0 --audio none --front 320x192@$FPS \
  --rear 160x96@$FPS --drive-frame-index
j_start --lang en "$J_TMP/card"
j_wait_listed

# film NAME X Y W H SECONDS: films the 160:96 picture centred in that screen region for
# SECONDS; each capture's bottom strip (the frame index: 20 cells) is averaged down to 20 grey
# values in $J_OUT/NAME.gray.
film() {
  local name=$1 vx=$2 vy=$3 vw=$4 vh=$5 seconds=$6
  local pw=$vw ph=$vh
  if [ $((vw * 96)) -gt $((vh * 160)) ]; then pw=$((vh * 160 / 96)); else ph=$((vw * 96 / 160)); fi
  local px=$((vx + (vw - pw) / 2)) py=$((vy + (vh - ph) / 2))
  pw=$((pw / 2 * 2)) ph=$((ph / 2 * 2))
  j_log "filming $name at ${pw}x${ph}+$px+$py for $seconds s"
  ffmpeg -loglevel error -f x11grab -framerate 30 -video_size "${pw}x${ph}" -i "$DISPLAY+$px,$py" \
    -t "$seconds" -vf "crop=iw:ih/16:0:ih-ih/8+ih/32,scale=20:1:flags=area,format=gray" \
    -f rawvideo "$J_OUT/$name.gray" || j_fail "the screen could not be filmed"
}

# check_film NAME FIRST LAST: the frame numbers of the film, as the journeys' reader decodes
# them, run without a gap or an unreadable capture from at most FIRST to at least LAST, and
# cross every seam they span straight from its last picture to its next.
check_film() {
  python3 - "$J_OUT/$1.gray" "$FILE_FRAMES" "$2" "$3" >"$J_OUT/$1.txt" <<'PY' ||
import sys
data = open(sys.argv[1], 'rb').read()
per_file, first, last = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])

def decode(cells):
    for rev in (False, True):
        l = cells[::-1] if rev else cells
        white, black = l[0], l[1]
        if white - black < 40:
            continue
        t = (white + black) / 2
        bits = [1 if c > t else 0 for c in l[2:18]]
        if (1 if l[18] > t else 0) != sum(bits) % 2 or l[19] > t:
            continue
        return int(''.join(map(str, bits)), 2)
    return -1

seen = [decode(list(data[i:i + 20])) for i in range(0, len(data) - 19, 20)]
print('captures:', len(seen))
readable = [i for i, n in enumerate(seen) if n >= 0]
if not readable:
    print('no capture shows a frame number'); sys.exit(1)
shown = []
for n in seen[readable[0]:readable[-1] + 1]:
    if not shown or shown[-1][0] != n:
        shown.append([n, 1])
    else:
        shown[-1][1] += 1
print('pictures in order:', ' '.join('%d*%d' % (n, c) for n, c in shown))
bad = []
if any(n < 0 for n, _ in shown):
    bad.append('an unreadable picture (a black or missing view) while the drive played')
numbers = [n for n, _ in shown]
if numbers != sorted(numbers):
    bad.append('a picture came back after a later one')
if numbers[0] > first or numbers[-1] < last:
    bad.append('filmed from %d to %d, not from %d to %d' % (numbers[0], numbers[-1], first, last))
for b in range(per_file, numbers[-1] + 1, per_file):
    a = b - 1
    if a < numbers[0]:
        continue
    if a in numbers and numbers.index(a) + 1 < len(numbers) and numbers[numbers.index(a) + 1] == b:
        print('seam at %d: picture %d for %d captures, then %d' % (b, a, shown[numbers.index(a)][1], b))
    else:
        bad.append('seam at %d: %d is not followed by %d' % (b, a, b))
if bad:
    print('\n'.join(bad)); sys.exit(1)
PY
    j_fail "$(cat "$J_OUT/$1.txt")"
  j_log "$1: $(grep -c '^seam' "$J_OUT/$1.txt") seams crossed without a gap"
}

# The first recording plays; its rear window (whose view lies at 2,19 with a 2-pixel frame
# around) is filmed while the whole drive plays.
j_dclick 900 83
j_until 10 j_window_named '^Video window 2$' >/dev/null || j_fail "the rear window did not show"
read -r x y w h < <(j_geometry "$(j_window_named '^Video window 2$')")
film rear $((x + 2)) $((y + 19)) $((w - 4)) $((h - 21)) 24
j_alive || j_fail "the viewer ended while the drive played"
check_film rear $((FILE_FRAMES - 1)) $((10 * FILE_FRAMES - 1))

# The sixth recording in full screen (its picture below the window's 40-pixel bar), filmed
# for 6 s: into the eighth or ninth recording, before the list ends.
j_dclick 900 183
j_until 10 j_video_moves || j_fail "no playback after a double-click on the sixth recording"
j_click 819 18
j_until 5 j_full_shown || j_fail "the full screen button did not go full screen"
read -r x y w h < <(j_geometry "$(j_window_named "$J_FULL_TITLE")")
film full "$x" $((y + 40)) "$w" $((h - 40)) 6
check_film full $((7 * FILE_FRAMES - 1)) $((8 * FILE_FRAMES))
j_shot full-screen >/dev/null
j_key Escape
j_until 5 j_full_gone || j_fail "Esc did not leave full screen"

j_answers || j_fail "the viewer stopped answering after the drive"
j_close_viewer
j_pass
