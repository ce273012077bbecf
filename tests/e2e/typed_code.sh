#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Typing "ff8000" into the Text code box turns the text swatch orange.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program
[ "$(xdotool getwindowname "$window")" = "Tinctor" ] || fail "window title"
expect_color sp_Text "0,0,0" "text swatch at start"

type_code 2 "ff8000"
expect_color sp_Text "255,128,0" "text swatch after typing ff8000"
expect_color sp_bg "255,255,255" "background swatch untouched"
echo "PASS: typed code"
