"""What a first visit to the page costs, in headless Chromium over the DevTools protocol.

  bench/web/first_visit.py SITE CLI [ROUNDS]

Time: navigation to the first insult painted, for the page opened on a link (#arabian/4242/3)
against its floor, a static page showing the same three lines with the same style sheet, served
the same way; and, as a second floor, the session module alone: the static page's text box, its
text composed by the module through the page's binding (binding.js, store.js) from the same link,
the module and the data file asked for first, and nothing else of the page. Each run is a fresh
tab, the three alternated round by round, a first visit each time: the browser's cache emptied
and everything the site kept (its service worker, the worker's cache, local storage) removed
before each; the first painted frame holding the text is taken in all three the same way. Prints
the median of each and of the ratios to the static page in the same round, with their spread.

Bytes: what that visit fetched (the service worker's own script included), each file as gzip -9
would send it, code and data apart from the pictures and the documents; then what the service
worker fetched besides once the page had loaded, to keep the site for use offline (a file the
page had fetched already is only revalidated, and counted as nothing when the server answers that
it is unchanged).
"""

import gzip
import html
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from urllib.parse import urlparse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests/web"))
from devtools import Browser, Site  # noqa: E402

# The frame that first paints the text: the first animation frame whose rendering finds it, timed
# when its rendering begins. Not the frame's own time stamp: that is when the frame was begun,
# which is earlier than the script that set the text whenever the page held its rendering back.
PAINT_PROBE = """(() => {
  const look = () => {
    const box = document.getElementById('insult');
    if (box && box.value) window.firstInsultPainted = performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();"""

# Frames as fast as they come, not at 60 a second: otherwise every figure is a multiple of one.
FLAGS = ["--disable-gpu-vsync", "--disable-frame-rate-limit"]


def prepare(tab, origin):
    # A first visit: nothing of the site in the browser's cache, and nothing it kept.
    tab.call("Network.enable")
    tab.call("Network.clearBrowserCache")
    tab.call("Storage.clearDataForOrigin", origin=origin, storageTypes="all")
    tab.call("Page.addScriptToEvaluateOnNewDocument", source=PAINT_PROBE)


def responses(browser, session):
    """The URL of each response a session has received so far, with the bytes that came over
    the network for it (few when the server answered that the cached copy is unchanged)."""
    events = [event for event in browser.events if event.get("sessionId") == session]
    received = {event["params"]["requestId"]: event["params"]["response"]["url"]
                for event in events if event["method"] == "Network.responseReceived"}
    sent = {event["params"]["requestId"]: event["params"]["encodedDataLength"] for event in events
            if event["method"] == "Network.loadingFinished"}
    return [(url, sent.get(request, 0)) for request, url in received.items()]


def visit(browser, url, origin):
    """Milliseconds from navigation to the first insult painted, and the URLs fetched."""
    tab = browser.open(url, before=lambda tab: prepare(tab, origin))
    try:
        painted = tab.wait_for("window.firstInsultPainted", timeout=20)
        return painted, responses(browser, tab.session)
    finally:
        tab.close()
        browser.events = [e for e in browser.events if e.get("sessionId") != tab.session]


# Resolves once the page's service worker is active, or with null after a few seconds.
WORKER_ACTIVE = """Promise.race([
  navigator.serviceWorker.ready.then((registration) => registration.active.state),
  new Promise((resolve) => setTimeout(() => resolve(null), 10000))])"""


def worker_fetches(browser, url, origin):
    """What the service worker fetched during a first visit to url (see responses), or None when
    the page started none: the worker's target is attached as it starts, before it runs, so that
    none of its fetches is missed."""
    browser.events = [e for e in browser.events if e["method"] != "Target.attachedToTarget"]

    def before(tab):
        prepare(tab, origin)
        browser.call("Target.setAutoAttach", autoAttach=True, waitForDebuggerOnStart=True,
                     flatten=True)

    tab = browser.open(url, before=before)
    try:
        while True:
            try:
                attached = browser.wait_event("Target.attachedToTarget", timeout=10)
            except TimeoutError:
                return None
            if attached["targetInfo"]["type"] == "service_worker":
                break
            if attached["waitingForDebugger"]:
                browser.call("Runtime.runIfWaitingForDebugger", attached["sessionId"])
        worker = attached["sessionId"]
        browser.call("Network.enable", worker)
        browser.call("Runtime.runIfWaitingForDebugger", worker)
        if tab.evaluate(WORKER_ACTIVE) is None:
            raise RuntimeError("the page's service worker did not become active")
        return responses(browser, worker)
    finally:
        browser.call("Target.setAutoAttach", autoAttach=False, waitForDebuggerOnStart=False,
                     flatten=True)
        tab.close()


def spread(values):
    ordered = sorted(values)
    return f"{statistics.median(ordered):.3g} (min {ordered[0]:.3g}, max {ordered[-1]:.3g})"


