#!/bin/sh
# Shared set-up of run.sh and test.sh: installs the Debian packages the build needs (only those
# missing, tools/packages.sh), then configures and builds into $BUILD_DIR (build/), as
# $BUILD_TYPE (Release), with the CMake options of $BUILD_OPTIONS: only the target
# $BUILD_TARGET and what it needs when it is set, every target otherwise.
set -eu

. tools/packages.sh

BUILD_DIR=${BUILD_DIR:-build}
# shellcheck disable=SC2086
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} ${BUILD_OPTIONS:-} \
    >/dev/null
cmake --build "$BUILD_DIR" --parallel ${BUILD_TARGET:+--target "$BUILD_TARGET"}
