# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""Headless Chromium driven over its DevTools pipe: one browser for many
pages, each page a file it loads at 1280 x 720, each probe a JavaScript
expression whose value comes back as JSON. It knows nothing of Tinctor."""

import json
import os
import subprocess
import tempfile
import time

FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--window-size=1280,720"]


class Browser:
    def __init__(self, dark=False, program="chromium"):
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

        flags = FLAGS + ["--user-data-dir=" + self.profile.name, "--remote-debugging-pipe"]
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
        target = self.send("Target.createTarget", {"url": "about:blank"})
        target_id = target["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target_id, "flatten": True})["sessionId"]
        try:
            # The window's frame takes some of --window-size: the page itself
            # is made exactly 1280 x 720, as media queries see it.
            self.send("Emulation.setDeviceMetricsOverride",
                      {"width": 1280, "height": 720, "deviceScaleFactor": 1, "mobile": False}, session)
            self.send("Page.navigate", {"url": "file://" + os.path.abspath(path)}, session)
            deadline = time.monotonic() + 30
            while self.value(session, "document.readyState") != "complete":
                if time.monotonic() > deadline:
                    raise RuntimeError(f"{path} did not load")
                time.sleep(0.02)
            return self.value(session, expression)
        finally:
            self.send("Target.closeTarget", {"targetId": target_id})

    def value(self, session, expression):
        answer = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True}, session)
        if "exceptionDetails" in answer:
            raise RuntimeError(f"{expression[:60]}...: {answer['exceptionDetails']}")
        return answer["result"].get("value")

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
