# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""Reads the running program's accessibility tree off the desktop's
accessibility bus, as a screen reader does, and checks roles, names and
values; then moves the Back panel's red slider with real keys and checks
that the bus told of the new readout name and that a fresh read shows it.

Run with Debian's own Python (python3-pyatspi), inside the test's D-Bus
session, with DISPLAY set to the program's X server.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    fail("no application %r on the accessibility bus (is the registry daemon running?)" % name)


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def read_tree(application):
    """Every object below the application as (role, name, object), read
    afresh from the program rather than from this process's cache."""
    application.clear_cache()
    nodes = []
    for node in descendants(application):
        node.clear_cache()
        nodes.append((node.getRoleName(), node.name, node))
    return nodes


def the_one(nodes, role, name):
    found = [node for node_role, node_name, node in nodes if node_role == role and node_name == name]
    if len(found) != 1:
        seen = sorted({(r, n) for r, n, _ in nodes if r == role})
        fail("expected one %s named %r, found %d; %ss seen: %s" % (role, name, len(found), role, seen))
    return found[0]


def check_start(nodes):
    for slot in ("Back", "Text", "Link"):
        the_one(nodes, "text", slot + " Color Code:")
    starts = {"Back": (255, 255, 255), "Text": (0, 0, 0), "Link": (255, 0, 0)}
    codes = {"Back": "FFFFFF", "Text": "000000", "Link": "FF0000"}
    for slot, values in starts.items():
        the_one(nodes, "image", "%s color %s" % (slot, codes[slot]))
        for component, value in zip(("red", "green", "blue"), values):
            slider = the_one(nodes, "slider", "%s %s" % (slot, component)).queryValue()
            if (slider.minimumValue, slider.maximumValue, slider.currentValue) != (0, 255, value):
                fail("%s %s: range %g to %g, value %g; expected 0 to 255, value %d" % (
                    slot, component, slider.minimumValue, slider.maximumValue, slider.currentValue, value))
            the_one(nodes, "text", "%s %s value" % (slot, component))
    the_one(nodes, "image", "Back red color FF0000")
    the_one(nodes, "image", "Link blue color 000000")
    if not the_one(nodes, "panel", "Preview").description:
        fail("the preview has no description")
    the_one(nodes, "push button", "Text on background: 21.00 to 1, passes AAA")
    the_one(nodes, "push button", "Links on background: 3.99 to 1, fails, AA for large text only")
    the_one(nodes, "push button", "Links against text: 5.25 to 1, passes")
    if any(name == "Malvoy" for _, name, _ in nodes):
        fail("the name plate, a decoration, is on the accessibility tree")


def move_slider_and_listen(keys):
    """Presses the keys with xdotool while listening on the bus; gives back
    the names announced by name-change events."""
    announced = []

    def on_name_changed(event):
        announced.append(event.source.name)

    def press():
        subprocess.run(["xdotool", "key", "--delay", "100"] + keys, check=True)
        GLib.timeout_add(2000, stop)
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")
    GLib.timeout_add(500, press)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_name_changed, "object:property-change:accessible-name")
    return announced


def main():
    application = find_application("Tinctor")
    check_start(read_tree(application))

    # From the first code box, six Tabs reach the Back panel's red slider;
    # Home takes it to 0, which leaves a cyan background.
    announced = move_slider_and_listen(["Tab"] * 6 + ["Home"])
    link = "Links on background: 3.18 to 1, fails, AA for large text only"
    if link not in announced:
        fail("no name-change event for the link readout; announced: %s" % announced)
    if "Back color 00FFFF" not in announced:
        fail("no name-change event for the background swatch; announced: %s" % announced)

    nodes = read_tree(application)
    the_one(nodes, "push button", link)
    the_one(nodes, "push button", "Text on background: 16.74 to 1, passes AAA")
    if the_one(nodes, "slider", "Back red").queryValue().currentValue != 0:
        fail("the Back red slider did not reach 0 on the bus")
    print("PASS: accessibility tree")


main()
