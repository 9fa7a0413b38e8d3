#!/usr/bin/env bash
# The sound at the seams of a drive, measured on a sound device of the benchmark's own.
#
# Usage: bash bench/drive/seam_sound.sh [BUILD_DIR] [FILES]   (default build, 11 files)
# With SEAM_SOUND_KEEP=FILE the recorded sound is kept there (raw, s16le stereo 48 kHz).
#
# How it works: a private sound server (PulseAudio, installed here when missing) is started
# with a null sink at 48 kHz as its only, default output, and the sink's monitor is recorded
# (parec, 16-bit stereo) from before playback starts until it ends. bench_seams --tone then
# plays a drive of FILES recordings of 2 s through the playback controller, as the viewer
# does, on that device: the drive's sound is a steady 1 kHz tone whose phase runs on from one
# recording into the next (roadlog-mkcard --tone), so the recording is one unbroken tone
# wherever playback is seamless. seam_sound.py cuts the recording into 1 ms blocks and marks
# those whose level or phase breaks from the tone (silence while one recording's sound ended
# and the next has not begun, both heard at once, or a jump in time); each seam's figure is
# the milliseconds so marked where the seam falls. Goal: seam_sound_gap_worst_ms at most 20.
# bench_seams prints its picture figures for the same run first.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
files=${2:-11}
bench_bin="$build/bench/drive/bench_seams"
[[ -x "$bench_bin" ]] || { echo "seam_sound: build $bench_bin first" >&2; exit 1; }

if ! command -v pulseaudio >/dev/null || ! command -v parec >/dev/null; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo=sudo
  $sudo apt-get install -y --no-install-recommends pulseaudio pulseaudio-utils
fi

work=$(mktemp -d)
server_pid=""
record_pid=""
cleanup() {
  [[ -n "$record_pid" ]] && kill "$record_pid" 2>/dev/null || true
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server, its socket and its state all live in the work folder: nothing of the user's
# own sound setup is read or touched.
mkdir -m 700 "$work/run" "$work/home"
export XDG_RUNTIME_DIR="$work/run" PULSE_RUNTIME_PATH="$work/run/pulse" HOME="$work/home"
export PULSE_SERVER="unix:$work/run/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --log-target=stderr \
  --log-level=error \
  -L "module-native-protocol-unix socket=$work/run/native auth-anonymous=1" \
  -L "module-null-sink sink_name=bench rate=48000 channels=2" \
  2>"$work/server.log" &
server_pid=$!
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null || { cat "$work/server.log" >&2; exit 1; }
pactl set-default-sink bench

parec -d bench.monitor --format=s16le --rate=48000 --channels=2 --latency-msec=10 \
  >"$work/sound.raw" &
record_pid=$!
sleep 0.3

"$bench_bin" --tone --files "$files" --front 1280x720
sleep 0.3
kill "$record_pid"
wait "$record_pid" 2>/dev/null || true
record_pid=""

[[ -n "${SEAM_SOUND_KEEP:-}" ]] && cp "$work/sound.raw" "$SEAM_SOUND_KEEP"
python3 "$here/seam_sound.py" "$work/sound.raw" --rate 48000 --file-ms 2000 \
  --seams $((files - 1))
