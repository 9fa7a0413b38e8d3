#!/usr/bin/env bash
# A generated card as common tools see it: ffprobe lists both video streams, the sound and
# the metadata track, and ffmpeg decodes every stream without an error.
set -euo pipefail
mkcard=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$mkcard" "$out" --count 1 --duration 2 --rear 128x72 --audio aac >/dev/null 2>&1
file=$(find "$out" -name '*.mp4' | head -1)
streams=$(ffprobe -v error -show_entries stream=codec_type,codec_name,codec_tag_string -of csv=p=0 "$file")
expected=$'h264,video,avc1\nh264,video,avc1\naac,audio,mp4a\nbin_data,data,gpmd'
if [ "$streams" != "$expected" ]; then
  echo "unexpected streams:"; echo "$streams"; exit 1
fi
errors=$(ffmpeg -v error -i "$file" -map 0:v -map 0:a -f null - 2>&1)
if [ -n "$errors" ]; then echo "decode errors: $errors"; exit 1; fi
