#!/usr/bin/env bash
# Damaged input fed to the real program: stage sets, move logs, settings and
# odd paths. For each case the program goes on, shows what it should (the
# window's caption, the replay's message box), ends cleanly on Ctrl+Q, and
# changes no stored file: only the general settings entries, which every end
# of the game writes.
#
#   bad_input.sh GROUP PIKOTARU SYSTEM_PROBE BUILT_GAME_DIR
#   GROUP: stage_sets | move_logs | settings_and_paths | settings_files | foreign_files
GROUP=$1
shift
source "$(dirname "$0")/x_session.sh"

PLAIN=$APP  # the caption while no stage has loaded
CASES=0

# A fresh game folder with the good two-stage set, fresh settings with one
# best record in them, and the case's own damage done by `prepare`.
new_case() {
    CASE_NAME=$1
    CASE=$WORK/case-$((++CASES))
    make_game_folder "$CASE"
    "$PROBE" stages "$CASE/pikotaru.dat"
    rm -rf "$WORK/config/pikotaru"
    "$PROBE" setting-write "$INI" pikotaru.dat 1 7
}

# Starts the program, closes the title by a key and expects `caption` once the
# first tick has loaded the stage (or failed to); `action` runs after that.
run_case() {
    local caption=$1 action=${2:-}
    echo "case: $CASE_NAME"
    local before
    before=$(checksums "$CASE")
    start_game "$CASE"
    close_title
    # The first tick comes within 500 ms of the title; a stage that loads shows
    # its caption as its banner begins.
    if [ "$caption" = "$PLAIN" ]; then sleep 1; fi
    expect_caption "$caption" 5
    case $caption in "$PLAIN") ;; *) sleep 1.1 ;; esac
    [ -z "$action" ] || "$action"
    exit_game
    [ "$(checksums "$CASE")" = "$before" ] || fail "$CASE_NAME: a stored file changed"
    expect_setting pikotaru.dat 1 7
    expect_setting general construct off
}

# Replay through the menu's access keys; a damaged log brings a message box.
replay() {
    key_to_main alt+g
    sleep 0.3
    xdotool key p
}
replay_shows_box() {
    replay
    answer_dialog Return 5
    expect_caption "$(caption_of 1 one)"
}
banner_is() {
    [ "$(grab_client 160 184 81 33)" "$1" "$2" ]
}
# The replay reloads the stage, so its "Start!!" banner shows; then it reads the log.
replay_shows_nothing() {
    local board
    board=$(grab_client 160 184 81 33)
    replay
    wait_for 3 banner_is != "$board" || fail "$CASE_NAME: the replay did not start"
    wait_for 3 banner_is = "$board" || fail "$CASE_NAME: the banner stayed"
    sleep 0.5
    if find_dialog >/dev/null; then fail "$CASE_NAME: the replay showed a dialog"; fi
    expect_caption "$(caption_of 1 one)"
}

log_case() {
    new_case "move log: $1"
    printf -- "$2" >"$CASE/pikotaru.dat01.log"
    run_case "$(caption_of 1 one)" "$3"
}

# ---- Foreign files: FIFOs, devices, links and huge files ----

# The game in the case's folder starts through a script that runs `commands`
# first, then the program in the same process.
wrap_game() {
    mv "$CASE/pikotaru" "$CASE/pikotaru.bin"
    printf '#!/bin/sh\n%s\nexec ./pikotaru.bin "$@"\n' "$1" >"$CASE/pikotaru"
    chmod +x "$CASE/pikotaru"
}

# A node that is no regular file: a character device when this user may make
# one (root), else a FIFO.
make_node() {
    mknod "$1" c 1 3 2>/dev/null || mkfifo "$1"
}
node_type() {
    stat -c %F "$1"
}

# The file dialog's own name is not the game's.
open_fifo() {
    key_to_main ctrl+o
    local dialog
    dialog=$(wait_for 10 xdotool search --onlyvisible --name '^Open$') || fail "no open dialog"
    xdo windowfocus --sync "$dialog" type "$CASE/fifo.dat" || fail "cannot type into the dialog"
    xdo windowfocus --sync "$dialog" key Return
    wait_for 5 dialog_gone "$dialog" || fail "the open dialog did not close"
    sleep 0.5
    expect_caption "$(caption_of 1 one)"
}

