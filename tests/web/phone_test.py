"""The page as a phone visitor meets it, in headless Chromium over the DevTools protocol: installed
and used offline, laid out at a phone's width and a desktop's, in both colour schemes, sharing
through the system's share sheet, and packing word-list files of its own."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from devtools import Browser, Site

SITE = os.environ["SCORNSMITH_SITE"]
CLI = os.environ["SCORNSMITH_CLI"]
SINGLE_FILE = os.environ["SCORNSMITH_SINGLE_FILE"]
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
SCREENSHOTS = os.environ.get("SCORNSMITH_SCREENSHOTS")


def cli_text(*args):
    return subprocess.run([CLI, *args], check=True, capture_output=True, text=True,
                          cwd=SITE).stdout


INSULT = "document.getElementById('insult').value"

# The service worker's registration once it is active, or null after a few seconds:
# navigator.serviceWorker.ready never settles on a page that registered none.
WORKER_READY = """Promise.race([
  navigator.serviceWorker.ready.then((registration) => registration.active.state),
  new Promise((resolve) => setTimeout(() => resolve(null), 5000))])"""


class OfflineTest(unittest.TestCase):
    def setUp(self):
        # A site and a browser of this test's own: the server is stopped halfway.
        self.work = tempfile.mkdtemp(prefix="scornsmith-offline-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        served = shutil.copytree(SITE, os.path.join(self.work, "site"))
        self.site = Site(served)
        self.addCleanup(self.site.close)
        self.browser = Browser()
        self.addCleanup(self.browser.close)

    def test_installed_after_a_first_visit_and_used_without_the_server(self):
        tab = self.browser.open(self.site.url + "#arabian/4242/3")
        self.assertTrue(tab.wait_for(INSULT))
        self.assertIn(tab.evaluate(WORKER_READY), ("activating", "activated"))
        self.assertTrue(tab.wait_for("navigator.serviceWorker.controller?.state === 'activated'"))
        self.assertEqual(tab.call("Page.getInstallabilityErrors")["installabilityErrors"], [])
        manifest = tab.call("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        self.assertTrue(manifest["url"].endswith("/manifest.webmanifest"))

        # Only the worker's cache can answer now.
        self.site.close()
        tab.call("Network.enable")
        tab.call("Network.clearBrowserCache")
        expected = cli_text("-s", "arabian", "--seed", "4242", "-n", "3")
        for address in ("#arabian/4242/3", "index.html#arabian/4242/3"):
            with self.subTest(address=address):
                tab.navigate("about:blank")
                tab.navigate(self.site.url + address)
                self.assertTrue(tab.wait_for(INSULT))
                self.assertEqual(tab.evaluate(INSULT), expected)
                # Its pictures and manual come from the cache too.
                self.assertTrue(tab.wait_for(
                    "document.getElementById('picture').naturalWidth > 0"))
                manual = tab.evaluate("fetch('Scornsmith.html').then((r) => r.status)")
                self.assertEqual(manual, 200)

    def test_a_new_build_replaces_what_was_kept_whole(self):
        tab = self.browser.open(self.site.url)
        self.assertTrue(tab.wait_for("navigator.serviceWorker.controller?.state === 'activated'"))
        [old] = tab.evaluate("caches.keys()")
        self.assertRegex(old, r"^scornsmith-[0-9a-f]{16}$")
        # A new build: a file changed, and so the worker's cache name.
        served = os.path.join(self.work, "site")
        with open(os.path.join(served, "ReadMe.txt"), "a", encoding="utf-8") as readme:
            readme.write("A line of the new build.\n")
        worker = os.path.join(served, "service-worker.js")
        with open(worker, encoding="utf-8") as file:
            script = file.read()
        with open(worker, "w", encoding="utf-8") as file:
            file.write(script.replace(old, "scornsmith-0123456789abcdef"))
        # The new worker waits while a page uses the old one, then takes over in a new page.
        self.assertTrue(tab.evaluate("navigator.serviceWorker.getRegistration()"
                                     ".then((r) => r.update()).then(() => true)"))
        self.assertTrue(tab.wait_for("navigator.serviceWorker.getRegistration()"
                                     ".then((r) => r.waiting !== null)"))
        tab.close()
        tab = self.browser.open(self.site.url)
        self.assertTrue(tab.wait_for("caches.keys().then((k) => k.length === 1 &&"
                                     " k[0] === 'scornsmith-0123456789abcdef')"))
        self.site.close()
        self.assertTrue(tab.evaluate("fetch('ReadMe.txt').then((r) => r.text())")
                        .endswith("A line of the new build.\n"))
        tab.close()


# Each element's box, by selector: [left, top, right, bottom].
BOXES = """((selectors) => selectors.map((selector) => [...document.querySelectorAll(selector)]
    .filter((e) => e.getClientRects().length)
    .map((e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; })))"""


def luminance(colour):
    channels = [int(x) / 255 for x in re.findall(r"\d+", colour)[:3]]
    linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(first, second):
    light, dark = sorted((luminance(first), luminance(second)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def rows(boxes):
    """Boxes grouped into rows, each from left to right: a box whose middle lies within the
    first box of a row stands in that row."""
    grouped = []
    for box in sorted(boxes, key=lambda box: box[1]):
        middle = (box[1] + box[3]) / 2
        for row in grouped:
            if row[0][1] < middle < row[0][3]:
                row.append(box)
                break
        else:
            grouped.append([box])
    return [sorted(row) for row in grouped]


LAYOUTS = [(width, dark) for width in (360, 1280) for dark in (False, True)]


class SiteCase(unittest.TestCase):
    """Tests with the site served and a browser of their own, for the whole class."""

    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE)
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.site.close()


class LayoutTest(SiteCase):
    """The page with all three tabs, at a phone's width and a desktop's, in both schemes."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.tab = cls.browser.open(cls.site.url + "index.html#arabian/4242/3")
        cls.tab.evaluate("localStorage.clear(); localStorage.setItem('level', '1')")
        cls.tab.reload()
        cls.tab.wait_for(INSULT)

    def boxes(self, *selectors):
        return self.tab.evaluate(f"{BOXES}({json.dumps(selectors)})")

    def lay_out(self, width, dark):
        self.tab.resize(width)
        self.tab.call("Emulation.setEmulatedMedia", features=[
            {"name": "prefers-color-scheme", "value": "dark" if dark else "light"}])

    def show_options(self):
        if self.tab.evaluate("document.getElementById('options').hidden"):
            self.tab.click("#more")

    def test_nothing_wraps_apart_or_scrolls_sideways(self):
        self.show_options()
        for width, dark in LAYOUTS:
            with self.subTest(width=width, dark=dark):
                self.lay_out(width, dark)
                self.assertLessEqual(self.tab.evaluate("document.documentElement.scrollWidth"), width)
                # The three tabs in one row.
                [tabs] = self.boxes("[role=tab]")
                self.assertEqual(len(tabs), 3)
                self.assertEqual(len(rows(tabs)), 1, tabs)
                # The buttons in an even grid: each row filled from edge to edge by buttons of one
                # width; on a desktop a single row.
                [grid], buttons = self.boxes(".buttons", ".buttons button")
                button_rows = rows(buttons)
                for row in button_rows:
                    self.assertAlmostEqual(row[0][0], grid[0], delta=1, msg=row)
                    self.assertAlmostEqual(row[-1][2], grid[2], delta=1, msg=row)
                    widths = {round(box[2] - box[0]) for box in row}
                    self.assertLessEqual(max(widths) - min(widths), 1, row)
                if width == 1280:
                    self.assertEqual(len(button_rows), 1)
                # Each label on its field's line: their boxes share a middle.
                for label, field in [("#count-before", "#count"), ("#count-after", "#count"),
                                     ("label:has(#caps)", "#caps"),
                                     ("label:has(#tooltips)", "#tooltips"),
                                     ("label[for=level]", "#level"),
                                     ("label[for=data-file]", "#data-file")]:
                    [[label_box], [field_box]] = self.boxes(label, field)
                    middle = (field_box[1] + field_box[3]) / 2
                    self.assertTrue(label_box[1] < middle < label_box[3], (label, label_box, field_box))

    def test_the_file_control_is_drawn_as_a_button(self):
        self.show_options()
        for width, dark in LAYOUTS:
            with self.subTest(width=width, dark=dark):
                self.lay_out(width, dark)
                [[file], [button]] = self.boxes("#data-file", "#default-tab")
                self.assertAlmostEqual(file[3] - file[1], button[3] - button[1], delta=1)
                looks = self.tab.evaluate("""[getComputedStyle(document.getElementById('data-file'),
                    '::file-selector-button'), getComputedStyle(document.getElementById('default-tab'))]
                    .map((s) => [s.backgroundColor, s.borderTopColor, s.borderRadius, s.color])""")
                self.assertEqual(looks[0], looks[1])

    def test_the_selected_tab_keeps_its_width(self):
        widths = {}
        for index in (0, 1, 2, 0):
            self.tab.click(f"#tab-{index}")
            [tabs] = self.boxes("[role=tab]")
            for other, box in enumerate(tabs):
                widths.setdefault(other, set()).add(round(box[2] - box[0], 1))
        self.assertEqual([len(w) for w in widths.values()], [1, 1, 1], widths)

    def test_disabled_controls_read_as_well_as_labels(self):
        self.tab.navigate("about:blank")
        self.tab.navigate(self.site.url + "index.html#arabian/4242/3")
        self.tab.wait_for(INSULT)
        for width, dark in LAYOUTS:
            with self.subTest(width=width, dark=dark):
                self.lay_out(width, dark)
                looks = self.tab.evaluate("""(() => {
                    const back = getComputedStyle(document.getElementById('back'));
                    const page = getComputedStyle(document.getElementById('page'));
                    // The colours as drawn: no opacity fades them further.
                    return [document.getElementById('back').disabled && back.opacity === '1',
                            back.color, back.backgroundColor,
                            back.borderTopColor, page.backgroundColor.replace(/^rgba\(0, 0, 0, 0\)$/,
                            getComputedStyle(document.querySelector('main')).backgroundColor)]; })()""")
                disabled, ink, ground, edge, page = looks
                self.assertTrue(disabled)
                self.assertGreaterEqual(contrast(ink, ground), 4.5, looks)
                self.assertGreaterEqual(contrast(edge, page), 3, looks)

    def test_about_box_actions_in_one_row_and_its_text_whole(self):
        self.tab.click("#about")
        self.assertTrue(self.tab.wait_for("document.getElementById('about-box').open"))
        self.addCleanup(self.tab.press, "Escape")
        self.assertTrue(self.tab.evaluate("document.getElementById('about-box').matches(':modal')"))
        for width, dark in LAYOUTS:
            with self.subTest(width=width, dark=dark):
                self.lay_out(width, dark)
                [actions] = self.boxes(".actions > a, .actions button")
                self.assertEqual(len(actions), 4)
                self.assertEqual(len(rows(actions)), 1, actions)
                # No word broken and no text cut off, in the actions or the text box.
                whole = self.tab.evaluate("""[...document.querySelectorAll(
                    '.actions > a, .actions button, #about-text')].map((e) =>
                    [e.id || e.textContent, e.scrollWidth <= e.clientWidth,
                     e.scrollHeight <= e.clientHeight])""")
                for name, wide_enough, tall_enough in whole:
                    self.assertTrue(wide_enough and tall_enough, name)
                self.assertEqual(self.tab.evaluate(
                    "getComputedStyle(document.getElementById('about-text')).resize"), "none")

    def test_the_level_warning_is_reflowed(self):
        self.show_options()
        self.tab.evaluate("document.getElementById('level').selectedIndex = 0;"
                          " document.getElementById('level').dispatchEvent(new Event('change'))")
        self.tab.evaluate("document.getElementById('level').focus()")
        self.tab.press("ArrowDown")
        self.assertTrue(self.tab.wait_for("document.getElementById('message').open"))
        for width, dark in LAYOUTS:
            with self.subTest(width=width, dark=dark):
                self.lay_out(width, dark)
                # Its text as shown: one paragraph, no line broken where the desktop's box
                # breaks it, no double blank.
                shown = self.tab.evaluate(
                    "[...document.querySelectorAll('#message-text p')].map((p) => p.innerText)")
                self.assertEqual(len(shown), 1, shown)
                self.assertNotIn("\n", shown[0])
                self.assertNotIn("  ", shown[0])
                self.assertTrue(shown[0].endswith("You have been warned."), shown)
                if SCREENSHOTS:
                    scheme = "dark" if dark else "light"
                    self.tab.screenshot(
                        os.path.join(SCREENSHOTS, f"phone-warning-{width}-{scheme}.png"),
                        width, dark)
        self.tab.press("Enter")
        self.assertTrue(self.tab.wait_for("!document.getElementById('message').open"))

    def test_screenshots_with_the_options_and_the_about_box_open(self):
        if not SCREENSHOTS:
            self.skipTest("SCORNSMITH_SCREENSHOTS names no folder")
        os.makedirs(SCREENSHOTS, exist_ok=True)
        self.show_options()
        for width, dark in LAYOUTS:
            scheme = "dark" if dark else "light"
            self.tab.screenshot(os.path.join(SCREENSHOTS, f"phone-options-{width}-{scheme}.png"),
                                width, dark)
        self.tab.click("#about")
        self.assertTrue(self.tab.wait_for("document.getElementById('about-box').open"))
        for width, dark in LAYOUTS:
            scheme = "dark" if dark else "light"
            self.tab.screenshot(os.path.join(SCREENSHOTS, f"phone-about-{width}-{scheme}.png"),
                                width, dark)
        self.tab.press("Escape")


