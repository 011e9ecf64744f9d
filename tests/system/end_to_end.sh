#!/usr/bin/env bash
# The real program in a virtual X server, played with real X input: the title
# closed by a key, a card clicked and a cat clicked, a card dragged onto a cat,
# stage 1 cleared with a new best, the game ended; then the settings and the
# move log on disk, and a second start that resumes on stage 2 and shows
# stage 1's best record.
#
#   end_to_end.sh PIKOTARU SYSTEM_PROBE BUILT_GAME_DIR
source "$(dirname "$0")/x_session.sh"

# The best record's counter, in client pixels.
LABEL_MIN=(400 56 65 17)

# Chooses stage `n` through the stage-number item: yes to leaving the game,
# then the number typed into the input box.
goto_stage() {
    key_to_main F3
    answer_dialog Return
    local box
    box=$(wait_for 10 find_dialog) || fail "no stage-number input box"
    xdo windowfocus --sync "$box" key ctrl+a type "$1" || fail "cannot type into the input box"
    xdotool key Return
    wait_for 5 dialog_gone "$box" || fail "the input box did not close"
}

start_x
GAME=$WORK/game
make_game_folder "$GAME"
"$PROBE" stages "$GAME/pikotaru.dat"
"$PROBE" plan 1 "$WORK/expected01.log" >"$WORK/plan"
before=$(checksums "$GAME")

# ---- First game ----
start_game "$GAME"
close_title
expect_caption "$(caption_of 1 one)"
sleep 1.2  # the "Start!!" banner: the board is live after it
best_before=$(grab_client "${LABEL_MIN[@]}")

play_plan "$WORK/plan"
turns=$PLAN_TURNS

# Sixteen frames of celebration, then the stage-clear message.
answer_dialog Return 15
expect_caption "$(caption_of 2 two)"

# Written at the clear itself: the best, its log, and the stage reached.
expect_setting pikotaru.dat 1 "$turns"
expect_setting pikotaru.dat stage 2
cmp "$GAME/pikotaru.dat01.log" "$WORK/expected01.log" ||
    fail "the move log differs from the plays: $(od -c "$GAME/pikotaru.dat01.log")"

# Stage 1 again, to see its best, then back to stage 2.
sleep 1
goto_stage 1
expect_caption "$(caption_of 1 one)"
sleep 0.3
best_after_clear=$(grab_client "${LABEL_MIN[@]}")
[ "$best_after_clear" != "$best_before" ] || fail "the best counter did not change after the clear"
sleep 1
goto_stage 2
expect_caption "$(caption_of 2 two)"
sleep 1
exit_game

expect_setting general filename pikotaru.dat
expect_setting general stage 2
expect_setting general construct off
[ -z "$(find "$GAME" -name '*.log' ! -name 'pikotaru.dat01.log')" ] || fail "unexpected logs"
# The stage set itself is never written by play.
after=$(checksums "$GAME")
diff <(echo "$before" | grep pikotaru.dat$) <(echo "$after" | grep pikotaru.dat$) >/dev/null ||
    fail "the stage set changed"

# ---- Second game: it resumes where the first ended ----
start_game "$GAME"
close_title
expect_caption "$(caption_of 2 two)"
sleep 1.2
goto_stage 1
expect_caption "$(caption_of 1 one)"
sleep 0.3
[ "$(grab_client "${LABEL_MIN[@]}")" = "$best_after_clear" ] ||
    fail "stage 1 does not show its best record after a restart"
sleep 1
exit_game
expect_setting general stage 1
expect_setting pikotaru.dat 1 "$turns"
echo "PASS: played, cleared with a new best of $turns, and resumed"
