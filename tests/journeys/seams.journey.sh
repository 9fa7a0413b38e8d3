#!/usr/bin/env bash
# A drive of ten 2 s recordings whose pictures are numbered from the start of the drive plays
# from its first recording to its last without a visible seam. The rear camera's picture is
# filmed off the screen (ffmpeg's X11 capture, three captures per picture) while the drive
# plays, and the number in every captured picture is read back: at each of the nine seams the
# last picture of one recording is followed straight by the first of the next, the rear
# window never goes away in between (no unreadable capture), and no picture comes back after
# a later one.
source "$(dirname "$0")/lib.sh"
j_begin seams
FPS=10
FILE_FRAMES=$((2 * FPS))
j_card "$J_TMP/card" --count 10 --duration 2 --events 0 --audio none --front 320x192@$FPS \
  --rear 160x96@$FPS --drive-frame-index
j_start --lang en "$J_TMP/card"
j_wait_listed

# The first recording plays; its rear window shows the picture that is filmed.
j_dclick 900 83
j_until 10 j_window_named '^Video window 2$' >/dev/null || j_fail "the rear window did not show"
rear=$(j_window_named '^Video window 2$')
read -r x y w h < <(j_geometry "$rear")
# The view lies at 2,19 with a 2-pixel frame around; the 160 x 96 picture is centred in it.
vx=$((x + 2)) vy=$((y + 19)) vw=$((w - 4)) vh=$((h - 21))
pw=$vw ph=$vh
if [ $((vw * 96)) -gt $((vh * 160)) ]; then pw=$((vh * 160 / 96)); else ph=$((vw * 96 / 160)); fi
px=$((vx + (vw - pw) / 2)) py=$((vy + (vh - ph) / 2))
pw=$((pw / 2 * 2)) ph=$((ph / 2 * 2))
j_log "filming the rear picture at ${pw}x${ph}+$px+$py"

# Each capture's bottom strip (the frame index: 20 cells) averaged down to 20 grey values.
strips=$J_OUT/strips.gray
ffmpeg -loglevel error -f x11grab -framerate 30 -video_size "${pw}x${ph}" -i "$DISPLAY+$px,$py" \
  -t 24 -vf "crop=iw:ih/16:0:ih-ih/8+ih/32,scale=20:1:flags=area,format=gray" -f rawvideo \
  "$strips" &
grabber=$!
wait "$grabber" || j_fail "the screen could not be filmed"
j_alive || j_fail "the viewer ended while the drive played"

# The numbers, one a capture (-1 where none can be read), as the journeys' reader decodes them.
python3 - "$strips" "$FILE_FRAMES" 10 >"$J_OUT/seams.txt" <<'EOF' || j_fail "$(cat "$J_OUT/seams.txt")"
import sys
data = open(sys.argv[1], 'rb').read()
per_file, files = int(sys.argv[2]), int(sys.argv[3])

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
span = seen[readable[0]:readable[-1] + 1]
shown = []
for n in span:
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
last = per_file * files - 1
if numbers[0] > per_file - 1 or numbers[-1] != last:
    bad.append('filmed from %d to %d, not the whole drive' % (numbers[0], numbers[-1]))
for seam in range(1, files):
    a, b = seam * per_file - 1, seam * per_file
    if a in numbers and numbers.index(a) + 1 < len(numbers) and numbers[numbers.index(a) + 1] == b:
        print('seam %d: picture %d for %d captures, then %d' % (seam, a, shown[numbers.index(a)][1], b))
    elif a >= numbers[0] and b <= numbers[-1]:
        bad.append('seam %d: %d is not followed by %d' % (seam, a, b))
if bad:
    print('\n'.join(bad)); sys.exit(1)
EOF
j_log "$(grep -c '^seam' "$J_OUT/seams.txt") seams crossed without a gap"
j_answers || j_fail "the viewer stopped answering after the drive"
j_close_viewer
j_pass