# A navigator.share that records what it is handed, in place before the page's scripts run.
RECORDING_SHARE = """Object.defineProperty(navigator, 'share', {value: async (data) => {
  (window.shared ??= []).push(JSON.parse(JSON.stringify(data))); }});"""


class ShareTest(SiteCase):
    def open(self, before=None):
        tab = self.browser.open(self.site.url + "index.html", before=before)
        self.addCleanup(tab.close)
        self.assertTrue(tab.wait_for(INSULT))
        return tab

    def shown(self, tab, control):
        return tab.evaluate(f"document.getElementById('{control}').checkVisibility()")

    def test_share_hands_over_the_text_and_a_link_that_repeats_it(self):
        tab = self.open(lambda tab: tab.call("Page.addScriptToEvaluateOnNewDocument",
                                             source=RECORDING_SHARE))
        self.assertTrue(self.shown(tab, "share"))
        self.assertFalse(self.shown(tab, "link"))
        tab.click("#again")
        tab.click("#tab-1")
        text = tab.evaluate(INSULT)
        tab.click("#share")
        [shared] = tab.wait_for("window.shared")
        self.assertEqual(shared["text"], text)
        match = re.fullmatch(re.escape(self.site.url) + r"index\.html#shakespearean/(\d+)/1",
                             shared["url"])
        self.assertTrue(match, shared["url"])
        self.assertEqual(cli_text("-s", "shakespearean", "--seed", match.group(1)), text)
        # The link shows the same text in a page of its own.
        other = self.browser.open(shared["url"])
        self.addCleanup(other.close)
        self.assertTrue(other.wait_for(INSULT))
        self.assertEqual(other.evaluate(INSULT), text)

    def test_without_a_share_sheet_copy_link_stays(self):
        tab = self.open()
        self.assertFalse(tab.evaluate("'share' in navigator"))
        self.assertTrue(self.shown(tab, "link"))
        self.assertFalse(self.shown(tab, "share"))


