#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian packages the build, the tests and the tools need, if any is missing.
set -eu

# Building, testing and the pictures; the imposer's PDF library, and qpdf and poppler's
# tools, which judge its output.
# Lagomat Sheets renders its preview with Qt's PDF module and builds its German with Qt's
# translation tools (their CMake package is in qt6-tools-dev). MuPDF's tools are the
# benchmark's yardstick (make bench), no dependency of the programs.
packages="cmake g++ make qt6-base-dev qt6-pdf-dev qt6-tools-dev qt6-l10n-tools libqpdf-dev qpdf poppler-utils fonts-dejavu-core xvfb xauth xdotool imagemagick libxcb1-dev pkgconf valgrind desktop-file-utils dpkg-dev file git mupdf-tools"
# Printing: the print server's client library, and for the tests a scheduler of their own
# with the client commands that set up its queues; what they recommend (drivers, network
# discovery) is not needed.
printing="libcups2-dev cups-daemon cups-client"
# The checkers of make lint and of a release, and a session bus with the accessibility bus
# and its Python client for reading Lagomat Sheets as a screen reader does; what they merely
# recommend is not needed.
checkers="dbus at-spi2-core python3-pyatspi clazy clang-tidy clang-format cppcheck lintian appstream reuse devscripts mandoc man-db"
# The fuzzer: clang with its runtime, libFuzzer and the sanitizers among it.
checkers="$checkers clang libclang-rt-dev"
# Real documents from Debian's packages that the imposer's tests print side by side with
# their sheets, a presentation with layers among them.
documents="fontconfig shared-mime-info bzip2-doc texlive-plain-generic"

missing_from() {
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            printf ' %s' "$package"
    done
}
# shellcheck disable=SC2086 # the lists are words
missing=$(missing_from $packages)
# shellcheck disable=SC2086
missing_checkers=$(missing_from $checkers $documents $printing)
[ -z "$missing$missing_checkers" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo=sudo
else
    echo "Missing packages; install them first with: sudo apt-get install -y$missing$missing_checkers" >&2
    exit 1
fi

echo "Installing:$missing$missing_checkers"
$sudo apt-get update -qq
install="$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq"
[ -z "$missing" ] || $install$missing
[ -z "$missing_checkers" ] || $install --no-install-recommends$missing_checkers
