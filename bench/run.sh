#!/usr/bin/env bash
# Speed and memory of the game against a bare Qt window of the same size, both
# built by the same CMake, both run in a private virtual X server with a
# private home (no user settings are read or written).
#
#   bench/run.sh [BUILD_DIR]       (default: build; configured and built if needed)
#
# What is measured, from outside the programs (they print nothing and know
# nothing of the benchmark):
# - start-up: from the moment just before the process is started to the moment
#   its first window is mapped on the X server (the game's title screen; the
#   bare window itself), found by polling the server every few milliseconds.
#   Qt maps a window once it is ready to draw its first frame. Median of RUNS.
# - memory: VmRSS of /proc/PID/status once the first stage shows (the title
#   closed by a key, the stage's caption in place and its banner gone); for the
#   bare window, the same time after it mapped.
# - idle CPU: utime + stime of /proc/PID/stat over IDLE_SECONDS of a live
#   board that nobody touches (only the 500 ms timer runs).
# - timers: how long the title stays up when nobody touches it (from its
#   window's mapping to its unmapping; it closes 3000 ms after it was loaded),
#   and, on a stage with a wanderer, when the board on screen changes: every
#   500 ms tick turns the whirl and every fourth moves it, so four ticks make
#   the wanderers' 2 s rhythm.
#
# Goals: start-up within 1.5 times the bare window's, memory within the bare
# window's plus 15 MiB, and no CPU to speak of while idle.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "$ROOT" && mkdir -p "${1:-build}" && cd "${1:-build}" && pwd)
RUNS=${RUNS:-7}
IDLE_SECONDS=${IDLE_SECONDS:-10}
APP=ピコタルン

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "bench: $tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target pikotaru bare_window stage_set piko_help system_probe >/dev/null

