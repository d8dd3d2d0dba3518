#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the planner need, when missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config python3
    qt6-base-dev qt6-qpa-plugins libxcb1-dev libfontconfig-dev libpugixml-dev fonts-dejavu-core
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    xvfb xauth xdotool x11-utils imagemagick
    desktop-file-utils appstream libxml2-utils shared-mime-info libglib2.0-bin dpkg-dev binutils
    poppler-utils libqt6svg6-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
