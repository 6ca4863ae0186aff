#!/usr/bin/env bash
# Builds the Debian package from a finished build tree, unpacks it into a
# scratch root and checks its files, its dependencies, and that the program
# in it starts.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >/dev/null
deb=$(ls "$scratch"/out/*.deb)
[ -f "$deb" ] || fail "no .deb built"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/tervalo ./usr/share/applications/tervalo.desktop \
         ./usr/share/icons/hicolor/scalable/apps/tervalo.svg \
         ./usr/share/mime/packages/tervalo.xml; do
  grep -qx "$f" <<<"$files" || fail "package lacks $f"
done

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libgvc6 libcgraph6 fonts-liberation; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done

# apt resolves every dependency by itself (a simulation changes nothing).
if command -v apt-get >/dev/null; then
  apt-get install -s "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt cannot install $deb"; }
fi

dpkg-deb -x "$deb" "$scratch/root"
desktop="$scratch/root/usr/share/applications/tervalo.desktop"
grep -qx 'Name=Tervalo' "$desktop" || fail "desktop entry name"
grep -qx 'Icon=tervalo' "$desktop" || fail "desktop entry icon"
grep -qx 'Categories=Education;' "$desktop" || fail "desktop entry category"
# A double click in a file manager hands the file to the program.
grep -qx 'Exec=tervalo %f' "$desktop" || fail "desktop entry does not take a file"
grep -qx 'MimeType=application/x-tervalo;' "$desktop" || fail "desktop entry lacks the MIME type"

# The MIME file is one shared-mime-info reads: built into a database of its
# own, a saved exercise is known by its name and by its first line.
mime="$scratch/mime"
mkdir -p "$mime/packages"
cp "$scratch/root/usr/share/mime/packages/tervalo.xml" "$mime/packages/"
update-mime-database "$mime" >"$scratch/mime.log" 2>&1 || { cat "$scratch/mime.log"; fail "update-mime-database"; }
grep -q 'application/x-tervalo' "$mime/globs2" && grep -q '\*\.tervalo' "$mime/globs2" || fail "no glob for *.tervalo"
grep -q 'application/x-tervalo' "$mime/magic" || fail "no magic for the first line"

# The packaged program starts and keeps running until it is stopped.
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/root/usr/bin/tervalo" >/dev/null 2>&1
rc=$?
set -e
[ "$rc" -eq 124 ] || fail "the packaged program ended by itself (exit $rc)"
echo "package ok: $(basename "$deb")"
