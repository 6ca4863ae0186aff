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
         ./usr/share/mime/packages/tervalo.xml ./usr/share/man/man1/tervalo.1.gz \
         ./usr/share/metainfo/org.example.tervalo.metainfo.xml; do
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
grep -qx 'Categories=Education;Math;' "$desktop" || fail "desktop entry category"
# Romanian by default, English for an English desktop.
for key in Name Comment Keywords; do
  grep -q "^$key=" "$desktop" || fail "desktop entry lacks $key"
  grep -q "^$key\[en\]=" "$desktop" || fail "desktop entry lacks $key[en]"
done
grep -qx 'Comment=Lucrari de laborator de teoria grafurilor' "$desktop" || fail "desktop entry comment is not Romanian"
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

# The metainfo as the software centres read it, and the desktop entry it
# launches, checked together in the unpacked tree (no network).
metainfo="$scratch/root/usr/share/metainfo/org.example.tervalo.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" >"$scratch/as.log" 2>&1 || { cat "$scratch/as.log"; fail "appstreamcli validate"; }
appstreamcli validate-tree --no-net "$scratch/root" >"$scratch/astree.log" 2>&1 ||
  { cat "$scratch/astree.log"; fail "appstreamcli validate-tree"; }
grep -q '<launchable type="desktop-id">tervalo.desktop</launchable>' "$metainfo" || fail "metainfo launches no tervalo.desktop"
grep -q '<binary>tervalo</binary>' "$metainfo" || fail "metainfo provides no binary"
grep -q '<mediatype>application/x-tervalo</mediatype>' "$metainfo" || fail "metainfo provides no MIME type"

# The manual page: gzip-compressed, renders without a warning, and names every
# option that --help lists.
man_page="$scratch/root/usr/share/man/man1/tervalo.1.gz"
gzip -t "$man_page" || fail "man page is not gzip"
rendered=$(MANWIDTH=100 LC_ALL=C.UTF-8 man --warnings -l "$man_page" 2>"$scratch/man.log") || { cat "$scratch/man.log"; fail "man -l"; }
[ ! -s "$scratch/man.log" ] || { cat "$scratch/man.log"; fail "man page warnings"; }
grep -q 'tervalo - lucrari de laborator de teoria grafurilor' <<<"$rendered" || fail "man page NAME line"
[ "$(lexgrog "$man_page" | cut -d'"' -f2)" = "tervalo - lucrari de laborator de teoria grafurilor" ] || fail "whatis line"
help=$("$scratch/root/usr/bin/tervalo" --help)
for option in $(grep -oE -- '--[a-z]+' <<<"$help" | sort -u); do
  grep -qF -- "$option" <<<"$rendered" || fail "man page lacks $option"
done
for key in F9 Ctrl+P Ctrl+O Ctrl+S Ctrl+Shift+S Ctrl+Z Ctrl+Y Ctrl+F6 Ctrl+0; do
  grep -qF -- "$key" <<<"$rendered" || fail "man page lacks the key $key"
done

# The packaged program starts and keeps running until it is stopped.
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/root/usr/bin/tervalo" >/dev/null 2>&1
rc=$?
set -e
[ "$rc" -eq 124 ] || fail "the packaged program ended by itself (exit $rc)"
echo "package ok: $(basename "$deb")"
