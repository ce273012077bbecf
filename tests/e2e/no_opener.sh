#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# With nothing on the machine to open a web page, the maker's page items
# do no harm: the program says so in one line and goes on working.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program PATH=/nonexistent
choose_menu_item Others 1                                    # the maker's page
timeout 10 bash -c "until grep -q 'nothing could open' '$work/program.log'; do sleep 0.1; done" ||
    fail "no notice: $(cat "$work/program.log")"
kill -0 "$app_pid" || fail "the program ended"

# The keyboard is back with the Back code box, which still takes a code.
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 30 "00ff00"
expect_color sp_bg "0,255,0" "background swatch after the failed open"
echo "PASS: no opener"
