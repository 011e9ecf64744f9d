#!/usr/bin/env bash
# The first stage in the real window: whether the title closes by its own timer
# or by a key, the "Start!!" banner is on screen the moment the board first
# shows, and it stays there for its 1000 ms. A tick that loaded the stage before
# the window was shown would draw the board without it.
#
#   start_banner.sh PIKOTARU SYSTEM_PROBE BUILT_GAME_DIR
source "$(dirname "$0")/x_session.sh"

start_x
GAME=$WORK/game
make_game_folder "$GAME"
"$PROBE" stages "$GAME/pikotaru.dat"

# The window is centred, so its client area is at the same place every time.
start_game "$GAME"
close_title
expect_caption "$(caption_of 1 one)"
read -r OX OY < <(client_origin)
sleep 1.2
exit_game

# One start-up, the title closed by `how` (timeout or key), watched from before
# the program starts.
watched_start() {
    local how=$1 out=$WORK/watch.$2
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/runtime" "$PROBE" watch-start "$OX" "$OY" 12 >"$out" &
    local watcher=$!
    wait_for 10 grep -q ready "$out" || fail "the watcher did not start"
    start_game "$GAME"
    if [ "$how" = key ]; then
        local title
        title=$(wait_for 15 find_dialog) || fail "no title screen"
        xdo windowfocus --sync "$title" key space 2>/dev/null || true
    fi
    wait "$watcher" || fail "the watcher failed"
    local board banner to
    read -r _ board _ banner _ to < <(grep '^board' "$out")
    echo "start-up $2 ($how): board at $board ms, banner from $banner to $to ms"
    [ "$board" -ge 0 ] || fail "$how: the board never showed"
    [ "$banner" -ge 0 ] && [ $((banner - board)) -le 50 ] ||
        fail "$how: the board showed at $board ms without the banner (banner at $banner)"
    [ "$to" -gt 0 ] && [ $((to - board)) -ge 950 ] && [ $((to - board)) -le 1500 ] ||
        fail "$how: the banner stayed from $board to $to ms, not 1000 ms"
    MAIN=$(wait_for 5 find_main_window) || fail "no main window"
    exit_game
}

run=0
for how in timeout timeout timeout key key; do
    run=$((run + 1))
    watched_start "$how" "$run"
done
echo "PASS: the banner showed with the first board in $run start-ups"
