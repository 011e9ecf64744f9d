#!/usr/bin/env bash
# Plays the built stage set in the real program, in a virtual X server, as a
# person would: each stage's committed plan (data/solutions) card by card, the
# board read for a while after the "Start!!" banner, then each card pressed and
# its cat clicked some time after the previous move has ended. A death is
# answered with yes and the stage played again from its start; after two failed
# tries the program is closed and restarted on the next stage. Ends with a
# table: stage, tries, cleared, seconds.
#
# By hand, not in CI: the whole set takes about half an hour at the default
# pace, about an hour slowly.
#
#   tools/playthrough/playthrough.sh [--reading MS] [--pace MS] [--jitter MS]
#                                    [BUILD_DIR [FIRST [LAST [SEED]]]]
#
# --reading  how long the board is read before the first card (default 2000)
# --pace     how long after a move has ended the next card is played (default
#            1000), give or take
# --jitter   drawn at random card by card (default 100)
#
# As a person who thinks before each card: 5 s of reading, then 1.8 to 2.0 s
# before each card:
#   tools/playthrough/playthrough.sh --reading 5000 --pace 1900 --jitter 100
# As a brisk one: --reading 2000 --pace 800.
#
# BUILD_DIR is a configured and built tree (default: build); it needs the
# targets pikotaru, stage_set, system_probe and playthrough_plan.
reading=2000
pace=1000
jitter=100
while [ $# -gt 0 ]; do
    case $1 in
        --reading | --pace | --jitter)
            [[ ${2:-} =~ ^[0-9]+$ ]] || { echo "$1 needs a number of ms" >&2; exit 2; }
            declare "${1#--}=$2"
            shift 2
            ;;
        --*) echo "unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
done
[ "$jitter" -le "$pace" ] || { echo "the jitter cannot exceed the pace" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
first=${2:-1}
last=${3:-99}
seed=${4:-$$}
plan_tool=$build/tools/playthrough/playthrough_plan
for f in "$build/game/pikotaru" "$build/game/pikotaru.dat" "$build/tests/system/system_probe" \
    "$plan_tool"; do
    [ -e "$f" ] || { echo "missing $f: build the tree first" >&2; exit 2; }
done

source "$repo/tests/system/x_session.sh" "$build/game/pikotaru" \
    "$build/tests/system/system_probe" "$build/game"

RANDOM=$seed
TRIES_ALLOWED=2
READING_MS=$((1000 + reading))  # the banner's 1 s, then reading the board
PACE_MS=$pace
JITTER_MS=$jitter
PRESS_AHEAD_MS=250  # the card is pressed this long before its cat is clicked

now_ms() { date +%s%3N; }

sleep_until() {
    local left=$(($1 - $(now_ms)))
    if [ "$left" -gt 0 ]; then sleep "$((left / 1000)).$(printf '%03d' $((left % 1000)))"; fi
}

log() { echo "[$(date +%T)] $*" >&2; }

point_of() {
    # x_session.sh's points, without its subshells: the origin is read once a stage.
    case $1 in
        cell) echo "$((OX + 8 + 32 * ($2 % 12) + 16)) $((OY + 8 + 32 * ($2 / 12) + 16))" ;;
        slot)
            local ys=(352 320 288 256 224 152 120 88)
            echo "$((OX + 416 + 16)) $((OY + ${ys[$2]} + 16))"
            ;;
    esac
}

# Reads stageNN.plan into TITLE, SIM and the arrays SLOTS, CELLS, LENGTHS.
read_plan() {
    local file=$PLANS/$(printf 'stage%02d.plan' "$1") line how slot cell ms
    SLOTS=() CELLS=() LENGTHS=()
    TITLE= SIM=
    while IFS= read -r line; do
        case $line in
            "title "*) TITLE=${line#title } ;;
            "sim "*) SIM=${line#sim } ;;
            "move "*)
                read -r how slot cell ms <<<"$line"
                SLOTS+=("$slot") CELLS+=("$cell") LENGTHS+=("$ms")
                ;;
        esac
    done <"$file"
}

# Waits for a dialog for up to `seconds`; DIALOG is it.
wait_dialog() {
    DIALOG=$(wait_for "$1" find_dialog) || DIALOG=
    [ -n "$DIALOG" ]
}

