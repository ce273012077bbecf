#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Links of #006699 among #200000 text on white stand out for typical eyes
# but blend into the text for deuteranopes: the Link/Text readout warns (⚠),
# a click on it opens Readable Colors on the link with "For every reader"
# on, and Return takes the colour that passes for every reader, #06699C.
# With SCREENSHOT=FILE, the screen with the window open is saved there.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program

type_code 2 "200000"
type_code 3 "006699"
expect_color sp_Link "0,102,153" "link swatch after typing 006699"

click_at 262 270                      # the strip's "Link/Text" readout
readable=$(timeout 10 xdotool search --sync --onlyvisible --name '^Readable Colors$' | head -n 1) ||
    fail "the Readable Colors window did not open"
xdotool windowfocus --sync "$readable"
if [ -n "${SCREENSHOT:-}" ]; then
    sleep 0.5
    import -display "$DISPLAY" -window root "$SCREENSHOT"
fi
xdotool key Return
expect_color sp_Link "6,105,156" "link swatch after Return: #06699C"
echo "PASS: links readable for every reader"
