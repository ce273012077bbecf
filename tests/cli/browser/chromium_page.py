# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""Headless Chromium driven over its DevTools pipe: one browser for many
pages, each page a file or an address it loads at 1280 x 720, each probe a
JavaScript expression whose value comes back as JSON, or a pixel of what
the page paints. It knows nothing of Tinctor."""

import base64
import json
import os
import struct
import subprocess
import tempfile
import time
import zlib

FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--window-size=1280,720", "--force-color-profile=srgb"]


class Browser:
    def __init__(self, dark=False, program="chromium", flags=()):
        self.profile = tempfile.TemporaryDirectory()
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()

        def give_pipe():
            # The pipe mode reads commands from fd 3 and answers on fd 4;
            # every other descriptor of ours stays out of the browser.
            reading, writing = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(reading, 3)
            os.dup2(writing, 4)
            os.closerange(5, os.sysconf("SC_OPEN_MAX"))

        flags = FLAGS + list(flags) + ["--user-data-dir=" + self.profile.name, "--remote-debugging-pipe"]
        if dark:
            flags.append("--force-dark-mode")
        self.process = subprocess.Popen([program] + flags + ["about:blank"], preexec_fn=give_pipe, close_fds=False,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.buffer = b""
        self.next_id = 0

    def send(self, method, params=None, session=None, timeout=60):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            while b"\0" in self.buffer:
                raw, self.buffer = self.buffer.split(b"\0", 1)
                answer = json.loads(raw)
                if answer.get("id") == self.next_id:
                    if "error" in answer:
                        raise RuntimeError(f"{method}: {answer['error']}")
                    return answer["result"]
            if time.monotonic() > deadline:
                raise RuntimeError(f"{method}: no answer from the browser")
            chunk = os.read(self.from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self.buffer += chunk

    def evaluate(self, path, expression):
        """Loads the file in a new 1280 x 720 page and gives the value of the
        expression once the page has loaded."""
        with self.open(path) as page:
            return page.value(expression)

    def open(self, address, scripting=True, color_scheme=None):
        """A new 1280 x 720 tab with the file or the http address loaded in
        it, as a Page to use in a with statement. Without scripting the
        page's own scripts never run (and <noscript> is parsed as markup);
        the protocol's probes still do. color_scheme ("light" or "dark")
        is what prefers-color-scheme matches."""
        return Page(self, address, scripting, color_scheme)

    def close(self):
        try:
            self.send("Browser.close", timeout=10)
        except (RuntimeError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)
        self.profile.cleanup()


class Page:
    def __init__(self, browser, address, scripting, color_scheme):
        self.browser = browser
        self.target_id = browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = browser.send("Target.attachToTarget", {"targetId": self.target_id, "flatten": True})["sessionId"]
        try:
            # The window's frame takes some of --window-size: the page itself
            # is made exactly 1280 x 720, as media queries see it.
            self.send("Emulation.setDeviceMetricsOverride",
                      {"width": 1280, "height": 720, "deviceScaleFactor": 1, "mobile": False})
            if not scripting:
                self.send("Emulation.setScriptExecutionDisabled", {"value": True})
            if color_scheme:
                self.send("Emulation.setEmulatedMedia",
                          {"features": [{"name": "prefers-color-scheme", "value": color_scheme}]})
            url = address if "://" in address else "file://" + os.path.abspath(address)
            self.send("Page.navigate", {"url": url})
            deadline = time.monotonic() + 30
            while self.value("document.readyState") != "complete":
                if time.monotonic() > deadline:
                    raise RuntimeError(f"{address} did not load")
                time.sleep(0.02)
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def send(self, method, params=None):
        return self.browser.send(method, params, self.session)

    def value(self, expression):
        answer = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in answer:
            raise RuntimeError(f"{expression[:60]}...: {answer['exceptionDetails']}")
        return answer["result"].get("value")

    def pixel(self, x, y):
        """The (r, g, b) the page paints at the CSS pixel (x, y) of the
        viewport, from a screenshot of that one pixel."""
        shot = self.send("Page.captureScreenshot",
                         {"format": "png", "clip": {"x": x, "y": y, "width": 1, "height": 1, "scale": 1}})
        return first_pixel(base64.b64decode(shot["data"]))

    def close(self):
        self.browser.send("Target.closeTarget", {"targetId": self.target_id})


def first_pixel(png):
    """The first pixel of an 8-bit RGB or RGBA PNG. Every filter leaves
    the first pixel of the first row as it is, so no unfiltering is needed."""
    position, data = 8, b""
    while position < len(png):
        length, kind = struct.unpack(">I4s", png[position:position + 8])
        body = png[position + 8:position + 8 + length]
        if kind == b"IHDR":
            depth, colour_type = body[8], body[9]
            if depth != 8 or colour_type not in (2, 6):
                raise RuntimeError(f"a screenshot PNG of depth {depth}, colour type {colour_type}")
        elif kind == b"IDAT":
            data += body
        position += 12 + length
    row = zlib.decompress(data)
    return tuple(row[1:4])