# Plays the plan once from a board that came up at `$1` (ms). OUTCOME: clear,
# death or stuck (no dialog after the last move); a death's question and the
# clear's message are still open.
play_once() {
    local up=$1 next i n=${#SLOTS[@]} t
    next=$((up + READING_MS))
    OUTCOME= OUTCOME_AT=
    for ((i = 0; i < n; i++)); do
        sleep_until $((next - PRESS_AHEAD_MS))
        if DIALOG=$(find_dialog); then
            OUTCOME=death
            OUTCOME_AT=" seen before move $((i + 1))"
            return 0
        fi
        xdotool mousemove $(point_of slot "${SLOTS[i]}") click 1
        sleep_until "$next"
        xdotool mousemove $(point_of cell "${CELLS[i]}") click 1
        t=$(now_ms)
        next=$((t + LENGTHS[i] + PACE_MS + RANDOM % (2 * JITTER_MS + 1) - JITTER_MS))
    done
    # The clear's celebration is in the last move's length.
    if ! wait_dialog $((LENGTHS[n - 1] / 1000 + 8)); then
        OUTCOME=stuck
        return 0
    fi
    SHOWN_AT=$(now_ms)
    # Only the retry question has a yes.
    xdo windowfocus --sync "$DIALOG" key alt+y 2>/dev/null || true
    if wait_for 2 dialog_gone "$DIALOG"; then
        OUTCOME=retried
    else
        OUTCOME=clear
    fi
}

# Closes the program and starts it again on stage `$1`.
restart_on() {
    if DIALOG=$(find_dialog); then
        xdo windowfocus --sync "$DIALOG" key alt+n 2>/dev/null || true
    else
        key_to_main ctrl+q
    fi
    wait_game_end 15
    "$PROBE" setting-write "$INI" general stage "$1"
    local reached
    reached=$(setting pikotaru.dat stage)
    if ! [ "$reached" -ge "$1" ] 2>/dev/null; then
        "$PROBE" setting-write "$INI" pikotaru.dat stage "$1"
    fi
    start_game "$GAME"
    close_title
}

start_x
GAME=$WORK/game
PLANS=$WORK/plans
make_game_folder "$GAME"
cp "$BUILT_GAME_DIR/pikotaru.dat" "$GAME/pikotaru.dat"
mkdir -p "$PLANS" "$(dirname "$INI")"
"$plan_tool" "$GAME/pikotaru.dat" "$repo/data/solutions" "$PLANS" "$reading" "$pace" \
    >"$WORK/sim.txt"
stages=$(ls "$PLANS" | wc -l)
[ "$last" -le "$stages" ] || last=$stages
log "stage set of $stages stages; playing $first to $last: reading $reading ms, then" \
    "$pace ms a card, give or take $jitter ms (seed $seed)"
if [ "$first" -gt 1 ]; then
    "$PROBE" setting-write "$INI" general stage "$first"
    "$PROBE" setting-write "$INI" pikotaru.dat stage "$first"
fi
start_game "$GAME"
close_title

ROWS=()
for ((stage = first; stage <= last; stage++)); do
    read_plan "$stage"
    log "stage $stage: ${#SLOTS[@]} moves; simulated: $SIM"
    wait_for 30 window_name_is "$TITLE" ||
        fail "stage $stage did not come up: caption '$(xdotool getwindowname "$MAIN")'"
    up=$(now_ms)
    began=$up
    read -r OX OY < <(client_origin)
    tries=0
    cleared=no
    SHOWN_AT=
    notes=
    while [ "$tries" -lt "$TRIES_ALLOWED" ]; do
        tries=$((tries + 1))
        play_once "$up"
        log "  try $tries: $OUTCOME$OUTCOME_AT"
        [ "$OUTCOME" = clear ] || notes+="try $tries: $OUTCOME$OUTCOME_AT; "
        case $OUTCOME in
            clear)
                cleared=yes
                break
                ;;
            retried) ;;
            death)
                xdo windowfocus --sync "$DIALOG" key alt+y 2>/dev/null || true
                wait_for 5 dialog_gone "$DIALOG" || fail "the retry question did not close"
                ;;
            stuck)
                # The plan and the board have parted: start over from the menu.
                key_to_main F2
                wait_dialog 5 || fail "no restart question"
                xdo windowfocus --sync "$DIALOG" key alt+y 2>/dev/null || true
                wait_for 5 dialog_gone "$DIALOG" || fail "the restart question did not close"
                ;;
        esac
        up=$(now_ms)  # the stage loads again as the question closes
    done
    seconds=$(((${SHOWN_AT:-$(now_ms)} - began) / 1000))
    ROWS+=("$(printf '%5s %5s %7s %7s   %s' "$stage" "$tries" "$cleared" "$seconds" \
        "$notes$SIM")")
    if [ "$cleared" = yes ]; then
        xdo windowfocus --sync "$DIALOG" key Return || fail "cannot close the clear message"
        wait_for 5 dialog_gone "$DIALOG" || fail "the clear message did not close"
        if [ "$stage" -eq "$stages" ] && wait_dialog 10; then
            xdo windowfocus --sync "$DIALOG" key Return || true  # every stage cleared
        fi
    elif [ "$stage" -lt "$last" ]; then
        log "  stage $stage failed $tries times: restarting the program on stage $((stage + 1))"
        restart_on $((stage + 1))
    fi
done

echo
echo "stage tries cleared seconds   failed tries; simulated at $reading ms, then $pace ms a card"
printf '%s\n' "${ROWS[@]}"
echo "reading $reading ms, pace $pace ms, jitter $jitter ms, seed $seed; stage set $BUILT_GAME_DIR/pikotaru.dat; $((SECONDS / 60)) min"
