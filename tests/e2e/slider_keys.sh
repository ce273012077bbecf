#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Moving the red slider of the Back panel to 0 with the keyboard turns its
# component swatch black and the background swatch cyan.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program
expect_color sp_R "255,0,0" "red component swatch at start"

click_on sl_R top                     # the thumb of sl_R(1), at the top at 255
xdotool key Home
expect_color sp_R "0,0,0" "red component swatch at 0"
expect_color sp_bg "0,255,255" "background swatch without red"
echo "PASS: slider keys"
