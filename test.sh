#!/bin/sh
# Installs what is missing, builds everything (the game, the tests and the benchmarks) and runs
# every test. With --sanitize, the same (but the benchmarks no test runs) in a debug
# build of its own, build-asan/, where the address, leak and undefined-behaviour sanitizers stop
# at the first fault and every compiler warning is an error.
set -eu
cd "$(dirname "$0")"
case ${1-} in
"") ;;
--sanitize)
    BUILD_DIR=build-asan
    BUILD_TYPE=Debug
    # Line tables only (-g1): the sanitizers' reports still name file and line, and the build
    # takes about a third less time than with full debugging information.
    BUILD_OPTIONS="-DTAVELUNE_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON"
    BUILD_OPTIONS="$BUILD_OPTIONS -DCMAKE_CXX_FLAGS_DEBUG=-g1"
    # Exported before the build, which runs the test programs to list their tests.
    export ASAN_OPTIONS=detect_leaks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
*)
    echo "Usage : $0 [--sanitize]" >&2
    exit 2
    ;;
esac
# Every target the build makes by default.
BUILD_TARGET=
. tools/setup.sh
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
