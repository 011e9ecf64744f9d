# Sourced by the window tests: a private virtual X server, a private home and
# settings folder, and the real program started and driven in them with real X
# input. Waits poll the window names and files with timeouts; nothing sleeps
# longer than the game's own timings.
#
#   source x_session.sh PIKOTARU PROBE GAME_DIR
#   start_x; make_game_folder "$WORK/game"; start_game "$WORK/game"; close_title ...

set -Eeuo pipefail
trap 'echo "FAIL: ${BASH_SOURCE[0]}:$LINENO: $BASH_COMMAND" >&2' ERR

PIKOTARU=$1
PROBE=$2
BUILT_GAME_DIR=$3
APP=ピコタルン
SKIP=77

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null; then
        echo "--- the windows of the game:" >&2
        local w
        for w in $(xdotool search --onlyvisible --name "^$APP" 2>/dev/null); do
            echo "$w '$(xdotool getwindowname "$w" 2>/dev/null)'" \
                "$(xdotool getwindowgeometry "$w" 2>/dev/null | tr '\n' ' ')" >&2
        done
    fi
    if [ -n "${GAME_OUT:-}" ] && [ -s "$GAME_OUT" ]; then
        echo "--- the program's output:" >&2
        cat "$GAME_OUT" >&2
    fi
    exit 1
}

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed, so no X server can be had here" >&2
        exit $SKIP
    fi
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/piko-system.XXXXXX")
XVFB_PID=
GAME_PID=
GAME_OUT=

cleanup() {
    if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# xdotool with a time limit: a focus request on a window that has just gone
# away would otherwise wait for ever.
xdo() {
    timeout 5 xdotool "$@"
}

# Polls `command...` every 50 ms until it succeeds, for at most `seconds`.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds + 1))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/private_x.sh"

start_x() {
    if ! start_private_x 1024x768; then
        echo "SKIP: Xvfb did not start: $(cat "$WORK/xvfb.log")" >&2
        exit $SKIP
    fi
    wait_for 10 xdotool getmouselocation >/dev/null 2>&1 || fail "the X server does not answer"
    INI=$WORK/config/pikotaru/$APP.ini
}

# The program with its help folder, as a player installs it.
make_game_folder() {
    local dir=$1
    mkdir -p "$dir"
    cp "$PIKOTARU" "$dir/pikotaru"
    cp -r "$BUILT_GAME_DIR/help" "$dir/help"
}

start_game() {
    local dir=$1
    GAME_OUT=$WORK/game.out
    (cd "$dir" && exec_private ./pikotaru >"$GAME_OUT" 2>&1) &
    GAME_PID=$!
}

# Waits for the program to end within `seconds`; GAME_RC is its exit code.
wait_game_end() {
    local seconds=${1:-10}
    wait_for "$seconds" sh -c "! kill -0 $GAME_PID 2>/dev/null" || fail "the program did not end"
    GAME_RC=0
    wait "$GAME_PID" || GAME_RC=$?
    GAME_PID=
}

# Ends the program with the Exit item's shortcut; it must end as a clean close does.
exit_game() {
    key_to_main ctrl+q
    wait_game_end
    [ "$GAME_RC" = 0 ] || fail "the program ended with $GAME_RC after Ctrl+Q"
}

visible_windows() {
    xdotool search --onlyvisible --name "^$APP" 2>/dev/null || true
}

width_of() {
    xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
}

# The main window: 480 (play) or 656 (edit) pixels wide; the dialogs are not.
find_main_window() {
    local w
    for w in $(visible_windows); do
        case $(width_of "$w") in 480 | 656) echo "$w"; return 0 ;; esac
    done
    return 1
}

# A dialog: a visible window named exactly after the game that is not the main window.
find_dialog() {
    local w
    for w in $(visible_windows); do
        [ "$w" = "${MAIN:-}" ] && continue
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$APP" ] && { echo "$w"; return 0; }
    done
    return 1
}

# Title closed by a key; MAIN is the main window afterwards.
close_title() {
    local title
    title=$(wait_for 15 find_dialog) || fail "no title screen"
    # Under a heavy load the title may have closed by itself meanwhile.
    xdo windowfocus --sync "$title" key space 2>/dev/null || true
    MAIN=$(wait_for 10 find_main_window) || fail "no main window after the title"
}