# The session module alone: what the page cannot do without to show a link's text. As on the
# page, the module and the data file are asked for first, and the module compiled as it comes.
MODULE_ONLY_SCRIPT = """<link rel="preload" href="scornsmith.wasm" as="fetch" type="application/wasm" crossorigin>
<link rel="preload" href="insultdata.dat" as="fetch" crossorigin>
<link rel="modulepreload" href="binding.js">
<link rel="modulepreload" href="scornsmith.js">
<link rel="modulepreload" href="store.js">
<script>
const early = {module: WebAssembly.compileStreaming(fetch('scornsmith.wasm')),
               data: fetch('insultdata.dat').then((response) => response.arrayBuffer())};
</script>
<script type="module" blocking="render">
import {openSession} from './binding.js';
import {store} from './store.js';
const session = await openSession(store, {}, await early.module);
session.load('insultdata.dat', new Uint8Array(await early.data));
session.readOptions();
session.followLink(location.hash);
document.getElementById('insult').value = session.shownText();
</script>"""


def static_page(text, script=""):
    """The static page showing text; script, when given, comes first in its head, before the
    style sheet (which an inline script would otherwise wait for), as on the page."""
    return ('<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
            '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            f'<title>Scornsmith</title>\n{script}<link rel="stylesheet" href="scornsmith.css">\n'
            '</head>\n<body>\n<main><textarea id="insult" readonly rows="6">'
            f'{html.escape(text)}</textarea></main>\n</body>\n</html>\n')


def main():
    site_dir, cli = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    lines = subprocess.run([cli, "-d", os.path.join(site_dir, "insultdata.dat"), "-s", "arabian",
                            "--seed", "4242", "-n", "3"], check=True, capture_output=True,
                           text=True).stdout
    work = tempfile.mkdtemp(prefix="scornsmith-bench-")
    served = os.path.join(work, "site")
    shutil.copytree(site_dir, served)
    with open(os.path.join(served, "static.html"), "w", encoding="utf-8") as static:
        static.write(static_page(lines))
    with open(os.path.join(served, "module-only.html"), "w", encoding="utf-8") as module_only:
        module_only.write(static_page("", MODULE_ONLY_SCRIPT + "\n"))
    site = Site(served)
    browser = Browser(FLAGS)
    try:
        page_url = site.url + "index.html#arabian/4242/3"
        static_url = site.url + "static.html"
        module_url = site.url + "module-only.html#arabian/4242/3"
        origin = site.url.rstrip("/")
        # One visit of each first, not counted: the browser's own start-up is no part of any.
        visit(browser, static_url, origin)
        visit(browser, module_url, origin)
        _, fetched = visit(browser, page_url, origin)
        kept = worker_fetches(browser, page_url, origin)
        # The worker's own script, which the browser fetches as the page registers it, outside
        # the tab's requests: part of the first visit all the same.
        if kept is not None:
            fetched.append((site.url + "service-worker.js", sys.maxsize))
        page_times, static_times, module_times, ratios, module_ratios = [], [], [], [], []
        for _ in range(rounds):
            floor, _ = visit(browser, static_url, origin)
            page, _ = visit(browser, page_url, origin)
            module, _ = visit(browser, module_url, origin)
            static_times.append(floor)
            page_times.append(page)
            module_times.append(module)
            ratios.append(page / floor)
            module_ratios.append(module / floor)
    finally:
        browser.close()
        site.close()

    print(f"first insult painted, {rounds} rounds in fresh tabs, cache emptied, median (min, max):")
    print(f"  page         {spread(page_times)} ms")
    print(f"  module alone {spread(module_times)} ms")
    print(f"  static       {spread(static_times)} ms")
    print(f"  page / static         {spread(ratios)}")
    print(f"  module alone / static {spread(module_ratios)}")
    print("first visit, each file gzipped (-9):")
    report(served, sorted(set(fetched)))
    if kept is None:
        print("the page registered no service worker")
    else:
        print("then the service worker, keeping the site for use offline:")
        report(served, sorted(set(kept)))
    shutil.rmtree(work, ignore_errors=True)


def report(served, fetched):
    """Each fetched file's size, raw and gzipped, and the totals of each kind."""
    totals = {"code and data": 0, "pictures": 0, "documents": 0}
    for url, sent in fetched:
        name = os.path.basename(urlparse(url).path) or "index.html"
        if name.endswith((".svg", ".png")):
            kind = "pictures"
        elif name in ("Scornsmith.html", "ReadMe.txt"):
            kind = "documents"
        else:
            kind = "code and data"
        with open(os.path.join(served, name), "rb") as file:
            raw = file.read()
        if sent < len(raw):
            print(f"  {name:28} unchanged, revalidated ({sent} B)")
            continue
        packed = len(gzip.compress(raw, 9))
        totals[kind] += packed
        print(f"  {name:28} {len(raw):7} B, {packed:6} B gzipped ({kind})")
    for kind, total in totals.items():
        print(f"  {kind}: {total / 1000:.1f} KB gzipped")


if __name__ == "__main__":
    main()
