#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Keys only, from start: type a link code, show the Link panel with its
# window-wide key, Tab to its red slider and move it down a page step; the
# swatches show the new colour.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program
xdotool key --delay 50 Tab Tab End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 50 c08040
expect_pixel 80 104 "192,128,64" "link swatch after the typed code"

xdotool key ctrl+3
# The code box keeps the focus; the Link panel's red slider is four Tabs on
# (link sample, text sample, tab strip, slider).
xdotool key --delay 50 Tab Tab Tab Tab Page_Down
expect_pixel 184 216 "172,0,0" "red component swatch of the Link panel, one page step down"
expect_pixel 80 104 "172,128,64" "link swatch after the slider move"
echo "PASS: keyboard only"
