#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian packages the build, the tests and the tools need, if any is missing.
set -eu

packages="cmake g++ make qt6-base-dev fonts-dejavu-core xvfb xauth xdotool imagemagick libxcb1-dev pkgconf valgrind desktop-file-utils dpkg-dev file clazy clang-tidy clang-format cppcheck"

missing=
for package in $packages; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo=sudo
else
    echo "Missing packages; install them first with: sudo apt-get install -y$missing" >&2
    exit 1
fi

echo "Installing:$missing"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq$missing
