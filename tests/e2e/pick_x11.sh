#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Pick from Screen on X11, with real pointer and key input: a window of a
# known colour, with a one-pixel line of another colour down its middle, is
# picked into the slot the command was given for; an arrow key steps one
# pixel and Return picks; Esc picks nothing and says so.
source "$(dirname "$0")/lib.sh"

start_xvfb
# 120 x 120 of #3C8D2F at the top left, clear of the centred main window;
# its column 60 (screen x 100) is #D01F7A.
convert -size 120x120 xc:'#3C8D2F' -fill '#D01F7A' -draw 'line 60,0 60,119' "$work/solid.png"
display -borderwidth 0 -geometry +40+40 "$work/solid.png" &
timeout 10 xdotool search --sync --onlyvisible --name 'solid.png' >/dev/null || fail "no coloured window"
import -window root "$work/shot.png"
[ "$(convert "$work/shot.png" -format '%[pixel:p{99,100}] %[pixel:p{100,100}]' info:)" = "srgb(60,141,47) srgb(208,31,122)" ] ||
    fail "the coloured window is not where the test expects it"
start_program

# pick_mode KEYS...: gives Pick from Screen by its shortcut, waits for the
# pick mode, and sends the xdotool commands given.
pick_mode() {
    xdotool key ctrl+shift+p
    timeout 10 xdotool search --sync --onlyvisible --name '^Pick from Screen$' >/dev/null || fail "no pick mode"
    xdotool "$@"
    timeout 10 bash -c 'while xdotool search --onlyvisible --name "^Pick from Screen$" >/dev/null; do sleep 0.1; done' ||
        fail "the pick mode did not end"
    xdotool windowfocus --sync "$window"
}

expect_color sp_bg "255,255,255" "background swatch at start"
link_before=$(pixel_at $(point_of sp_Link))

click_on "txtCode(2)" # its slot is the one picked for
pick_mode mousemove --sync 70 100 sleep 0.1 mousemove --sync 71 100 sleep 0.1 click 1
expect_color sp_Text "60,141,47" "text swatch after a click on the coloured window"
expect_color sp_bg "255,255,255" "background swatch after picking for the text"

click_on "txtCode(1)"
pick_mode mousemove --sync 99 100 sleep 0.1 key Right sleep 0.1 key Return
expect_color sp_bg "208,31,122" "background swatch after one step right onto the line"

click_on "txtCode(3)"
pick_mode mousemove --sync 70 100 sleep 0.1 key Escape
expect_message "Esc" # the sign that the program has taken the cancel
expect_color sp_Link "$link_before" "link swatch after Esc"
expect_color sp_Text "60,141,47" "text swatch after Esc"
echo "PASS: pick on X11"
