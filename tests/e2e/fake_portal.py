#!/usr/bin/python3
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""A stand-in for the desktop portal's colour pick, on whatever session bus
DBUS_SESSION_BUS_ADDRESS names. Each PickColor call takes the next answer
from the command line, in order, and gives it after DELAY seconds:
  R,G,B   success with that colour (three numbers from 0 to 1)
  cancel  the user cancelled
  fail    any other end
It writes one line to LOG for each call, each answer and each request the
caller closes ("closed"), and "ready" once it owns the portal's name. A
closed request gives no answer, as with the real portal.

usage: fake_portal.py LOG DELAY ANSWER...
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

BUS_NAME = "org.freedesktop.portal.Desktop"
OBJECT = "/org/freedesktop/portal/desktop"
REQUEST = "org.freedesktop.portal.Request"


def log(line):
    with open(sys.argv[1], "a") as out:
        out.write(line + "\n")


class Request(dbus.service.Object):
    pending = None  # the GLib source of the answer still to come

    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass

    @dbus.service.method(REQUEST, in_signature="", out_signature="")
    def Close(self):
        log("closed")
        if self.pending is not None:
            GLib.source_remove(self.pending)
            self.pending = None
            self.remove_from_connection()


class Screenshot(dbus.service.Object):
    def __init__(self, bus, answers, delay):
        super().__init__(bus, OBJECT)
        self.bus = bus
        self.answers = answers
        self.delay = delay

    @dbus.service.method("org.freedesktop.portal.Screenshot", in_signature="sa{sv}",
                         out_signature="o", sender_keyword="sender")
    def PickColor(self, parent_window, options, sender=None):
        token = str(options.get("handle_token", "t"))
        path = "%s/request/%s/%s" % (OBJECT, sender[1:].replace(".", "_"), token)
        answer = self.answers.pop(0) if self.answers else "fail"
        log("call %s parent=%s" % (path, parent_window))
        request = Request(self.bus, path)

        def respond():
            if answer == "cancel":
                request.Response(dbus.UInt32(1), dbus.Dictionary({}, signature="sv"))
            elif answer == "fail":
                request.Response(dbus.UInt32(2), dbus.Dictionary({}, signature="sv"))
            else:
                rgb = dbus.Struct([dbus.Double(float(v)) for v in answer.split(",")], signature="ddd")
                request.Response(dbus.UInt32(0), dbus.Dictionary({"color": rgb}, signature="sv"))
            log("answered " + answer)
            request.pending = None
            request.remove_from_connection()
            return False

        request.pending = GLib.timeout_add(int(self.delay * 1000), respond)
        return dbus.ObjectPath(path)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Screenshot(bus, sys.argv[3:], float(sys.argv[2]))
    name = dbus.service.BusName(BUS_NAME, bus, do_not_queue=True)
    log("ready")
    GLib.MainLoop().run()
    del portal, name


if __name__ == "__main__":
    main()
