#!/bin/sh
# Soak of whole self-played games: the three robots, timed and untimed, in the game layer and in
# the board window offscreen, each of the three game types (a seed plays type seed % 3), as many
# selfplay processes at once as there are processors, every run on seeds of its own. Prints the
# games, the violations and the time per game of each way of playing, then the totals and the
# wall time; fails on any violation, crash or hang (a process still running after 15 minutes).
#
#   tools/soak.sh [--quick] [--games N] [--window-percent P] [--jobs J] [--seed S] [SELFPLAY]
#
# 10,000 games by default, --quick 240; P percent of them (10) in the board window, which costs
# about a hundred times a game-layer game. SELFPLAY: build/bench/selfplay by default. Replay a
# violation with the seed it names: selfplay --seed SEED --games 1 and the options of its run.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
games=10000
window_percent=10
jobs=$(nproc 2>/dev/null || echo 2)
seed=1
selfplay=$root/build/bench/selfplay

usage() {
    echo "Usage : $0 [--quick] [--games N] [--window-percent P] [--jobs J] [--seed S] [SELFPLAY]" >&2
    exit 2
}

while [ $# -gt 0 ]; do
    case $1 in
    --quick) games=240 ;;
    --games) [ $# -gt 1 ] || usage; games=$2; shift ;;
    --window-percent) [ $# -gt 1 ] || usage; window_percent=$2; shift ;;
    --jobs) [ $# -gt 1 ] || usage; jobs=$2; shift ;;
    --seed) [ $# -gt 1 ] || usage; seed=$2; shift ;;
    -*) usage ;;
    *) selfplay=$1 ;;
    esac
    shift
done
[ -x "$selfplay" ] || { echo "selfplay introuvable : $selfplay" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/soak.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The twelve ways of playing; each gets its share of the games, in runs short enough to keep
# every processor busy to the end, the board window's first as they take longest.
window_games=$((games * window_percent / 100))
layer_games=$((games - window_games))
way=0
for mode in window layer; do
    if [ "$mode" = window ]; then
        total=$window_games size=20 flags=--window
    else
        total=$layer_games size=250 flags=
    fi
    for timing in untimed timed; do
        for robot in best random mixed; do
            name=$mode-$timing-$robot
            # Twelve ways, each over six of them: spread the remainder over the first ones.
            share=$((total / 6 + (way % 6 < total % 6 ? 1 : 0)))
            [ "$timing" = timed ] && timed=--timed || timed=
            start=$((seed + way * 1000000))
            run=0
            while [ "$share" -gt 0 ]; do
                n=$((share < size ? share : size))
                echo "$name $run $((start + run * size)) $n --robot $robot${flags:+ $flags}${timed:+ $timed}"
                share=$((share - n))
                run=$((run + 1))
            done
            way=$((way + 1))
        done
    done
done >"$work/runs"

# One run: NAME RUN SEED GAMES OPTIONS... Its settings go to a folder of its own.
cat >"$work/run.sh" <<'EOF'
name=$1 run=$2 seed=$3 games=$4
shift 4
out=$WORK/$name.$run
mkdir -p "$out.config"
XDG_CONFIG_HOME=$out.config timeout 900 "$SELFPLAY" --seed "$seed" --games "$games" "$@" \
    >"$out.out" 2>"$out.err"
echo "$? $name $seed $games $*" >"$out.rc"
EOF

started=$(date +%s)
WORK=$work SELFPLAY=$selfplay xargs -P "$jobs" -L 1 sh "$work/run.sh" <"$work/runs"
wall=$(($(date +%s) - started))

# Each run's exit status and summary: a run without its summary crashed or hung.
for rc in "$work"/*.rc; do
    base=${rc%.rc}
    read -r status name first count options <"$rc"
    summary=$(tail -n 1 "$base.out" | grep '^summary' || true)
    echo "$status $name $first $count ${summary:-none}"
    if [ "$status" != 0 ]; then
        case $status in
        124) why="bloqué (plus de 15 minutes)" ;;
        1) why="violations" ;;
        *) why="arrêt anormal (code $status)" ;;
        esac
        echo "échec : $name, graines $first à $((first + count - 1)), options $options : $why" >&2
        grep -v '^QStandardPaths' "$base.err" | head -n 20 >&2
    fi
done >"$work/results"

awk -v expected="$games" -v wall="$wall" '
function line(label, g, v, ms) {
    printf "%-22s games %6d violations %d ms_per_game %.1f\n", label, g, v, g ? ms / g : 0
}
{
    mode = $2
    sub(/-.*/, "", mode)
    if ($1 != 0) failed++
    if ($5 != "summary") next
    g = $7; v = $11; ms = $13 * g
    games[$2] += g; viol[$2] += v; time[$2] += ms
    games[mode] += g; viol[mode] += v; time[mode] += ms
    total += g; violations += v
}
END {
    split("window layer", modes, " ")
    split("untimed timed", timings, " ")
    split("best random mixed", robots, " ")
    for (m = 1; m <= 2; m++) {
        for (t = 1; t <= 2; t++)
            for (r = 1; r <= 3; r++) {
                way = modes[m] "-" timings[t] "-" robots[r]
                if (way in games) line(way, games[way], viol[way], time[way])
            }
        line(modes[m], games[modes[m]], viol[modes[m]], time[modes[m]])
    }
    printf "total games %d violations %d failed_runs %d ms_per_game %.1f wall_s %d\n",
        total, violations, failed, total ? (time["window"] + time["layer"]) / total : 0, wall
    exit (failed || violations || total != expected) ? 1 : 0
}
' "$work/results"
