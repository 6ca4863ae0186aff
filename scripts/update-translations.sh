#!/usr/bin/env bash
# Brings the English translation up to date with the program's sources:
# lupdate adds every new text (unfinished, for a translator to fill in with
# Qt Linguist or by hand) and drops the texts that are gone. Romanian is the
# source language. No line numbers are kept, so that moving code changes
# nothing. `make translations` runs it; the translations test runs it into
# a copy and compares.
#   scripts/update-translations.sh [TS_FILE]   (default translations/tervalo_en.ts)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ts=${1:-$root/translations/tervalo_en.ts}
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    [ -n "$candidate" ] && [ -x "$candidate" ] && { lupdate=$candidate; break; }
  done
fi
[ -n "$lupdate" ] || { echo "lupdate not found (package qt6-l10n-tools)" >&2; exit 1; }

# The program's layers; the tests, benchmarks and fuzz targets show no text.
sources=(platform shell adjlist traversal representations spanning picture report exercise classwork formats)
cd "$root"
"$lupdate" -silent -no-obsolete -locations none -source-language ro -target-language en \
  -I "$root" -extensions cpp,h "${sources[@]}" -ts "$ts"
