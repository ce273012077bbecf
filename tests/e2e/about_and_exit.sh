#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Others > About opens "About Tinctor" and Others > Help "Help?", both kept
# out of the taskbar; File > Exit closes them with the main window and ends
# the program.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program
choose_menu_item Others 4                                  # About
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About Tinctor$' | head -n 1) ||
    fail "no About window"
xdotool windowmove --sync "$about" 0 0                      # off the menu bar
choose_menu_item Others 2                                  # Help
help=$(timeout 10 xdotool search --sync --onlyvisible --name '^Help\?$' | head -n 1) || fail "no Help window"
xdotool windowmove --sync "$help" 0 300
for secondary in "$about" "$help"; do
    xprop -id "$secondary" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
        fail "$(xdotool getwindowname "$secondary") is not kept out of the taskbar: $(xprop -id "$secondary" _NET_WM_STATE)"
done

choose_menu_item File 4                                    # Exit, below Open, Save, Save As
expect_program_ends
echo "PASS: about and exit"
