#!/usr/bin/env bash
# Moving the red slider of the Back panel to 0 with the keyboard turns its
# component swatch black and the background swatch cyan.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program
expect_pixel 184 216 "255,0,0" "red component swatch at start"

click_at 184 60                       # the thumb of sl_R(1), near the top
xdotool key Home
expect_pixel 184 216 "0,0,0" "red component swatch at 0"
expect_pixel 80 24 "0,255,255" "background swatch without red"
echo "PASS: slider keys"
