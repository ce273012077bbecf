#!/usr/bin/env bash
# Others > About opens "About Tinctor"; File > Exit closes it with the main
# window and ends the program.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program
choose_menu_item 91 4                                      # Others > About
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About Tinctor$' | head -n 1) ||
    fail "no About window"
xdotool windowmove --sync "$about" 0 0                      # off the menu bar

choose_menu_item 20 1                                      # File > Exit
expect_program_ends
echo "PASS: about and exit"
