#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# A style sheet named on the command line opens; the link changed by the
# keyboard and saved with Ctrl+S changes only the link's value in the file.
# Exit with changes not saved asks first, and Cancel keeps the window; an
# outside request to end closes without asking and writes nothing.
source "$(dirname "$0")/lib.sh"

sheet="$work/site.css"
printf '/* site */\nbody {\n  background-color: #FFFFFF;\n  color: #333;\n}\na { color: #0B5CAD; }\n' >"$sheet"
expected=$(sed 's/#0B5CAD/#0000EE/' "$sheet")

start_xvfb
program_args=("$sheet")
window_caption='^site\.css'
start_program
[ "$(xdotool getwindowname "$window")" = "site.css – Tinctor" ] || fail "caption: $(xdotool getwindowname "$window")"
expect_color sp_Link "11,92,173" "link swatch from the sheet"

type_code 3 "0000ee"
expect_color sp_Link "0,0,238" "link swatch after typing"
xdotool key ctrl+s
expect_file "$sheet" "$expected" "the saved sheet"

type_code 3 "00aa00"
expect_color sp_Link "0,170,0" "link swatch after the second change"
choose_menu_item File 4
windows_become "-gt 1" 10 "no question after Exit with changes"
question=$(comm -13 <(echo "$window") <(visible_windows) | head -n 1)
xdotool windowfocus --sync "$question"
xdotool key Escape
windows_become "-eq 1" 10 "the question stayed after Cancel"
kill -0 "$app_pid" 2>/dev/null || fail "Cancel ended the program"

kill -TERM "$app_pid"
expect_program_ends
[ "$(cat "$sheet")" = "$expected" ] || fail "the sheet changed at the end: $(cat "$sheet")"
echo "PASS: sheet save"
