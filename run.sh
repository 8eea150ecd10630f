#!/bin/sh
# Installs what is missing, builds the game alone (not the tests nor the benchmarks: test.sh
# builds those) and starts it.
set -eu
cd "$(dirname "$0")"
BUILD_TARGET=tavelune
. tools/setup.sh
exec "$BUILD_DIR/tavelune"
