# Sourced by the window tests and the benchmark: a private virtual X server and
# a private home, settings and runtime folder under $WORK, so that nothing of
# the user's is read or written.
#
#   WORK=$(mktemp -d); source scripts/private_x.sh
#   start_private_x 1024x768 || exit 77
#   (cd game && exec_private ./pikotaru) &

# Xvfb picks a free display itself and tells which (-displayfd): no races with
# other servers on the machine. Without -noreset it would reset whenever its
# last client leaves, and refuse the next program for a moment. Sets DISPLAY
# and XVFB_PID; fails when the server does not start within 10 s.
start_private_x() {
    local size=$1 fdfile=$WORK/display
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fdfile" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    local _
    for _ in $(seq 200); do
        [ -s "$fdfile" ] && break
        sleep 0.05
    done
    [ -s "$fdfile" ] || return 1
    export DISPLAY=:$(head -n1 "$fdfile")
    mkdir -p "$WORK/home" "$WORK/config" "$WORK/runtime"
    chmod 700 "$WORK/runtime"
}

# Replaces the shell with the command, on the X server and with the private
# folders; call it in a subshell.
exec_private() {
    exec env -u QT_QPA_PLATFORM HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" \
        XDG_RUNTIME_DIR="$WORK/runtime" "$@"
}
