#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Alt+V, V, D chooses deuteranopia from the View menu by keyboard: the
# preview's background shows as that reader sees it and its border turns
# purple, while the background swatch keeps the real colour.
source "$(dirname "$0")/lib.sh"

# press_and_wait KEY: presses a key that opens a menu and waits for it.
press_and_wait() {
    local before tries=0
    before=$(visible_windows)
    xdotool key "$1"
    until comm -13 <(echo "$before") <(visible_windows) | grep -q .; do
        [ $tries -ge 50 ] && fail "no menu opened on $1"
        tries=$((tries + 1))
        sleep 0.1
    done
}

start_xvfb
start_program
type_code 1 "ffecc8"
expect_pixel 140 245 "255,236,200" "preview background, typical vision"

press_and_wait alt+v
press_and_wait v
xdotool key d
expect_pixel 140 245 "250,240,201" "preview background under deuteranopia"
expect_pixel 80 24 "255,236,200" "background swatch keeps the real colour"
expect_pixel 4 200 "176,0,176" "preview border under a simulation"
echo "PASS: color vision"
