"""The page as a phone visitor meets it, in headless Chromium over the DevTools protocol: installed
and used offline, laid out at a phone's width and a desktop's, in both colour schemes."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from devtools import Browser, Site

SITE = os.environ["SCORNSMITH_SITE"]
CLI = os.environ["SCORNSMITH_CLI"]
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


class LayoutTest(unittest.TestCase):
    """The page with all three tabs, at a phone's width and a desktop's, in both schemes."""

    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE)
        cls.browser = Browser()
        cls.tab = cls.browser.open(cls.site.url + "index.html#arabian/4242/3")
        cls.tab.evaluate("localStorage.clear(); localStorage.setItem('level', '1')")
        cls.tab.reload()
        cls.tab.wait_for(INSULT)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.site.close()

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


if __name__ == "__main__":
    unittest.main()