foreign_files() {
    # The first load must not wait for a writer: the board stays blank, and the
    # window goes on answering (Ctrl+Q ends it).
    new_case "the stage set is a FIFO"
    rm "$CASE/pikotaru.dat"
    mkfifo "$CASE/pikotaru.dat"
    run_case "$PLAIN"
    [ -p "$CASE/pikotaru.dat" ] || fail "$CASE_NAME: the FIFO is gone"

    # Chosen in the open dialog: the set is taken, and its stage 1 cannot be read.
    new_case "a FIFO chosen in the open dialog"
    mkfifo "$CASE/fifo.dat"
    run_case "$(caption_of 1 one)" open_fifo
    expect_setting general filename "$CASE/fifo.dat"
    expect_setting "$CASE/fifo.dat" 1 "<none>"

    new_case "move log: a FIFO"
    mkfifo "$CASE/pikotaru.dat01.log"
    run_case "$(caption_of 1 one)" replay_shows_box
    [ -p "$CASE/pikotaru.dat01.log" ] || fail "$CASE_NAME: the FIFO is gone"

    # A fault would read without end; the limit ends it before the machine's memory.
    new_case "move log: a link to /dev/zero"
    ln -s /dev/zero "$CASE/pikotaru.dat01.log"
    wrap_game "ulimit -v 4000000"
    run_case "$(caption_of 1 one)" replay_shows_box

    # A good log of one move at its start: refused by its size, unread.
    new_case "move log: 1.5 GB, sparse"
    printf '1\r\n4096\r\n' >"$CASE/pikotaru.dat01.log"
    truncate -s 1500M "$CASE/pikotaru.dat01.log"
    run_case "$(caption_of 1 one)" replay_shows_box
    rm "$CASE/pikotaru.dat01.log"

    # The best is stored; the node stays as it was, and so does the link.
    new_case "move log: a link to a device node, then a new best"
    echo "case: $CASE_NAME"
    make_node "$CASE/node"
    local type
    type=$(node_type "$CASE/node")
    ln -s "$CASE/node" "$CASE/pikotaru.dat01.log"
    "$PROBE" plan 1 "$WORK/expected01.log" >"$WORK/plan"
    start_game "$CASE"
    close_title
    expect_caption "$(caption_of 1 one)"
    sleep 1.1
    play_plan "$WORK/plan"
    answer_dialog Return 15
    expect_caption "$(caption_of 2 two)"
    sleep 1.1
    exit_game
    expect_setting pikotaru.dat 1 "$PLAN_TURNS"
    [ "$(node_type "$CASE/node")" = "$type" ] ||
        fail "$CASE_NAME: the node is now a $(node_type "$CASE/node")"
    [ "$(readlink "$CASE/pikotaru.dat01.log")" = "$CASE/node" ] ||
        fail "$CASE_NAME: the link changed"

    # The set is a link to a file not yet made on a full disk: a small
    # filesystem, filled up, in a mount namespace of the game alone.
    mkdir "$WORK/mount-probe"
    if unshare -m --propagation private \
        mount -t tmpfs -o size=64k piko-probe "$WORK/mount-probe" 2>/dev/null; then
        new_case "the stage set is a link to nothing on a full disk, then the editor's save"
        mkdir "$CASE/full"
        rm "$CASE/pikotaru.dat"
        ln -s "$CASE/full/set.dat" "$CASE/pikotaru.dat"
        wrap_game "exec unshare -m --propagation private sh -c '
            mount -t tmpfs -o size=64k piko-full full &&
            { cat /dev/zero >full/filler 2>/dev/null; exec ./pikotaru.bin; }'"
        echo "case: $CASE_NAME"
        start_game "$CASE"
        close_title
        sleep 1
        expect_caption "$PLAIN"
        # The blank board saved as stage 1 in the editor: the save says it failed.
        key_to_main ctrl+e
        sleep 0.5
        key_to_main alt+s
        answer_dialog Return 5
        exit_game
        expect_setting general construct on
        [ "$(readlink "$CASE/pikotaru.dat")" = "$CASE/full/set.dat" ] ||
            fail "$CASE_NAME: the link is gone"
    else
        echo "skip: no mount namespace here for a full disk"
    fi
}