WORK=$(mktemp -d "${TMPDIR:-/tmp}/piko-bench.XXXXXX")
XVFB_PID=
PID=
cleanup() {
    if [ -n "$PID" ]; then kill "$PID" 2>/dev/null || true; fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

source "$ROOT/scripts/private_x.sh"
start_private_x 1280x1024 || { echo "bench: Xvfb did not start" >&2; exit 2; }
cp -r "$BUILD/game" "$WORK/game"

now_ns() { date +%s%N; }

# Starts `program` in the game folder with the private home; PID is its id.
launch() {
    (cd "$WORK/game" && exec_private "$1" >/dev/null 2>&1) &
    PID=$!
}

# Polls until a visible window named `pattern` exists; prints its id.
await_window() {
    local pattern=$1 deadline=$((SECONDS + 20)) w
    while [ $SECONDS -lt $deadline ]; do
        w=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.002
    done
    echo "bench: no window '$pattern'" >&2
    return 1
}

stop() {
    kill "$PID" 2>/dev/null || true
    wait "$PID" 2>/dev/null || true
    PID=
}

# Milliseconds from launch to the first mapped window, one run.
startup_ms() {
    local program=$1 pattern=$2 t0 t1
    rm -rf "$WORK/config/pikotaru"
    t0=$(now_ns)
    launch "$program"
    await_window "$pattern" >/dev/null
    t1=$(now_ns)
    stop
    echo $(((t1 - t0) / 1000000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

rss_kib() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$PID/status"
}

cpu_ticks() {
    # Fields 14 and 15, counted after the command name in parentheses.
    sed 's/^.*) //' "/proc/$PID/stat" | awk '{ print $12 + $13 }'
}

# Prints "rss_kib cpu_percent" for the program once it shows what it shows idle.
steady_state() {
    local program=$1 kind=$2 w before after
    rm -rf "$WORK/config/pikotaru"
    launch "$program"
    if [ "$kind" = game ]; then
        w=$(await_window "^$APP\$")
        xdotool windowfocus --sync "$w" key space
        await_window "^$APP #" >/dev/null
    else
        await_window "^bare window\$" >/dev/null
    fi
    sleep 1.5  # the "Start!!" banner, and the same for the bare window
    local rss
    rss=$(rss_kib)
    before=$(cpu_ticks)
    sleep "$IDLE_SECONDS"
    after=$(cpu_ticks)
    stop
    echo "$rss $(awk -v d=$((after - before)) -v s="$IDLE_SECONDS" -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "%.2f", 100 * d / (s * hz) }')"
}

GAME_BIN=$WORK/game/pikotaru
BARE_BIN=$BUILD/bench/bare_window

# One run of each to warm the file cache, not counted.
startup_ms "$GAME_BIN" "^$APP\$" >/dev/null
startup_ms "$BARE_BIN" "^bare window\$" >/dev/null

game_start=$(for _ in $(seq "$RUNS"); do startup_ms "$GAME_BIN" "^$APP\$"; done | median)
bare_start=$(for _ in $(seq "$RUNS"); do startup_ms "$BARE_BIN" "^bare window\$"; done | median)
read -r game_rss game_cpu < <(steady_state "$GAME_BIN" game)
read -r bare_rss bare_cpu < <(steady_state "$BARE_BIN" bare)

PROBE=$BUILD/tests/system/system_probe

# Milliseconds from the title's mapping to its unmapping, one untouched start.
title_ms() {
    local w t0 t1
    rm -rf "$WORK/config/pikotaru"
    launch "$GAME_BIN"
    w=$(await_window "^$APP\$")
    t0=$(now_ns)
    while xdotool search --onlyvisible --name "^$APP\$" 2>/dev/null | grep -qx "$w"; do
        sleep 0.001
    done
    t1=$(now_ns)
    stop
    echo $(((t1 - t0) / 1000000))
}

# Intervals in ms between the board's changes on screen, after the banner.
tick_intervals() {
    local game=$WORK/whirl w geometry x y h
    cp -r "$WORK/game" "$game"
    "$PROBE" stages-wanderer "$game/pikotaru.dat"
    rm -rf "$WORK/config/pikotaru"
    (cd "$game" && exec_private ./pikotaru >/dev/null 2>&1) &
    PID=$!
    w=$(await_window "^$APP\$")
    xdotool windowfocus --sync "$w" key space
    w=$(await_window "^$APP #")
    sleep 1.5
    geometry=$(xdotool getwindowgeometry "$w")
    x=$(echo "$geometry" | sed -n 's/.*Position: \([0-9]*\),.*/\1/p')
    y=$(echo "$geometry" | sed -n 's/.*Position: [0-9]*,\([0-9]*\).*/\1/p')
    h=$(echo "$geometry" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/runtime" \
        "$PROBE" watch-changes $((x + 8)) $((y + h - 400 + 8)) 385 385 "$TICK_SECONDS" >"$WORK/changes"
    stop
    awk 'NR > 1 { print $1 - prev } { prev = $1 }' "$WORK/changes"
}

# "min mean max" of the numbers read, and of the sums of each `span` in a row.
spread() {
    awk -v span="${1:-1}" '{ v[NR] = $1 }
        END { n = 0; for (i = span; i <= NR; i++) { s = 0; for (j = i - span + 1; j <= i; j++) s += v[j];
                if (!n || s < lo) lo = s; if (!n || s > hi) hi = s; sum += s; n++ }
              printf "%d %.1f %d\n", lo, sum / n, hi }'
}

TITLE_RUNS=${TITLE_RUNS:-5}
TICK_SECONDS=${TICK_SECONDS:-12}
titles=$(for _ in $(seq "$TITLE_RUNS"); do title_ms; done)
read -r title_lo title_mean title_hi < <(echo "$titles" | spread 1)
intervals=$(tick_intervals)
read -r tick_lo tick_mean tick_hi < <(echo "$intervals" | spread 1)
read -r move_lo move_mean move_hi < <(echo "$intervals" | spread 4)

verdict() { if [ "$1" = 1 ]; then echo "goal met"; else echo "GOAL MISSED"; fi; }
start_ok=$(awk -v g="$game_start" -v b="$bare_start" 'BEGIN { print (g <= 1.5 * b) ? 1 : 0 }')
rss_ok=$(awk -v g="$game_rss" -v b="$bare_rss" 'BEGIN { print (g <= b + 15 * 1024) ? 1 : 0 }')
cpu_ok=$(awk -v c="$game_cpu" 'BEGIN { print (c < 1.0) ? 1 : 0 }')

printf '%-34s %12s %12s   %s\n' "" "game" "bare window" "goal"
printf '%-34s %9s ms %9s ms   %s (<= 1.5x: %s ms)\n' "start-up to the first window" \
    "$game_start" "$bare_start" "$(verdict "$start_ok")" \
    "$(awk -v b="$bare_start" 'BEGIN { printf "%d", 1.5 * b }')"
printf '%-34s %8s KiB %8s KiB   %s (<= bare + 15 MiB: %s KiB)\n' "resident memory, first stage" \
    "$game_rss" "$bare_rss" "$(verdict "$rss_ok")" "$((bare_rss + 15 * 1024))"
printf '%-34s %10s %% %10s %%   %s (< 1%%)\n' "CPU while idle (${IDLE_SECONDS} s)" \
    "$game_cpu" "$bare_cpu" "$(verdict "$cpu_ok")"
printf '%-34s %s\n' "title up, untouched ($TITLE_RUNS runs)" \
    "min $title_lo ms, mean $title_mean ms, max $title_hi ms (closes 3000 ms after its load)"
printf '%-34s %s\n' "timer tick on screen (${TICK_SECONDS} s)" \
    "min $tick_lo ms, mean $tick_mean ms, max $tick_hi ms (500 ms)"
printf '%-34s %s\n' "four ticks: the wanderers' rhythm" \
    "min $move_lo ms, mean $move_mean ms, max $move_hi ms (2000 ms)"
echo "(start-up: median of $RUNS runs under Xvfb on $(nproc) cores)"
