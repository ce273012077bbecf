#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# SIGTERM ends the program as its own Exit does: the About window closes
# with the main window and the status is 0.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program
choose_menu_item Others 4                                  # About
timeout 10 xdotool search --sync --onlyvisible --name '^About Tinctor$' >/dev/null || fail "no About window"

kill -TERM "$app_pid"
expect_program_ends
echo "PASS: terminate"