start_x

case $GROUP in
stage_sets)
    new_case "empty stage set"
    : >"$CASE/pikotaru.dat"
    run_case "$PLAIN"

    new_case "truncated in record 2: stage 1 plays"
    "$PROBE" damaged truncated "$CASE/pikotaru.dat"
    run_case "$(caption_of 1 one)"

    new_case "truncated in record 2: stage 2 is no stage"
    "$PROBE" damaged truncated "$CASE/pikotaru.dat"
    "$PROBE" setting-write "$INI" general stage 2
    run_case "$PLAIN"
    expect_setting general stage 2

    new_case "10 MB of random bytes"
    "$PROBE" damaged random "$CASE/pikotaru.dat"
    run_case "$PLAIN"

    new_case "a folder in place of the stage set"
    rm "$CASE/pikotaru.dat"
    mkdir -p "$CASE/pikotaru.dat/inner"
    echo keep >"$CASE/pikotaru.dat/inner/keep.txt"
    run_case "$PLAIN"

    for stage in 1 2 3 4 5; do
        new_case "cell code $((stage + 6))"
        "$PROBE" damaged codes "$CASE/pikotaru.dat"
        "$PROBE" setting-write "$INI" general stage $stage
        run_case "$PLAIN"
    done

    for stage in 1 2 3; do
        new_case "cat cell above 143 (record $stage)"
        "$PROBE" damaged catcell "$CASE/pikotaru.dat"
        "$PROBE" setting-write "$INI" general stage $stage
        run_case "$PLAIN"
    done
    ;;

move_logs)
    log_case "count -1" '-1\r\n' replay_shows_nothing
    log_case "count 1002" "1002\r\n$(for i in $(seq 1002); do printf '4096\\r\\n'; done)" \
        replay_shows_box
    log_case "count 70000" '70000\r\n4096\r\n' replay_shows_box
    log_case "fewer entries than the count" '3\r\n4096\r\n4097\r\n' replay_shows_box
    log_case "letters" '2\r\nabc\r\n4096\r\n' replay_shows_box
    log_case "a cat of 5" '1\r\n20480\r\n' replay_shows_box
    log_case "a slot of 9" '1\r\n144\r\n' replay_shows_box
    ;;

settings_and_paths)
    new_case "current stage 'abc'"
    "$PROBE" setting-write "$INI" general stage abc
    run_case "$(caption_of 1 one)"
    expect_setting general stage 1

    new_case "current stage '99999'"
    "$PROBE" setting-write "$INI" general stage 99999
    run_case "$(caption_of 1 one)"
    expect_setting general stage 1

    new_case "an empty stage-set name"
    "$PROBE" setting-write "$INI" general filename ""
    run_case "$(caption_of 1 one)"
    expect_setting general filename pikotaru.dat

    new_case "a caption that is no code page 932"
    "$PROBE" damaged caption "$CASE/pikotaru.dat"
    echo "case: $CASE_NAME"
    start_game "$CASE"
    close_title
    wait_for 5 sh -c "xdotool getwindowname $MAIN | grep -q '^$APP #1: '" ||
        fail "no stage 1 with a damaged caption: '$(xdotool getwindowname "$MAIN")'"
    sleep 1.1
    exit_game

    new_case "a stage-set path with blanks, Japanese and '..'"
    mkdir -p "$CASE/my stages/ステージ集"
    mv "$CASE/pikotaru.dat" "$CASE/my stages/ステージ集/セット 1.dat"
    path="$CASE/my stages/ステージ集/../ステージ集/セット 1.dat"
    "$PROBE" setting-write "$INI" general filename "$path"
    "$PROBE" setting-write "$INI" "$path" 1 7
    # A log of no moves: the replay finds it beside the set and plays nothing.
    printf '0\r\n' >"$path"01.log
    run_case "$(caption_of 1 one)" replay_shows_nothing
    expect_setting general filename "$path"
    expect_setting "$path" 1 7

    # Ctrl+Q while the celebration pauses: the game ends there, and the new
    # best and its log, stored as the clear began, are kept.
    new_case "closed during the celebration"
    echo "case: $CASE_NAME"
    "$PROBE" plan 1 "$WORK/expected01.log" >"$WORK/plan"
    before=$(checksums "$CASE")
    start_game "$CASE"
    close_title
    expect_caption "$(caption_of 1 one)"
    sleep 1.1
    play_plan "$WORK/plan"
    sleep 1
    exit_game
    cmp "$CASE/pikotaru.dat01.log" "$WORK/expected01.log" || fail "$CASE_NAME: no move log"
    rm "$CASE/pikotaru.dat01.log"
    [ "$(checksums "$CASE")" = "$before" ] || fail "$CASE_NAME: another stored file changed"
    expect_setting general filename pikotaru.dat
    expect_setting general stage 1
    expect_setting general construct off
    expect_setting pikotaru.dat 1 "$PLAN_TURNS"
    expect_setting pikotaru.dat stage "<none>"
    ;;

