#!/usr/bin/env bash
# SIGTERM ends the program as its own Exit does: the About window closes
# with the main window and the status is 0.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program
choose_menu_item 60 4                                      # Others > About
timeout 10 xdotool search --sync --onlyvisible --name '^About Tinctor$' >/dev/null || fail "no About window"

kill -TERM "$app_pid"
status=0
timeout 10 bash -c "while kill -0 $app_pid 2>/dev/null; do sleep 0.1; done" || fail "the program did not end"
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "ended with status $status"
echo "PASS: terminate"
