#!/usr/bin/env bash
# Builds the Debian package from a finished build tree, unpacks it into a
# scratch root and checks its files, its dependencies, what lintian says of
# it, and that the program in it starts.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >/dev/null
deb=$(ls "$scratch"/out/*.deb)
[ -f "$deb" ] || fail "no .deb built"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/tervalo ./usr/lib/tervalo/modules/libtervalo_graphviz.so ./usr/lib/tervalo/modules/libtervalo_print.so \
         ./usr/share/applications/tervalo.desktop \
         ./usr/share/icons/hicolor/scalable/apps/tervalo.svg \
         ./usr/share/mime/packages/tervalo.xml ./usr/share/man/man1/tervalo.1.gz \
         ./usr/share/metainfo/org.example.tervalo.metainfo.xml \
         ./usr/share/doc/tervalo/copyright ./usr/share/doc/tervalo/changelog.gz \
         ./usr/share/doc/tervalo/README.md.gz ./usr/share/doc/tervalo/docs/slide.png \
         ./usr/share/lintian/overrides/tervalo; do
  grep -qx "$f" <<<"$files" || fail "package lacks $f"
done

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libgvc6 libcgraph6 fonts-liberation; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done

# lintian, as a distribution runs it: no error, no warning, and no info or
# pedantic tag either; what it wrongly reports is in the package's
# overrides, each with its reason, and an override that no longer matches
# is reported too. Experimental tags are left out: they are not settled.
command -v lintian >/dev/null || fail "lintian is not installed (Debian package lintian)"
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning,info,pedantic "$deb" \
  >"$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log"; fail "lintian reports tags"; }
grep -E '^[EWIP]: ' "$scratch/lintian.log" && fail "lintian reports tags"

# The extended description, as dpkg and apt show it: a paragraph on the
# exercises and one on the teacher's work, in plain text.
description=$(dpkg-deb -f "$deb" Description)
[ "$(wc -l <<<"$description")" -gt 5 ] || fail "no extended description: $description"
grep -q '&[a-z]*;' <<<"$description" && fail "the description holds markup: $description"
for words in 'spanning tree' 'sheets' "checks a class" 'steps'; do
  grep -qF "$words" <<<"$description" || fail "the description does not name the $words"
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

# The copyright file is machine-readable, as python-debian reads it: every
# group of files has its holders and a license whose text is in the file.
/usr/bin/python3 - "$scratch/root/usr/share/doc/tervalo/copyright" <<'PY' || fail "copyright file"
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    c = Copyright(f, strict=True)
assert c.header.format == "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/", c.header.format
assert c.header.upstream_name == "Tervalo", c.header.upstream_name
texts = {p.license.synopsis for p in c.all_license_paragraphs() if p.license.text.strip()}
groups = list(c.all_files_paragraphs())
assert groups and "*" in groups[0].files, "no paragraph for every file"
for p in groups:
    assert p.copyright.strip(), f"{p.files}: no copyright holder"
    assert p.license.text.strip() or p.license.synopsis in texts, f"{p.files}: no text of {p.license.synopsis}"
PY

# The changelog is Debian's, compressed reproducibly, and its last entry is
# the version packaged (and the one the metainfo releases).
changelog="$scratch/root/usr/share/doc/tervalo/changelog.gz"
[ "$(head -c 10 "$changelog" | od -An -tx1 | tr -d ' \n')" = 1f8b0800000000000203 ] ||
  fail "changelog.gz is not gzip -9n"
gzip -dc "$changelog" >"$scratch/changelog"
version=$(dpkg-deb -f "$deb" Version)
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's last entry is not version $version"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Source)" = tervalo ] || fail "the changelog is not tervalo's"

# Built hardened, as Debian builds its packages (lintian checks the
# fortified calls; the stack protector it leaves to us).
program="$scratch/root/usr/bin/tervalo"
grep -qE 'Type: +DYN' <<<"$(readelf -hW "$program")" || fail "the program is not position-independent"
grep -q GNU_RELRO <<<"$(readelf -lW "$program")" || fail "the program has no read-only relocations"
grep -qE 'FLAGS.*\bNOW\b' <<<"$(readelf -dW "$program")" || fail "the program's symbols are not bound at start"
grep -q __stack_chk_fail <<<"$(readelf --dyn-syms -W "$program")" || fail "the program has no stack protector"
# The modules, which the program opens with the first layout (Graphviz) and
# the first SVG drawing or print (Qt Svg, Qt Print Support): each linked to
# its libraries, built hardened, and exporting its entries alone; the
# program itself loads none of those libraries.
modules="$scratch/root/usr/lib/tervalo/modules"
while read -r name libraries entries; do
  module="$modules/lib$name.so"
  for library in ${libraries//,/ }; do
    grep -q "NEEDED.*$library" <<<"$(readelf -dW "$module")" || fail "$name is not linked to $library"
    if readelf -dW "$program" | grep -q "NEEDED.*$library"; then fail "the program itself loads $library"; fi
  done
  grep -qE 'FLAGS.*\bNOW\b' <<<"$(readelf -dW "$module")" || fail "$name's symbols are not bound at start"
  [ "$(nm -D --defined-only "$module" | awk '$2 == "T" {print $3}' | sort | xargs)" = "$entries" ] ||
    fail "$name does not export exactly: $entries"
done <<'MODULES'
tervalo_graphviz libgvc,libcgraph tervaloGraphvizLayout tervaloGraphvizReadDot
tervalo_print libQt6Svg,libQt6PrintSupport tervaloPaintSvg tervaloPrint
MODULES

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
# The description names the teacher's work too (read with its lines joined).
metainfo_text=$(tr -s ' \n' '  ' <"$metainfo")
for words in 'cod de exercitiu' 'Fisele clasei' 'Verificarea clasei' 'Pasii unei rulari' 'exercise code' \
             "A class's sheets" 'Checking a class' 'The steps of a run'; do
  grep -qF "$words" <<<"$metainfo_text" || fail "metainfo does not describe: $words"
done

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
# Every command's exit statuses, each under a subsection of its own: 0 and
# 2 for each, 1 where something can fail to be read or written.
statuses=$(sed -n '/^STARE DE IESIRE/,/^[A-Z]/p' <<<"$rendered" | sed '$d')
for command in Fereastra --help --version --fise --cheie --verifica --pasi --exporta; do
  grep -E '^   [^ ]' <<<"$statuses" | grep -qw -- "$command" || fail "no exit statuses for $command"
done
awk '/^   [^ ]/ { name = $0 } /^       [0-9] / { seen[name] = seen[name] $1 }
     END { for (n in seen) print n "\t" seen[n] }' <<<"$statuses" >"$scratch/statuses"
[ "$(wc -l <"$scratch/statuses")" -eq 6 ] || { cat "$scratch/statuses"; fail "not six subsections of exit statuses"; }
while IFS=$'\t' read -r name codes; do
  case "$name" in *help*) want=02 ;; *) want=012 ;; esac
  [ "$codes" = "$want" ] || fail "exit statuses of$name: $codes, not $want"
done <"$scratch/statuses"
# "VEZI SI" names only what is installed: files of the package, and the
# program's own options.
see_also=$(sed -n '/^VEZI SI/,$p' <<<"$rendered")
paths=$(grep -oE '/usr/[^ ]+' <<<"$see_also" || true)
[ -n "$paths" ] || fail "VEZI SI names no installed file"
for path in $paths; do
  grep -qx ".$path" <<<"$files" || fail "VEZI SI names $path, which the package does not install"
done
for option in $(grep -oE -- '--[a-z]+' <<<"$see_also"); do
  grep -qF -- "$option" <<<"$help" || fail "VEZI SI names $option, which --help does not list"
done
for key in F9 Ctrl+P Ctrl+O Ctrl+S Ctrl+Shift+S Ctrl+Z Ctrl+Y Ctrl+F6 Ctrl+0 Ctrl+1 Ctrl+4; do
  grep -qF -- "$key" <<<"$rendered" || fail "man page lacks the key $key"
done

# The packaged program starts and keeps running until it is stopped.
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/root/usr/bin/tervalo" >/dev/null 2>&1
rc=$?
set -e
[ "$rc" -eq 124 ] || fail "the packaged program ended by itself (exit $rc)"
# and lays a picture out through its module where it is installed: the
# slides of a code's graph, written without a window.
QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/tervalo" --pasi "$scratch/pasi.pdf" --cod L2-PX5UF \
  >"$scratch/pasi.log" 2>&1 || { cat "$scratch/pasi.log"; fail "the packaged program cannot write the steps"; }
grep -q 'Graphviz' "$scratch/pasi.log" && { cat "$scratch/pasi.log"; fail "the packaged program lays out without Graphviz"; }
echo "package ok: $(basename "$deb")"
