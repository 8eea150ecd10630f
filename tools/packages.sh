#!/bin/sh
# Installs the Debian packages that the build, the tests and the checks need (only those
# missing). Sourced by tools/setup.sh and .ci/run.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config \
qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev \
libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xdg-utils clang-format"

# How long to wait, in seconds, for the package locks that automatic updates hold meanwhile.
LOCK_WAIT=600

apt_get() {
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$LOCK_WAIT "$@"
}

# apt-get waits for the locks of the package database, not for the lock of the package lists
# (taken by an automatic update too): try again while that one is held.
update_lists() {
    waited=0
    until output=$(apt_get update -qq 2>&1); do
        if [ "$waited" -ge $LOCK_WAIT ] || ! printf '%s' "$output" | grep -q "lists/lock"; then
            printf '%s\n' "$output" >&2
            return 1
        fi
        [ "$waited" -gt 0 ] || echo "Une mise à jour des paquets est en cours : attente de sa fin."
        sleep 5
        waited=$((waited + 5))
    done
    [ -z "$output" ] || printf '%s\n' "$output"
}

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installation des paquets manquants :$missing"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    update_lists
    # shellcheck disable=SC2086
    apt_get install -y -qq --no-install-recommends $missing
fi
