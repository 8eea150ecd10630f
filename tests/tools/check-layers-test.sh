#!/bin/sh
# tools/check-layers over small trees: each broken rule fails and names the include; the
# project's own tree passes.
set -u

project=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
check="$project/tools/check-layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree with one file per "path:line" argument pair: file and its one line.
tree() {
    dir="$work/$1"
    shift
    mkdir -p "$dir"
    while [ $# -gt 1 ]; do
        mkdir -p "$dir/$(dirname "$1")"
        printf '#pragma once\n%s\n' "$2" >"$dir/$1"
        shift 2
    done
    printf '%s\n' "$dir"
}

# expect NAME TREE STATUS TEXT: the check of TREE exits with STATUS and prints TEXT.
expect() {
    output=$("$check" "$2" 2>&1)
    status=$?
    if [ "$status" -ne "$3" ] || ! printf '%s\n' "$output" | grep -qF -- "$4"; then
        echo "FAIL $1: exit $status, output:"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    else
        echo "ok $1"
    fi
}

expect "a core file including a window" \
    "$(tree window game/Rules.h '#include "board/View.h"' board/View.h '#include "game/Rules.h"')" 1 \
    'game/Rules.h:2: #include "board/View.h" -- game/ may not include board/'
expect "the core including Qt" "$(tree qt engine/Board.h '#include <QString>')" 1 \
    'engine/Board.h:2: #include <QString> -- the core (engine/) never includes Qt'
expect "two windows including each other" \
    "$(tree cycle startup/Dialog.h '#include "results/Sheet.h"' results/Sheet.h \
        '#include "startup/Dialog.h"')" 1 \
    'startup/Dialog.h:2: #include "results/Sheet.h" -- closes an include cycle between startup/ and results/'
expect "a folder without a layer" "$(tree unknown extra/Thing.h '#include "game/Rules.h"')" 1 \
    'extra/Thing.h: folder extra/ has no layer'
expect "allowed includes" \
    "$(tree allowed board/View.h '#include "game/Rules.h"' game/Rules.h '#include <vector>' \
        common/qt/Seam.h '#include <QWidget>')" 0 ''
expect "the project's tree" "$project" 0 ''

[ "$failures" -eq 0 ]
