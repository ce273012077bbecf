#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# The program as a screen reader meets it: inside a D-Bus session of its
# own (run under dbus-run-session), with the desktop's accessibility bus
# started, the checker reads the program's tree over AT-SPI, moves a slider
# with real keys and checks what the bus says. Needs at-spi2-core, dbus,
# python3-pyatspi and Debian's own /usr/bin/python3.
source "$(dirname "$0")/lib.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "run under dbus-run-session"
start_xvfb
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
trap 'kill "$bus_pid" 2>/dev/null || true; cleanup' EXIT

start_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
/usr/bin/python3 "$(dirname "$0")/accessibility_tree.py" ||
    fail "see above; program log: $(cat "$work/program.log")"
