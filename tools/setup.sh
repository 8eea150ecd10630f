#!/bin/sh
# Shared set-up of run.sh and test.sh: installs the Debian packages the build needs
# (only those missing), then configures and builds into build/.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config \
qt6-base-dev qt6-multimedia-dev libgl-dev \
libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installation des paquets manquants :$missing"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} >/dev/null
cmake --build "$BUILD_DIR" --parallel