window_name_is() {
    [ "$(xdotool getwindowname "$MAIN" 2>/dev/null)" = "$1" ]
}

# Waits until the main window's caption is exactly `name`.
expect_caption() {
    wait_for "${2:-10}" window_name_is "$1" ||
        fail "caption is '$(xdotool getwindowname "$MAIN")', expected '$1'"
}

dialog_gone() {
    ! visible_windows | grep -qx "$1"
}

# Answers the dialog that shows next with a key.
answer_dialog() {
    local key=$1 dialog
    dialog=$(wait_for "${2:-10}" find_dialog) || fail "no dialog to answer with $key"
    xdo windowfocus --sync "$dialog" key "$key" || fail "cannot send $key to the dialog"
    wait_for 5 dialog_gone "$dialog" || fail "the dialog did not close on $key"
}

# The top left corner of the client area on the screen: the menu bar is above it.
client_origin() {
    local geometry x y h
    geometry=$(xdotool getwindowgeometry "$MAIN")
    x=$(echo "$geometry" | sed -n 's/.*Position: \([0-9]*\),.*/\1/p')
    y=$(echo "$geometry" | sed -n 's/.*Position: [0-9]*,\([0-9]*\).*/\1/p')
    h=$(echo "$geometry" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    echo "$x $((y + h - 400))"
}

cell_point() {
    read -r ox oy < <(client_origin)
    echo "$((ox + 8 + 32 * ($1 % 12) + 16)) $((oy + 8 + 32 * ($1 / 12) + 16))"
}

slot_point() {
    local ys=(352 320 288 256 224 152 120 88)
    read -r ox oy < <(client_origin)
    echo "$((ox + 416 + 16)) $((oy + ${ys[$1]} + 16))"
}

# A card pressed and released on its slot, then a click on the cell.
click_card_then_cell() {
    xdotool mousemove $(slot_point "$1") click 1
    xdotool mousemove $(cell_point "$2") click 1
}

# A card dragged onto the cell in small moves, as a hand would.
drag_card_to_cell() {
    local from to
    read -r fx fy < <(slot_point "$1")
    read -r tx ty < <(cell_point "$2")
    xdotool mousemove "$fx" "$fy" mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((fx + (tx - fx) * i / 8)) $((fy + (ty - fy) * i / 8))
        sleep 0.02
    done
    xdotool mouseup 1
}

# Plays the plan that `system_probe plan` wrote; PLAN_TURNS is its turn count.
play_plan() {
    PLAN_TURNS=
    local how slot cell
    while read -r how slot cell; do
        case $how in
            click) click_card_then_cell "$slot" "$cell" ;;
            drag) drag_card_to_cell "$slot" "$cell" ;;
            turns) PLAN_TURNS=$slot; continue ;;
        esac
        # The move and the shift of the panel take 250 ms each.
        sleep 0.7
    done <"$1"
    [ -n "$PLAN_TURNS" ] || fail "no plan in $1"
}

key_to_main() {
    xdo windowfocus --sync "$MAIN" key "$@" || fail "cannot send $* to the main window"
}

# A hash of what the screen shows in a rectangle of the client area.
grab_client() {
    read -r ox oy < <(client_origin)
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/runtime" "$PROBE" grab $((ox + $1)) $((oy + $2)) "$3" "$4"
}

setting() {
    "$PROBE" setting-read "$INI" "$1" "$2"
}

setting_is() {
    [ "$(setting "$1" "$2")" = "$3" ]
}

# Waits a little for the entry: the game writes some of them after a pause.
expect_setting() {
    wait_for 3 setting_is "$@" || fail "setting [$1] $2 is '$(setting "$1" "$2")', expected '$3'"
}

# Every file under a folder with its checksum, except the settings.
checksums() {
    (cd "$1" && find . -type f ! -name "$APP.ini" -print0 | sort -z | xargs -0 -r sha256sum)
}

# The caption of stage `n` whose caption is `text`, padded to 16 as the record holds it.
caption_of() {
    printf '%s #%s: %-16s' "$APP" "$1" "$2"
}
