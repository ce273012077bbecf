#!/usr/bin/env bash
# SIGTERM ends the program as its own Exit does: the About window closes
# with the main window and the status is 0.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program
choose_menu_item 91 4                                      # Others > About
timeout 10 xdotool search --sync --onlyvisible --name '^About Tinctor$' >/dev/null || fail "no About window"

kill -TERM "$app_pid"
expect_program_ends
echo "PASS: terminate"
