# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Shared by the end-to-end tests: a private X server, the real program,
# real input through xdotool, and pixels read off screenshots.
# Sourced by each test script with the program's path as $1.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/require.sh"

program=$(realpath "$1")
work=$(mktemp -d)
# Kept after a failure, one per test, so that tests run side by side do not
# overwrite each other's.
failure_shot=${TMPDIR:-/tmp}/tinctor-e2e-$(basename "$0" .sh)-fail.png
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
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
}

# What start_program passes the program, and the caption its main window
# shows once started (a pattern).
program_args=()
window_caption='^Tinctor$'

# start_program [NAME=VALUE...]: starts the program, with those variables
# in its environment and $program_args, and waits for its main window;
# sets $window.
start_program() {
    env "$@" "$program" "${program_args[@]}" >"$work/program.log" 2>&1 &
    app_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$window_caption" | head -n 1) ||
        fail "the main window did not appear: $(cat "$work/program.log")"
    xdotool windowfocus --sync "$window"
}

# Where the main window lays out the controls the tests look at: left, top,
# width and height in twips within the client area (15 twips a pixel), with
# the slider panel shown where every panel shows, at (2400, 360).
declare -A places=(
    [txtCode(1)]="120 240 855 270" [txtCode(2)]="120 840 855 270" [txtCode(3)]="120 1440 855 270"
    [sp_bg]="1080 240 255 255" [sp_Text]="1080 840 255 255" [sp_Link]="1080 1440 255 255"
    [sl_R]="2520 840 480 2175" [sl_G]="3240 840 480 2175" [sl_B]="3960 840 480 2175"
    [sp_R]="2640 3120 255 255" [sp_G]="3360 3120 255 255" [sp_B]="4080 3120 255 255"
)

# point_of NAME [top]: the centre of a control in client pixels, as "X Y";
# with "top", a point 4 pixels below its top edge, centred across.
point_of() {
    local left top width height
    read -r left top width height <<<"${places[$1]:?no place for $1}"
    if [ "${2:-}" = top ]; then
        echo $(((left + width / 2) / 15)) $((top / 15 + 4))
    else
        echo $(((left + width / 2) / 15)) $(((top + height / 2) / 15))
    fi
}

# The window's client area (the layout, 315 x 259 logical pixels) lies
# between the menu bar and the 22-pixel contrast strip at the bottom.
client_origin() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    client_x=$X
    client_y=$((Y + HEIGHT - 22 - 259))
}

# point_to X Y: puts the pointer at a point of the screen. `mousemove
# --sync` waits until the pointer has moved, and one that is already at
# that point never moves: xdotool then waits some 16 seconds before it
# gives up. So it is only asked to move a pointer that is elsewhere.
point_to() {
    local at
    at=$(xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/p')
    [ "$at" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

# click_at X Y: a left click at a point of the client area.
click_at() {
    client_origin
    point_to $((client_x + $1)) $((client_y + $2))
    xdotool click 1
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

# shown_menus: the program's menu windows that show now (those not in
# $before) in $menus, and in $title the caption of the one that shows, if
# just one does (each menu's window carries its caption).
shown_menus() {
    menus=$(comm -13 <(echo "$before") <(visible_windows))
    title=""
    [ -z "$menus" ] || [ "$(wc -l <<<"$menus")" -gt 1 ] || title=$(xdotool getwindowname "$menus" 2>/dev/null || true)
}

# windows_become TEST SECONDS FAILURE: waits until the number of the
# program's visible windows passes TEST ("-eq 1"), or fails.
windows_become() {
    local deadline=$((SECONDS + $2))
    # shellcheck disable=SC2086
    until [ "$(visible_windows | wc -l)" $1 ]; do
        [ $SECONDS -ge $deadline ] && fail "$3"
        sleep 0.1
    done
}

# A message at a code box is a balloon: one more visible window of the
# program's, which goes again after a few seconds.
expect_no_message() { windows_become "-eq 1" 10 "a message stays"; }
expect_message() { windows_become "-gt 1" 5 "no message after $1"; } # WHAT it follows

# choose_menu_item TITLE DOWNS: opens the menu bar's first menu with a
# click at its left end, walks right with the keyboard until the open menu
# is the one captioned TITLE, picks its DOWNS-th item, and waits for the
# menu to go. A menu opened by the keyboard starts on its first item, one
# opened by a click on none: so the walk takes at least one step. Each step
# waits for the menus shown to change, which says the program has taken the
# key before it (one sent sooner could overshoot); a step onto a submenu
# opens it, and the next one leaves for the next menu of the bar.
choose_menu_item() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local before menus="" title="" previous steps=0 tries=0
    before=$(visible_windows)
    point_to $((X + 8)) $((Y + 10))
    xdotool click 1
    until [ -n "$title" ]; do
        [ $tries -ge 100 ] && fail "the menu bar did not open"
        tries=$((tries + 1))
        sleep 0.05
        shown_menus
    done
    until [ $steps -gt 0 ] && [ "$title" = "$1" ]; do
        [ $steps -ge 12 ] && fail "no menu $1 in the menu bar"
        steps=$((steps + 1))
        previous=$menus
        xdotool key Right
        tries=0
        until [ -n "$menus" ] && [ "$menus" != "$previous" ]; do
            [ $tries -ge 100 ] && fail "the menu bar stayed on $title"
            tries=$((tries + 1))
            sleep 0.05
            shown_menus
        done
    done
    for ((row = 1; row < $2; ++row)); do xdotool key Down; done
    xdotool key Return
    tries=0
    while visible_windows | grep -qx "$menus"; do
        [ $tries -ge 100 ] && fail "the menu $1 did not close"
        tries=$((tries + 1))
        sleep 0.05
    done
}

# pixel_at X Y: the colour at a point of the client area, as "R,G,B".
pixel_at() {
    client_origin
    import -window root "$work/shot.png"
    convert "$work/shot.png" -format "%[fx:int(255*p{$((client_x + $1)),$((client_y + $2))}.r)],%[fx:int(255*p{$((client_x + $1)),$((client_y + $2))}.g)],%[fx:int(255*p{$((client_x + $1)),$((client_y + $2))}.b)]" info:
}

# click_on NAME [top]: a left click on a control (see point_of).
click_on() {
    # shellcheck disable=SC2046
    click_at $(point_of "$@")
}

# type_code SLOT CODE: replaces the code in a slot's code box (1 to 3), as
# a user does: a click, six backspaces and the new digits.
type_code() {
    click_on "txtCode($1)"
    xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 30 "$2"
}

# expect_file FILE TEXT WHAT: waits up to 10 s for the file to hold the text.
expect_file() {
    local deadline=$((SECONDS + 10))
    until [ "$(cat "$1")" = "$2" ]; do
        [ $SECONDS -ge $deadline ] && fail "$3: $(cat "$1")"
        sleep 0.1
    done
}

# expect_color NAME R,G,B WHAT: waits for a control's centre to show the colour.
expect_color() {
    # shellcheck disable=SC2046
    expect_pixel $(point_of "$1") "$2" "$3"
}

# expect_pixel X Y R,G,B WHAT: waits up to 10 s for the colour to show.
expect_pixel() {
    local seen deadline=$((SECONDS + 10))
    while :; do
        seen=$(pixel_at "$1" "$2")
        [ "$seen" = "$3" ] && return 0
        [ $SECONDS -ge $deadline ] && {
            cp "$work/shot.png" "$failure_shot"
            fail "$4: expected $3 at ($1, $2), saw $seen (screenshot: $failure_shot)"
        }
        sleep 0.2
    done
}
