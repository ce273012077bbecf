#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Colours dragged with the real pointer: the Link swatch dragged onto the
# Text code box gives the text the link's colour, and a colour written in
# the preview's text box, selected and dragged onto the Back code box, sets
# the background.
source "$(dirname "$0")/lib.sh"

# drag_from X Y X2 Y2: presses the left button at one point of the client
# area, moves to the other in small steps, as a hand would, and lets go.
drag_from() {
    client_origin
    point_to $((client_x + $1)) $((client_y + $2))
    xdotool mousedown 1
    local step
    for step in $(seq 1 12); do
        xdotool mousemove $((client_x + $1 + ($3 - $1) * step / 12)) $((client_y + $2 + ($4 - $2) * step / 12))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
}

start_xvfb
start_program
expect_color sp_bg "255,255,255" "background swatch at start"

# shellcheck disable=SC2046
drag_from $(point_of sp_Link) $(point_of "txtCode(2)")
expect_color sp_Text "255,0,0" "text swatch after the link swatch was dropped on its code box"
expect_color sp_Link "255,0,0" "link swatch keeps its colour"

# The preview's text box starts 7 pixels in and 144 down the client area;
# its first line then holds nothing but the colour, all selected. (Under
# Xvfb, a text drag that ends above the preview leaves Qt taking the next
# press for another drag of the text: so this drag comes last.)
click_at 40 160
xdotool key ctrl+a
xdotool type --delay 30 "#1e90ff"
xdotool key ctrl+a
# shellcheck disable=SC2046
drag_from 16 152 $(point_of "txtCode(1)")
expect_color sp_bg "30,144,255" "background swatch after the colour text was dropped on its code box"
expect_color sp_Text "255,0,0" "text swatch untouched by the second drop"
echo "PASS: colours dropped on code boxes"
