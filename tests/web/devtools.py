"""Headless Chromium driven through the DevTools protocol, with real input events.

Browser starts Chromium on a profile of its own; Tab is one page, opened fresh, whose clicks and
keys go through Input.dispatchMouseEvent and Input.dispatchKeyEvent as a person's would. Site
serves a folder on 127.0.0.1 for the pages.
"""

import base64
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket


class Site:
    """A folder served over HTTP on 127.0.0.1, on a free port, from a thread."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def find_chromium():
    """Chromium named by SCORNSMITH_CHROMIUM, else the first on PATH."""
    for name in (os.environ.get("SCORNSMITH_CHROMIUM"), "chromium", "chromium-browser"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise RuntimeError("no chromium found: install it, or name it in SCORNSMITH_CHROMIUM")


class Browser:
    def __init__(self, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="scornsmith-chromium-")
        args = [find_chromium(), "--headless=new", "--disable-gpu", "--disable-quic",
                "--no-first-run", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-extensions", "--remote-debugging-port=0",
                f"--user-data-dir={self.profile}", *extra_args, "about:blank"]
        # Chromium refuses to start as root with its sandbox; a user keeps the sandbox.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True)
        url = None
        for line in self.process.stderr:
            match = re.search(r"DevTools listening on (ws://\S+)", line)
            if match:
                url = match.group(1)
                break
        if url is None:
            raise RuntimeError("chromium did not start its DevTools server")
        # The rest of its standard error is read away, so that it never blocks on a full pipe.
        threading.Thread(target=lambda: [None for _ in self.process.stderr], daemon=True).start()
        self.socket = websocket.create_connection(url, suppress_origin=True, timeout=30)
        self.next_id = 0
        self.events = []

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:  # noqa: BLE001 - it may be gone already
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.socket.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def call(self, method, session=None, **params):
        """Sends one command and returns its result; events that come meanwhile are kept."""
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def wait_event(self, method, session=None, timeout=15):
        """The first event of that name for the session, kept or still to come."""
        deadline = time.monotonic() + timeout
        while True:
            for event in self.events:
                if event["method"] == method and event.get("sessionId") == session:
                    self.events.remove(event)
                    return event.get("params", {})
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(f"no {method} within {timeout} s")
            self.socket.settimeout(left)
            try:
                reply = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                continue
            finally:
                self.socket.settimeout(30)
            if "method" in reply:
                self.events.append(reply)

    def open(self, url, width=1280, height=900, before=None):
        """A fresh tab showing url once its load event has fired; before(tab), when given, runs
        before the navigation."""
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        tab = Tab(self, target, session)
        for domain in ("Page", "Runtime", "Accessibility"):
            tab.call(f"{domain}.enable")
        tab.resize(width, height)
        # A page in the background keeps no focus; the clipboard wants one.
        tab.call("Emulation.setFocusEmulationEnabled", enabled=True)
        if before:
            before(tab)
        tab.navigate(url)
        return tab


# Keys as the protocol takes them: key, code and Windows key code.
KEYS = {
    "Tab": ("Tab", "Tab", 9), "Enter": ("Enter", "Enter", 13), "Space": (" ", "Space", 32),
    "Escape": ("Escape", "Escape", 27), "ArrowLeft": ("ArrowLeft", "ArrowLeft", 37),
    "ArrowUp": ("ArrowUp", "ArrowUp", 38), "ArrowRight": ("ArrowRight", "ArrowRight", 39),
    "ArrowDown": ("ArrowDown", "ArrowDown", 40), "Home": ("Home", "Home", 36),
    "End": ("End", "End", 35), "Backspace": ("Backspace", "Backspace", 8),
}
SHIFT = 8
ALT = 1
CONTROL = 2


class Tab:
    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session

    def call(self, method, **params):
        return self.browser.call(method, self.session, **params)

    def wait_event(self, method, timeout=15):
        return self.browser.wait_event(method, self.session, timeout)

    def close(self):
        self.browser.call("Target.closeTarget", targetId=self.target)

    def navigate(self, url):
        self.call("Page.navigate", url=url)
        self.wait_event("Page.loadEventFired")

    def reload(self):
        self.call("Page.reload")
        self.wait_event("Page.loadEventFired")

    def resize(self, width, height=900):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, awaited when it is a promise."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=10):
        """Waits until the expression is true in the page; its last value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value or time.monotonic() > deadline:
                return value
            time.sleep(0.02)

    def centre(self, selector):
        box = self.evaluate(
            f"(() => {{ const e = document.querySelector({json.dumps(selector)});"
            " if (!e) return null; e.scrollIntoView({block: 'center'});"
            " const r = e.getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        if box is None:
            raise LookupError(f"nothing matches {selector}")
        return box

    def click(self, selector):
        """A left click in the middle of the element, as the mouse gives it."""
        x, y = self.centre(selector)
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def press(self, name, modifiers=0):
        """One key pressed and released; a letter or digit name is that character's key."""
        if name in KEYS:
            key, code, number = KEYS[name]
        else:
            key, code, number = name, f"Key{name.upper()}", ord(name.upper())
        text = {"Enter": "\r", "Space": " "}.get(name, name if len(name) == 1 else "")
        if modifiers & (ALT | CONTROL):
            text = ""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": number, "modifiers": modifiers}
        if text:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", **down)
        # With Alt a letter still gives its character, which is what an access key answers.
        if modifiers & ALT and len(name) == 1:
            self.call("Input.dispatchKeyEvent", type="char", key=key, code=code, text=name,
                      unmodifiedText=name, windowsVirtualKeyCode=number, modifiers=modifiers)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                  windowsVirtualKeyCode=number, modifiers=modifiers)

    def type(self, text):
        """Each character as a key of its own."""
        for char in text:
            code = f"Digit{char}" if char.isdigit() else f"Key{char.upper()}"
            self.call("Input.dispatchKeyEvent", type="keyDown", key=char, code=code, text=char,
                      windowsVirtualKeyCode=ord(char.upper()))
            self.call("Input.dispatchKeyEvent", type="keyUp", key=char, code=code,
                      windowsVirtualKeyCode=ord(char.upper()))

    def focused(self):
        """The focused element's id, or its tag when it has none."""
        return self.evaluate("document.activeElement.id || document.activeElement.tagName")

    def drop_file(self, selector, path):
        """Drags a file from outside the page and drops it on the element."""
        x, y = self.centre(selector)
        data = {"items": [], "files": [path], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.call("Input.dispatchDragEvent", type=kind, x=x, y=y, data=data)

    def screenshot(self, path, width, dark):
        """The whole page at that width in the light or dark scheme, written as a PNG."""
        self.resize(width)
        self.call("Emulation.setEmulatedMedia", features=[
            {"name": "prefers-color-scheme", "value": "dark" if dark else "light"}])
        height = self.evaluate("document.documentElement.scrollHeight")
        self.resize(width, max(height, 200))
        shot = self.call("Page.captureScreenshot", format="png")
        with open(path, "wb") as file:
            file.write(base64.b64decode(shot["data"]))

    def accessibility_tree(self):
        """The page's accessibility nodes as (role, name, node) triples, ignored ones left out."""
        nodes = self.call("Accessibility.getFullAXTree")["nodes"]
        return [(node.get("role", {}).get("value"), node.get("name", {}).get("value", ""), node)
                for node in nodes if not node.get("ignored")]
