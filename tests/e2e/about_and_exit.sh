#!/usr/bin/env bash
# Others > About opens "About Tinctor"; File > Exit closes it with the main
# window and ends the program.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program
eval "$(xdotool getwindowgeometry --shell "$window")"

xdotool mousemove --sync $((X + 60)) $((Y + 10)) click 1   # Others
xdotool key Down Down Down Down Return                       # About
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About Tinctor$' | head -n 1) ||
    fail "no About window"
xdotool windowmove --sync "$about" 0 0                      # off the menu bar

xdotool mousemove --sync $((X + 20)) $((Y + 10)) click 1   # File
xdotool key Down Return                                      # Exit
status=0
timeout 10 bash -c "while kill -0 $app_pid 2>/dev/null; do sleep 0.1; done" || fail "the program did not end"
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: about and exit"
