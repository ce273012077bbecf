#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# A click on the link's contrast readout opens Readable Colors for the link;
# Return there takes the nearer answer, and the link swatch turns to it:
# #EE0000, the darker red, for the start colours.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program
expect_pixel 80 104 "255,0,0" "link swatch at start"

click_at 157 270                      # the strip's "Link" readout
readable=$(timeout 10 xdotool search --sync --onlyvisible --name '^Readable Colors$' | head -n 1) ||
    fail "the Readable Colors window did not open"
xdotool windowfocus --sync "$readable"
xdotool key Return
expect_pixel 80 104 "238,0,0" "link swatch after Return"
[ "$(xdotool search --onlyvisible --name '^Readable Colors$' | wc -l)" -eq 1 ] ||
    fail "the Readable Colors window went away or doubled"
echo "PASS: readable colors by Return"
