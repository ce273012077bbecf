#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Ctrl+V, Ctrl+X and Ctrl+C pressed with real keys in a code box do
# nothing: the box's text and the X clipboard stay as they were. Ctrl+Shift+V
# and Ctrl+Shift+C, the Edit menu's own keys, still paste a colour and copy
# the page's style sheet from there. The box's text is read off the swatch:
# six digits typed after a key show as one colour only if the key left the
# box as it was.
source "$(dirname "$0")/lib.sh"

require xclip:xclip

clipboard() {
    xclip -selection clipboard -o 2>/dev/null || true
}

start_xvfb
start_program
# A code that would change the colour at once, were it pasted.
printf ff8000 | xclip -selection clipboard
[ "$(clipboard)" = ff8000 ] || fail "the clipboard could not be set"

click_on "txtCode(2)"
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool key ctrl+v
xdotool type --delay 30 123456
expect_color sp_Text "18,52,86" "text swatch after Ctrl+V into the emptied box, then 123456"

# All six digits selected, then cut and copied: the box keeps them, its
# last digit still there to be replaced.
xdotool key End shift+Home ctrl+x ctrl+c
xdotool key End BackSpace
xdotool type --delay 30 f
expect_color sp_Text "18,52,95" "text swatch after Ctrl+X and Ctrl+C, then the last digit replaced"
[ "$(clipboard)" = ff8000 ] || fail "Ctrl+X or Ctrl+C in a code box changed the clipboard to '$(clipboard)'"

xdotool key ctrl+shift+v
expect_color sp_Text "255,128,0" "text swatch after Ctrl+Shift+V"
xdotool key ctrl+shift+c
css=""
for _ in $(seq 50); do
    css=$(clipboard)
    [[ "$css" == *"color: #ff8000;"* ]] && break
    sleep 0.1
done
[[ "$css" == *"color: #ff8000;"* ]] || fail "Ctrl+Shift+C copied '$css'"
echo "PASS: the clipboard keys in a code box"