settings_files)
    # ---- What the settings path names, and another copy of the game ----

    # Ctrl+Q when the settings cannot be saved: the game ends all the same and says so.
    exit_unsaved() {
        key_to_main ctrl+q
        wait_game_end
        [ "$GAME_RC" = 1 ] || fail "$CASE_NAME: the program ended with $GAME_RC, expected 1"
        grep -q 'the settings could not be written' "$GAME_OUT" ||
            fail "$CASE_NAME: the end did not say that the settings were not saved"
    }
    node_of() {
        stat -c '%i %F' "$1"
        stat -L -c '%i %F' "$1"
    }
    # The settings path names no regular file: the game starts on the defaults,
    # cannot save, and leaves the path and what it leads to alone. A game that
    # opens a FIFO hangs before its title and fails in close_title.
    foreign_case() {
        echo "case: $CASE_NAME"
        local before
        before=$(node_of "$INI")
        start_game "$CASE"
        close_title
        expect_caption "$(caption_of 1 one)"
        sleep 1.1
        exit_unsaved
        [ "$(node_of "$INI")" = "$before" ] || fail "$CASE_NAME: the node was replaced"
    }

    new_case "the settings file is a FIFO"
    rm "$INI"
    mkfifo "$INI"
    foreign_case

    new_case "the settings file is a link to a FIFO"
    rm "$INI"
    mkfifo "$CASE/settings-fifo"
    ln -s "$CASE/settings-fifo" "$INI"
    foreign_case

    new_case "the settings file is a link to a device node"
    rm "$INI"
    # The null device's numbers, in the case's own folder; only root may make one.
    if mknod "$CASE/settings-device" c 1 3 2>/dev/null; then
        ln -s "$CASE/settings-device" "$INI"
        foreign_case
    else
        echo "skip: $CASE_NAME: no device node can be made here"
    fi

    # Another copy stores its best, its log and a higher stage reached while
    # this one plays stage 1; this one then clears it in PLAN_TURNS turns.
    # DIALOG is a hash of the stage-clear message as it shows.
    clear_beside_another_copy() {
        local best=$1 reached=$2
        echo "case: $CASE_NAME"
        "$PROBE" plan 1 "$WORK/expected01.log" >"$WORK/plan"
        start_game "$CASE"
        close_title
        expect_caption "$(caption_of 1 one)"
        [ "$best" = - ] || "$PROBE" setting-write "$INI" pikotaru.dat 1 "$best"
        [ "$reached" = - ] || "$PROBE" setting-write "$INI" pikotaru.dat stage "$reached"
        printf '1\r\n12296\r\n' >"$CASE/pikotaru.dat01.log"
        sleep 1.1
        play_plan "$WORK/plan"
        local dialog geometry x y w h
        dialog=$(wait_for 15 find_dialog) || fail "$CASE_NAME: no stage-clear message"
        sleep 0.5
        geometry=$(xdotool getwindowgeometry "$dialog")
        read -r x y < <(echo "$geometry" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
        read -r w h < <(echo "$geometry" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
        DIALOG=$(QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/runtime" "$PROBE" grab "$x" "$y" "$w" "$h")
        answer_dialog Return
        expect_caption "$(caption_of 2 two)"
        sleep 1.1
        exit_game
    }

    new_case "another copy stored a better best meanwhile"
    clear_beside_another_copy 1 5
    expect_setting pikotaru.dat 1 1
    expect_setting pikotaru.dat stage 5
    [ "$(od -c "$CASE/pikotaru.dat01.log")" = "$(printf '1\r\n12296\r\n' | od -c)" ] ||
        fail "$CASE_NAME: the other copy's log was replaced"
    kept_message=$DIALOG

    new_case "another copy stored nothing better meanwhile"
    clear_beside_another_copy - -
    expect_setting pikotaru.dat 1 "$PLAN_TURNS"
    expect_setting pikotaru.dat stage 2
    cmp "$CASE/pikotaru.dat01.log" "$WORK/expected01.log" || fail "$CASE_NAME: no new move log"
    # The one shows "新記録です!!" and the other does not.
    [ "$DIALOG" != "$kept_message" ] || fail "the two stage-clear messages look the same"

    new_case "stage -5 as the current and the reached stage"
    "$PROBE" setting-write "$INI" general stage -5
    "$PROBE" setting-write "$INI" pikotaru.dat stage -5
    stage_number_one() {
        key_to_main F3
        answer_dialog Return
        local box
        box=$(wait_for 10 find_dialog) || fail "$CASE_NAME: no stage-number input box"
        xdo windowfocus --sync "$box" key ctrl+a type 1 || fail "cannot type into the input box"
        xdotool key Return
        wait_for 5 dialog_gone "$box" || fail "$CASE_NAME: the input box did not close"
        sleep 0.5
        if find_dialog >/dev/null; then fail "$CASE_NAME: stage 1 was refused"; fi
        expect_caption "$(caption_of 1 one)"
        sleep 1.1
    }
    run_case "$(caption_of 1 one)" stage_number_one
    expect_setting general stage 1

    new_case "a settings file full of binary garbage"
    echo "case: $CASE_NAME"
    "$PROBE" damaged random "$WORK/random"
    head -c 65536 "$WORK/random" >"$INI"
    start_game "$CASE"
    close_title
    expect_caption "$(caption_of 1 one)"
    sleep 1.1
    exit_game
    [ ! -s "$GAME_OUT" ] || ! grep -q 'settings' "$GAME_OUT" ||
        fail "$CASE_NAME: the end spoke of the settings"
    expect_setting general filename pikotaru.dat
    expect_setting general stage 1
    expect_setting general construct off

    # A folder name that is no UTF-8: the game runs on the defaults and writes
    # nothing, neither there nor under a name made of U+FFFD.
    for variable in HOME XDG_CONFIG_HOME; do
        new_case "$variable not valid UTF-8"
        echo "case: $CASE_NAME"
        bad=$WORK/$(printf 'bad-\377-%s' "$variable")
        mkdir "$bad"
        if [ "$variable" = HOME ]; then
            environment=(-u XDG_CONFIG_HOME "HOME=$bad")
        else
            environment=("HOME=$WORK/home" "XDG_CONFIG_HOME=$bad")
        fi
        GAME_OUT=$WORK/game.out
        (cd "$CASE" && exec env -u QT_QPA_PLATFORM "${environment[@]}" \
            XDG_RUNTIME_DIR="$WORK/runtime" ./pikotaru >"$GAME_OUT" 2>&1) &
        GAME_PID=$!
        close_title
        expect_caption "$(caption_of 1 one)"
        sleep 1.1
        exit_unsaved
        [ -z "$(find "$WORK" -name "*$(printf '\357\277\275')*")" ] ||
            fail "$CASE_NAME: written under a name with U+FFFD"
        [ -z "$(find "$bad" -name pikotaru)" ] || fail "$CASE_NAME: written under the bad name"
        rm -rf "$bad"
    done
    ;;

foreign_files)
    foreign_files
    ;;

*)
    fail "unknown group $GROUP"
    ;;
esac
echo "PASS: $GROUP, $CASES cases"
