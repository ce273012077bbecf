#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# The program runs natively on Wayland: on a headless Weston of its own
# (no GPU, no outside input) it connects, shows its main window (a
# toplevel whose surface, once configured, gets a buffer), opens the style
# sheet named on its command line, and ends with status 0 on SIGTERM.
# Skipped (77) where Weston cannot start at all.
source "$(dirname "$0")/lib.sh"

weston_pid=""
trap '[ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; cleanup' EXIT

# The compositor's socket lives in a runtime folder of the test's own.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE
socket="tinctor-test-$$"

# start_weston OPTIONS...: true once the compositor listens.
start_weston() {
    weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
        --log="$work/weston.log" "$@" >/dev/null 2>&1 &
    weston_pid=$!
    local deadline=$((SECONDS + 10))
    until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
        if ! kill -0 "$weston_pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
            kill "$weston_pid" 2>/dev/null || true
            weston_pid=""
            return 1
        fi
        sleep 0.1
    done
}
start_weston || start_weston --use-pixman || {
    echo "SKIP: Weston does not start here: $(tail -n 5 "$work/weston.log" 2>/dev/null)"
    exit 77
}

printf 'body { background-color: #fafafa; color: #222; }\n' >"$work/site.css"
WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" "$work/site.css" >"$work/program.out" 2>"$work/program.log" &
app_pid=$!

# The main window's surface, once the toplevel has been made for it.
window_shown() {
    local surface
    grep -q 'xdg_toplevel@[0-9]*\.set_title("site.css – Tinctor")' "$work/program.log" || return 1
    grep -q 'xdg_surface@[0-9]*\.ack_configure(' "$work/program.log" || return 1
    surface=$(grep -o 'get_xdg_surface(new id xdg_surface@[0-9]*, wl_surface@[0-9]*)' "$work/program.log" |
        head -n 1 | sed 's/.*wl_surface@\([0-9]*\))/\1/')
    [ -n "$surface" ] &&
        grep -q "wl_surface@$surface\.attach(wl_buffer@" "$work/program.log" &&
        grep -q "wl_surface@$surface\.commit()" "$work/program.log"
}
deadline=$((SECONDS + 20))
until window_shown; do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$work/program.log" | tail -n 5)"
    [ $SECONDS -ge $deadline ] && fail "no window shown on Wayland: $(grep -v '^\[' "$work/program.log" | tail -n 5)"
    sleep 0.2
done

kill -TERM "$app_pid"
expect_program_ends
echo "PASS: native Wayland"
