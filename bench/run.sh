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
cmake --build "$BUILD" -j"$(nproc)" --target pikotaru bare_window stage_set piko_help >/dev/null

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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 200); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$WORK/display")
mkdir -p "$WORK/home" "$WORK/config" "$WORK/runtime"
chmod 700 "$WORK/runtime"
cp -r "$BUILD/game" "$WORK/game"

now_ns() { date +%s%N; }

# Starts `program` in the game folder with the private home; PID is its id.
launch() {
    (cd "$WORK/game" && exec env -u QT_QPA_PLATFORM HOME="$WORK/home" \
        XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" "$1" >/dev/null 2>&1) &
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
echo "(start-up: median of $RUNS runs under Xvfb on $(nproc) cores)"
