#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Pick from Screen in a Wayland session, here one claimed by
# XDG_SESSION_TYPE=wayland under Xvfb: the program asks the desktop's
# portal, which is a stand-in on a private session bus. Its first answer
# (1.0, 0.5, 0.0) comes while another slot has been chosen meanwhile and
# still goes to the slot the command was given for; a cancelled pick, a
# failed one and a bus with no portal on it change nothing and say so; a
# pick given while the last still waits withdraws the last one's request.
# Each "unchanged" is checked once the program has shown that the pick
# ended: by its message, or by the colour another slot took.
source "$(dirname "$0")/lib.sh"

bus_pid=""
portal_pid=""
trap '[ -n "$portal_pid" ] && kill "$portal_pid" 2>/dev/null; [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null; cleanup' EXIT

start_xvfb
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/bus" || fail "no private session bus"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/bus")
bus_pid=$(sed -n 2p "$work/bus")
/usr/bin/python3 "$(dirname "$0")/fake_portal.py" "$work/portal.log" 1.5 1.0,0.5,0.0 cancel fail \
    0.0,0.0,1.0 0.0,1.0,0.0 2>"$work/portal.err" &
portal_pid=$!
timeout 10 bash -c "until grep -q ready '$work/portal.log' 2>/dev/null; do sleep 0.1; done" ||
    fail "the stand-in portal did not start: $(cat "$work/portal.err")"

start_program QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=wayland

# wait_for_answer TEXT: waits for the portal to have given that answer.
wait_for_answer() {
    timeout 10 bash -c "until grep -qx 'answered $1' '$work/portal.log'; do sleep 0.1; done" ||
        fail "the portal gave no answer '$1': $(cat "$work/portal.log")"
}

# wait_for_calls N: waits for the portal to have been asked N times in all.
wait_for_calls() {
    timeout 10 bash -c "until [ \$(grep -c '^call ' '$work/portal.log') -ge $1 ]; do sleep 0.1; done" ||
        fail "the portal was not asked $1 times: $(cat "$work/portal.log")"
}

click_on "txtCode(2)"
xdotool key ctrl+shift+p
click_on "txtCode(1)" # while the portal picks
wait_for_answer 1.0,0.5,0.0
expect_color sp_Text "255,128,0" "text swatch after the portal's pick"
expect_color sp_bg "255,255,255" "background swatch, chosen while the portal picked"
grep -q '^call .* parent=x11:[0-9a-f]\+$' "$work/portal.log" || fail "the request named no parent window"

expect_no_message
xdotool key ctrl+shift+p
wait_for_answer cancel
expect_message "a cancelled pick"
expect_color sp_bg "255,255,255" "background swatch after a cancelled pick"

click_on "txtCode(2)"
expect_no_message
xdotool key ctrl+shift+p
wait_for_answer fail
expect_message "a failed pick"
expect_color sp_Text "255,128,0" "text swatch after a failed pick"

# Two picks for the link, the second before the first is answered: the
# first request is closed, and the second's answer is the one taken.
click_on "txtCode(3)"
xdotool key ctrl+shift+p
wait_for_calls 4
grep -qx closed "$work/portal.log" && fail "a request was closed before any was withdrawn"
xdotool key ctrl+shift+p
timeout 10 bash -c "until grep -qx closed '$work/portal.log'; do sleep 0.1; done" ||
    fail "a new pick left the waiting request open: $(cat "$work/portal.log")"
wait_for_answer 0.0,1.0,0.0
expect_color sp_Link "0,255,0" "link swatch after the second of two picks"

kill "$portal_pid"
wait "$portal_pid" 2>/dev/null || true
portal_pid=""
click_on "txtCode(1)"
expect_no_message
xdotool key ctrl+shift+p
expect_message "a pick with no portal"
expect_color sp_bg "255,255,255" "background swatch with no portal"
echo "PASS: pick through the portal"
