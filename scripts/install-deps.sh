#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: asks apt only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config dpkg-dev file
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev qt6-svg-dev qt6-l10n-tools
  libgraphviz-dev libgif-dev
  fonts-liberation fonts-dejavu-core
  clang libclang-rt-14-dev clang-format
  # Python's own XML parser reads the Moodle bank in the tests.
  python3
  xvfb xdotool openbox
  # Qt's GTK platform theme: the X-server test's dark GTK desktop.
  qt6-gtk-platformtheme
  graphviz python3-networkx texlive-latex-base texlive-pictures
  poppler-utils tesseract-ocr shared-mime-info appstream man-db lintian python3-debian
  util-linux
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
