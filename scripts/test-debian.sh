#!/bin/bash
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds and tests the current commit in a minimal chroot of a Debian release, as on a
# machine that has never seen the project, then installs the package it makes and starts
# the installed program on a virtual X display.
#
#   scripts/test-debian.sh [SUITE]      SUITE: bookworm (default), trixie, ...
#   MIRROR=URL scripts/test-debian.sh   from that Debian archive instead of apt's
#
# The chroot is kept in build-debian/SUITE for the next run. /proc, /sys and /dev are
# mounted into it only while it is used, and unmounted on every way out.
set -euo pipefail

suite=${1:-bookworm}
top=$(cd "$(dirname "$0")/.." && pwd -P)

if [ "$(id -u)" -ne 0 ]; then
    echo "make test-debian needs root (debootstrap, chroot and mounts); run it as root." >&2
    exit 1
fi
case $suite in
*[!a-z0-9-]* | '') echo "not a Debian suite name: $suite" >&2; exit 2 ;;
esac

command -v debootstrap >/dev/null || {
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
}

# The Debian archive this machine's apt already uses, or the one MIRROR names; never a
# guess.
mirror=${MIRROR:-$(apt-get indextargets --format '$(LABEL) $(REPO_URI)' | awk '$1 == "Debian" { print $2; exit }')}
if [ -z "$mirror" ]; then
    echo "apt names no Debian archive on this machine; pass one, for example MIRROR=http://HOST/debian/ make test-debian" >&2
    exit 1
fi

base=$top/build-debian
root=$base/$suite
mkdir -p "$base"
exec 9>"$base/$suite.lock"
flock -n 9 || { echo "another test-debian run uses $root" >&2; exit 1; }

mounts_inside() {
    awk -v dir="$root/" 'index($2, dir) == 1 { print $2 }' /proc/mounts
}

cleanup() {
    local status=$? pid
    set +e
    # Whatever still runs inside the chroot was started by this run.
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && kill "$pid" 2>/dev/null
    done
    # Innermost first.
    mounts_inside | sort -r | while read -r mountpoint; do
        umount "$mountpoint" || umount -l "$mountpoint"
    done
    if [ -n "$(mounts_inside)" ]; then
        echo "still mounted inside $root:" >&2
        mounts_inside >&2
        status=1
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

if [ -n "$(mounts_inside)" ]; then
    echo "$root has mounts left from elsewhere; unmount them first:" >&2
    mounts_inside >&2
    exit 1
fi

if [ ! -f "$root/.lagomat-chroot" ]; then
    echo "== debootstrap $suite from $mirror"
    # Only ever a tree with nothing mounted in it (checked above) is removed.
    rm -rf --one-file-system "$root"
    debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$base/$suite-debootstrap.log" 2>&1 || {
        tail -n 20 "$base/$suite-debootstrap.log" >&2
        exit 1
    }
    # Services that packages would start have nothing to run on.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    touch "$root/.lagomat-chroot"
fi

echo "== copying $(git -C "$top" rev-parse --short HEAD) into the chroot"
rm -rf --one-file-system "$root/root/lagomat"
git clone -q --no-hardlinks "$top" "$root/root/lagomat"
git -C "$root/root/lagomat" checkout -q "$(git -C "$top" rev-parse HEAD)"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive /bin/bash -euo pipefail -c '
    . /etc/os-release
    echo "== $PRETTY_NAME"
    cd /root/lagomat
    # The one thing a fresh system lacks to read the README: make.
    command -v make >/dev/null || { apt-get update -qq; apt-get install -y -qq make >/dev/null; }
    echo "== make test"
    make test
    echo "== make package"
    make package
    echo "== apt-get install of the package"
    apt-get install -y -qq ./build/lagomat_*.deb >/dev/null
    dpkg-query -W lagomat
    echo "== /usr/bin/lagomat on Xvfb"
    tests/smoke_quit.sh /usr/bin/lagomat
'
echo "== $suite: passed"
