#!/usr/bin/env bash
# The Debian package: builds roadlog_<version>_<arch>.deb with CPack from the build folder
# the test command built (only what the package installs is brought up to date), checks it
# with lintian, validates its AppStream description and desktop entry, and runs programs
# unpacked from it into a scratch root, away from the build folder and its libraries.
# The package and the logs stay in build/deb/.
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$(pwd)
build=${ROADLOG_BUILD:-build}
out=$build/deb
start=$SECONDS
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

# The tools this stage needs, each named with the Debian package that has it.
missing=()
for tool_package in lintian:lintian appstreamcli:appstream help2man:help2man \
    dpkg-shlibdeps:dpkg-dev cpack:cmake; do
  command -v "${tool_package%%:*}" >/dev/null || missing+=("${tool_package#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "deb: missing tools; install the Debian packages: ${missing[*]}" \
       "(sudo apt-get install ${missing[*]}, or bash scripts/install-deps.sh)" >&2
  exit 1
fi

# The build folder of the test command; one configured before help2man was installed has no
# man pages and is configured again.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
elif ! grep -q roadlog_man_pages "$build/build.ninja" 2>/dev/null; then
  cmake "$build" >/dev/null
fi
cmake --build "$build" -j 2 --target roadlog_package_contents roadlog-mkcard >/dev/null

rm -rf "$out" && mkdir -p "$out"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb=$out/roadlog_${version}_${arch}.deb
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$top/$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  echo "deb: cpack failed" >&2
  exit 1
fi
[ -f "$deb" ] || { echo "deb: cpack did not write $deb" >&2; ls "$out" >&2; exit 1; }
rm -rf "$out/_CPack_Packages"
echo "deb: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb --field "$deb" Depends Recommends

# No errors and no warnings, but the ones the package's overrides file explains.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1; then
  cat "$out/lintian.log" >&2
  echo "deb: lintian found errors or warnings" >&2
  exit 1
fi
echo "deb: lintian: no errors or warnings"

root=$out/root
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"

# Every installed program with its man page; the desktop entry, its icon in each size of
# the icon theme and the AppStream description, which names screenshots that are in docs/.
failed=0
programs=(roadlog roadlog-info roadlog-export roadlog-report roadlog-cfg)
for program in "${programs[@]}"; do
  for file in "usr/bin/$program" "usr/share/man/man1/$program.1.gz"; do
    [ -f "$root/$file" ] || { echo "deb: $file is not in the package" >&2; failed=1; }
  done
done
shipped=$(cd "$root/usr/bin" && ls)
if [ "$shipped" != "$(printf '%s\n' "${programs[@]}" | sort)" ]; then
  echo "deb: the package's programs are $(echo $shipped), expected ${programs[*]}" >&2
  failed=1
fi
for size in 16 22 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/roadlog.png
  if ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
    echo "deb: no $size x $size icon" >&2
    failed=1
  fi
done
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
if ! appstreamcli validate --no-net "$metainfo" >"$out/appstream.log" 2>&1 ||
   ! appstreamcli validate-tree --no-net "$root" >>"$out/appstream.log" 2>&1; then
  cat "$out/appstream.log" >&2
  echo "deb: the AppStream description does not validate" >&2
  failed=1
fi
if ! grep -q "<release version=\"$version\"" "$metainfo"; then
  echo "deb: the AppStream description has no release $version" >&2
  failed=1
fi
for image in $(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$metainfo"); do
  [ -f "docs/$image" ] || { echo "deb: the screenshot $image is not in docs/" >&2; failed=1; }
done

# The unpacked programs run from the scratch root with the system's libraries only, in a
# fresh home: their resources are inside them, nothing comes from the build folder.
mkdir -p "$out/home"
run() {
  timeout 60 env -u LD_LIBRARY_PATH HOME="$top/$out/home" XDG_RUNTIME_DIR="$top/$out/home" \
      QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$root/usr/bin/$@"
}
if ! reported=$(run roadlog --version 2>&1) || [[ "$reported" != *"$version"* ]]; then
  echo "deb: the unpacked roadlog --version said: $reported" >&2
  failed=1
fi
for program in roadlog-info roadlog-export roadlog-report roadlog-cfg; do
  if ! help=$(run "$program" --help 2>&1) || [[ "$help" != *Usage:* ]]; then
    echo "deb: the unpacked $program --help said: $help" >&2
    failed=1
  fi
done
# On a card: the tool reads its recordings, and the viewer shows the first one, with its map
# page and the browser engine's helper program from the system.
QT_QPA_PLATFORM=offscreen "$build/tools/mkcard/roadlog-mkcard" "$out/card" --count 2 \
    --rear 160x96@10 >/dev/null 2>&1
if [ "$(run roadlog-info --json --telemetry "$out/card" | grep -c '"loadable": true')" != 2 ]; then
  echo "deb: the unpacked roadlog-info did not read the two recordings of a card" >&2
  failed=1
fi
if ! run roadlog --lang en --screenshot "$top/$out/viewer.png" "$top/$out/card" \
     >"$out/viewer.log" 2>&1 || [ ! -s "$out/viewer.png" ]; then
  cat "$out/viewer.log" >&2
  echo "deb: the unpacked viewer did not show the card" >&2
  failed=1
fi
rm -rf "$root" "$out/card" "$out/home"

[ "$failed" -eq 0 ] || exit 1
echo "deb: passed in $((SECONDS - start)) s"