def wait_for_file(path, timeout=10):
    """Whether the browser has finished writing path within timeout seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if os.path.exists(path) and not os.path.exists(path + ".crdownload"):
            return True
        time.sleep(0.05)
    return False


class WordListTest(SiteCase):
    """Word-list files picked or dropped, packed in the page."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.work = tempfile.mkdtemp(prefix="scornsmith-lists-")
        cls.downloads = os.path.join(cls.work, "downloads")
        os.makedirs(cls.downloads)
        cls.browser.call("Browser.setDownloadBehavior", behavior="allow",
                         downloadPath=cls.downloads)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.work, ignore_errors=True)

    def open(self, url=None):
        tab = self.browser.open(url or self.site.url + "index.html")
        self.addCleanup(tab.close)
        self.assertTrue(tab.wait_for(INSULT))
        tab.call("Page.setInterceptFileChooserDialog", enabled=True)
        tab.click("#more")
        return tab

    def pick(self, tab, path):
        tab.click("#data-file")
        chooser = tab.wait_event("Page.fileChooserOpened")
        tab.call("DOM.setFileInputFiles", files=[path], backendNodeId=chooser["backendNodeId"])

    def packed_by_cli(self, source):
        """What scornsmith-cli pack writes from source: its path."""
        packed = os.path.join(self.work, os.path.basename(source) + ".cli.dat")
        subprocess.run([CLI, "pack", source, "-o", packed], check=True,
                       stdout=subprocess.DEVNULL)
        return packed

    def composes_from(self, tab, data_file):
        """Checks the shown text and label are those of data_file."""
        self.assertEqual(tab.evaluate("document.getElementById('label').textContent"),
                         cli_text("-d", data_file, "-s", "arabian", "--combinations").rstrip())
        tab.click("#again")
        tab.click("#link")
        seed = tab.evaluate("navigator.clipboard.readText()").split("/")[-2]
        self.assertEqual(tab.evaluate(INSULT), cli_text("-d", data_file, "-s", "arabian",
                                                        "--seed", seed))

    def test_a_picked_word_list_composes_and_is_offered_as_packs_data_file(self):
        source = os.path.join(FIXTURES, "marks.words")
        expected = self.packed_by_cli(source)
        tab = self.open()
        self.browser.call("Browser.grantPermissions", origin=self.site.url.rstrip("/"),
                          permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.assertFalse(tab.evaluate("document.getElementById('save-data').checkVisibility()"))
        self.pick(tab, source)
        self.assertTrue(tab.wait_for("document.getElementById('announce').textContent"
                                     ".startsWith('marks.dat loaded\\n')"))
        self.composes_from(tab, expected)
        # Saved, it is byte for byte what pack writes.
        self.assertTrue(tab.evaluate("document.getElementById('save-data').checkVisibility()"))
        self.assertEqual(tab.evaluate("document.getElementById('save-data').download"),
                         "marks.dat")
        tab.click("#save-data")
        saved = os.path.join(self.downloads, "marks.dat")
        self.assertTrue(wait_for_file(saved))
        with open(saved, "rb") as got, open(expected, "rb") as want:
            self.assertEqual(got.read(), want.read())
        # A ready data file opens as it is, and nothing is offered for it.
        self.pick(tab, os.path.join(SITE, "insultdata.dat"))
        self.assertTrue(tab.wait_for("document.getElementById('announce').textContent"
                                     ".startsWith('insultdata.dat loaded\\n')"))
        self.assertFalse(tab.evaluate("document.getElementById('save-data').checkVisibility()"))
        self.composes_from(tab, os.path.join(SITE, "insultdata.dat"))

    def test_a_word_list_without_the_packing_module_is_told_and_the_lists_stay(self):
        tab = self.open()
        tab.call("Network.enable")
        tab.call("Network.setBlockedURLs", urls=["*scornsmith-pack.js"])
        label = tab.evaluate("document.getElementById('label').textContent")
        self.pick(tab, os.path.join(FIXTURES, "marks.words"))
        self.assertTrue(tab.wait_for("document.getElementById('message').open"))
        self.assertTrue(tab.evaluate("document.getElementById('message-text').textContent")
                        .startswith("Word-list files cannot be packed right now"))
        tab.press("Enter")
        self.assertEqual(tab.evaluate("document.getElementById('label').textContent"), label)

    def test_a_faulty_word_list_gets_packs_message_and_the_lists_stay(self):
        tab = self.open()
        shown = tab.evaluate(INSULT)
        label = tab.evaluate("document.getElementById('label').textContent")
        faulty = os.path.join(self.work, "faulty.words")
        with open(faulty, "w", encoding="utf-8") as file:
            file.write("[7]\nfine\nends in a blank \n")
        refusal = subprocess.run([CLI, "pack", "faulty.words", "-o", "faulty.dat"], cwd=self.work,
                                 capture_output=True, text=True)
        self.assertEqual(refusal.returncode, 1)
        message = refusal.stderr.removeprefix("scornsmith-cli: ").strip()
        self.assertTrue(message.startswith("faulty.words:3: "), message)
        self.pick(tab, faulty)
        self.assertTrue(tab.wait_for("document.getElementById('message').open"))
        self.assertEqual(tab.evaluate("document.getElementById('message-text').textContent"),
                         message)
        tab.press("Enter")
        self.assertEqual(tab.evaluate(INSULT), shown)
        self.assertEqual(tab.evaluate("document.getElementById('label').textContent"), label)
        self.assertFalse(tab.evaluate("document.getElementById('save-data').checkVisibility()"))

    def test_a_dropped_word_list_is_packed_in_the_single_file_too(self):
        source = os.path.join(FIXTURES, "marks.words")
        expected = self.packed_by_cli(source)
        alone = shutil.copy(SINGLE_FILE, self.work)
        tab = self.browser.open(f"file://{alone}")
        self.addCleanup(tab.close)
        self.assertTrue(tab.wait_for(INSULT))
        tab.drop_file("#insult", source)
        self.assertTrue(tab.wait_for("document.getElementById('announce').textContent"
                                     ".startsWith('marks.dat loaded\\n')"))
        self.assertEqual(tab.evaluate("document.getElementById('label').textContent"),
                         cli_text("-d", expected, "-s", "arabian", "--combinations").rstrip())
        saved = tab.evaluate("""fetch(document.getElementById('save-data').href)
            .then((r) => r.arrayBuffer()).then((b) => [...new Uint8Array(b)])""")
        with open(expected, "rb") as want:
            self.assertEqual(bytes(saved), want.read())


if __name__ == "__main__":
    unittest.main()
