# Shared by the end-to-end tests: a private X server, the real program,
# real input through xdotool, and pixels read off screenshots.
# Sourced by each test script with the program's path as $1.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/require.sh"

program=$(realpath "$1")
work=$(mktemp -d)
xvfb_pid=""
app_pid=""

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display, which it picks and reports itself. The
# tests that need a display also drive it and read its pixels.
start_xvfb() {
    require Xvfb:xvfb xdotool:xdotool import:imagemagick convert:imagemagick
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local number=""
    read -r -t 10 number <&"$display_fd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# start_program [NAME=VALUE...]: starts the program, with those variables
# in its environment, and waits for its main window; sets $window.
start_program() {
    env "$@" "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tinctor$' | head -n 1) ||
        fail "the main window did not appear: $(cat "$work/program.log")"
    xdotool windowfocus --sync "$window"
}

# The window's client area (the layout, 315 x 259 logical pixels) lies
# between the menu bar and the 22-pixel contrast strip at the bottom.
client_origin() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    client_x=$X
    client_y=$((Y + HEIGHT - 22 - 259))
}

# click_at X Y: a left click at a point of the client area. The pointer
# rests there a moment first, as a hand's would: Qt drops a press that
# comes with no motion before it right after a menu has closed.
click_at() {
    client_origin
    xdotool mousemove --sync $((client_x + $1 - 2)) $((client_y + $2)) sleep 0.1 \
        mousemove --sync $((client_x + $1)) $((client_y + $2)) sleep 0.1 click 1
}

# Waits up to 10 s for the program to end, which must be with status 0.
expect_program_ends() {
    local status=0
    timeout 10 bash -c "while kill -0 $app_pid 2>/dev/null; do sleep 0.1; done" || fail "the program did not end"
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

visible_windows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | sort
}

# choose_menu_item MENU_X DOWNS: clicks the menu title at MENU_X pixels
# from the window's left edge, waits for its menu to show, picks the item
# DOWNS rows down with the keyboard, and waits for the menu to go. Without
# a window manager the first click after a menu has closed can be lost, so
# it clicks again while no menu shows.
choose_menu_item() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local before menu="" tries=0
    before=$(visible_windows)
    until [ -n "$menu" ]; do
        [ $tries -ge 20 ] && fail "the menu at $1 did not open"
        [ $((tries % 5)) -eq 0 ] && xdotool mousemove --sync $((X + $1)) $((Y + 10)) click 1
        tries=$((tries + 1))
        sleep 0.2
        menu=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
    done
    for ((row = 0; row < $2; ++row)); do xdotool key Down; done
    xdotool key Return
    while visible_windows | grep -qx "$menu"; do
        [ $tries -ge 40 ] && fail "the menu at $1 did not close"
        tries=$((tries + 1))
        sleep 0.1
    done
}

# pixel_at X Y: the colour at a point of the client area, as "R,G,B".
pixel_at() {
    client_origin
    import -window root "$work/shot.png"
    convert "$work/shot.png" -format "%[fx:int(255*p{$((client_x + $1)),$((client_y + $2))}.r)],%[fx:int(255*p{$((client_x + $1)),$((client_y + $2))}.g)],%[fx:int(255*p{$((client_x + $1)),$((client_y + $2))}.b)]" info:
}

# expect_pixel X Y R,G,B WHAT: waits up to 10 s for the colour to show.
expect_pixel() {
    local seen deadline=$((SECONDS + 10))
    while :; do
        seen=$(pixel_at "$1" "$2")
        [ "$seen" = "$3" ] && return 0
        [ $SECONDS -ge $deadline ] && { cp "$work/shot.png" /tmp/e2e-fail.png; fail "$4: expected $3 at ($1, $2), saw $seen"; }
        sleep 0.2
    done
}
