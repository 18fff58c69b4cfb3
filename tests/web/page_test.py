"""The page in headless Chromium, driven by mouse and keyboard through the DevTools protocol:
its text against the command line's, every button and option, the level's warning, options kept
over a reload, data files dropped or picked, the accessibility tree, and screenshots."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

from devtools import ALT, SHIFT, Browser, Site

SITE = os.environ["SCORNSMITH_SITE"]
CLI = os.environ["SCORNSMITH_CLI"]
SINGLE_FILE = os.environ["SCORNSMITH_SINGLE_FILE"]
SCREENSHOTS = os.environ.get("SCORNSMITH_SCREENSHOTS")
WINDOW_ABOUT = os.environ["SCORNSMITH_WINDOW_ABOUT"]
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")

WARNING_START = "Whilst Scornsmith draws the line at downright obscenity and racial slurs, \n"


def cli_text(*args):
    return subprocess.run([CLI, *args], check=True, capture_output=True, text=True,
                          cwd=SITE).stdout


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE)
        cls.browser = Browser()
        cls.work = tempfile.mkdtemp(prefix="scornsmith-page-")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.site.close()

    def open(self, address="", width=1280):
        """A fresh tab on the page with no saved options, the first text shown."""
        tab = self.browser.open(self.site.url + "index.html" + address, width)
        tab.evaluate("localStorage.clear()")
        tab.reload()
        self.addCleanup(tab.close)
        self.assertTrue(tab.wait_for("document.getElementById('insult').value !== ''"))
        self.browser.call("Browser.grantPermissions", origin=self.site.url.rstrip("/"),
                          permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        return tab

    def text(self, tab):
        return tab.evaluate("document.getElementById('insult').value")

    def value(self, tab, expression):
        return tab.evaluate(expression)

    def disabled(self, tab, control):
        return tab.evaluate(f"document.getElementById('{control}').disabled")

    def clipboard(self, tab):
        return tab.evaluate("navigator.clipboard.readText()")

    def dismiss_message(self, tab, expected_start):
        """Checks the message box shows and has the focus, then closes it with Enter."""
        self.assertTrue(tab.wait_for("document.getElementById('message').open"))
        self.assertTrue(tab.evaluate("document.getElementById('message-text').textContent")
                        .startswith(expected_start))
        self.assertEqual(tab.focused(), "message-ok")
        tab.press("Enter")
        self.assertTrue(tab.wait_for("!document.getElementById('message').open"))

    def test_a_link_shows_the_command_lines_text(self):
        for address, args in [("#arabian/4242/3", ["-s", "arabian"]),
                              ("#Shakespearean/0/500", ["-s", "shakespearean"]),
                              ("#arabian/4294967295/1", ["-s", "arabian"])]:
            with self.subTest(address=address):
                seed, count = address.split("/")[1:]
                tab = self.open(address)
                self.assertEqual(self.text(tab),
                                 cli_text(*args, "--seed", seed, "-n", count))
                self.assertEqual(tab.evaluate("document.getElementById('label').textContent"),
                                 cli_text(*args, "--combinations").rstrip("\n"))

    def test_a_modern_link_warns_first_where_the_level_does_not_offer_it(self):
        tab = self.open("#modern/5/2")
        self.dismiss_message(tab, WARNING_START)
        self.assertTrue(tab.wait_for("!document.getElementById('tab-2').hidden"))
        self.assertEqual(self.text(tab), cli_text("-s", "modern", "-o", "--seed", "5", "-n", "2"))
        self.assertEqual(tab.evaluate("localStorage.getItem('level')"), "1")

    def test_buttons_by_mouse(self):
        tab = self.open()
        first = self.text(tab)
        self.assertTrue(self.disabled(tab, "back") and self.disabled(tab, "forward"))
        tab.click("#again")
        second = self.text(tab)
        self.assertNotEqual(second, first)
        self.assertFalse(self.disabled(tab, "back"))
        self.assertTrue(self.disabled(tab, "forward"))
        tab.click("#back")
        self.assertEqual(self.text(tab), first)
        self.assertTrue(self.disabled(tab, "back"))
        tab.click("#forward")
        self.assertEqual(self.text(tab), second)
        tab.click("#copy")
        self.assertEqual(self.clipboard(tab), second)
        self.assertEqual(tab.evaluate("document.getElementById('announce').textContent"),
                         "Text copied")
        tab.click("#link")
        link = self.clipboard(tab)
        self.assertRegex(link, r"#arabian/\d+/1$")
        # The link repeats the run in another tab, and the command line gives the same text.
        other = self.browser.open(link)
        self.addCleanup(other.close)
        self.assertTrue(other.wait_for("document.getElementById('insult').value !== ''"))
        self.assertEqual(self.text(other), second)
        seed = link.split("/")[-2]
        self.assertEqual(second, cli_text("-s", "arabian", "--seed", seed))
        # Another tab by mouse: its own picture, label and first text.
        tab.click("#tab-1")
        self.assertEqual(tab.evaluate("document.getElementById('picture').alt"),
                         "Picture of the Shakespearean style")
        self.assertTrue(self.text(tab).startswith("Thou "))
        tab.click("#tab-0")
        self.assertEqual(self.text(tab), second)

    def test_every_function_from_the_keyboard(self):
        tab = self.open()
        # The tab order, from the start of the page.
        tab.evaluate("document.activeElement.blur()")
        order = []
        for _ in range(7):
            tab.press("Tab")
            order.append(tab.focused())
        self.assertEqual(order, ["tab-0", "insult", "about", "more", "again", "copy", "link"])
        # Enter and Space press buttons; the focus stays on them.
        first = self.text(tab)
        tab.press("Tab", SHIFT)
        tab.press("Tab", SHIFT)
        self.assertEqual(tab.focused(), "again")
        tab.press("Enter")
        second = self.text(tab)
        self.assertNotEqual(second, first)
        tab.press("Space")
        self.assertNotIn(self.text(tab), (first, second))
        # "<" by keyboard, until it has no text to go to: the focus goes on to ">".
        tab.click("#back")
        self.assertEqual(self.text(tab), second)
        self.assertEqual(tab.focused(), "back")
        tab.press("Enter")
        self.assertEqual(self.text(tab), first)
        self.assertTrue(self.disabled(tab, "back"))
        self.assertEqual(tab.focused(), "forward")
        tab.press("Space")
        self.assertEqual(self.text(tab), second)
        # The tabs: arrow keys move and select, the focus follows.
        tab.click("#tab-1")
        tab.press("ArrowLeft")
        self.assertEqual(tab.focused(), "tab-0")
        self.assertEqual(tab.evaluate("document.getElementById('tab-0').ariaSelected"), "true")
        self.assertTrue(self.text(tab).startswith("May "))
        tab.press("ArrowLeft")
        self.assertEqual(tab.focused(), "tab-1")
        tab.press("End")
        self.assertEqual(tab.focused(), "tab-1")
        tab.press("Home")
        self.assertEqual(tab.focused(), "tab-0")
        # An access key: Alt with the underlined letter.
        before = self.text(tab)
        tab.press("a", ALT)
        self.assertNotEqual(self.text(tab), before)
        # More >> and About from the keyboard; Escape closes the box, the focus comes back.
        tab.press("e", ALT)
        self.assertTrue(tab.wait_for("!document.getElementById('options').hidden"))
        self.assertEqual(tab.evaluate("document.getElementById('more').textContent"), "Less <<")
        tab.evaluate("document.getElementById('about').focus()")
        tab.press("Enter")
        self.assertTrue(tab.wait_for("document.getElementById('about-box').open"))
        self.assertEqual(tab.focused(), "about-ok")
        tab.press("Escape")
        self.assertTrue(tab.wait_for("!document.getElementById('about-box').open"))
        self.assertEqual(tab.focused(), "about")

    def test_options_by_mouse_and_keyboard_survive_a_reload(self):
        tab = self.open()
        tab.click("#more")
        self.assertTrue(tab.wait_for("!document.getElementById('options').hidden"))
        # The count: typed, then wrong values with the window's messages.
        tab.click("#count")
        tab.press("Backspace")
        self.assertEqual(tab.evaluate("document.getElementById('count-error').textContent"),
                         "Please enter an integer.")
        tab.type("0")
        self.assertEqual(tab.evaluate("document.getElementById('count-error').textContent"),
                         "Please enter an integer between 1 and 500.")
        self.assertEqual(tab.evaluate("localStorage.getItem('num')"), "0")
        tab.press("Backspace")
        tab.type("7")
        self.assertEqual(tab.evaluate("document.getElementById('count-error').textContent"), "")
        tab.press("ArrowUp")
        self.assertEqual(tab.evaluate("localStorage.getItem('num')"), "8")
        tab.click("#again")
        self.assertEqual(self.text(tab).count("\n"), 8)
        # Capitalise by mouse, tooltips by keyboard.
        tab.click("#caps")
        tab.click("#again")
        self.assertTrue(self.text(tab).startswith("may "))
        self.assertEqual(tab.evaluate("document.getElementById('again').title"),
                         "Generate the insult(s)")
        tab.evaluate("document.getElementById('tooltips').focus()")
        tab.press("Space")
        self.assertEqual(tab.evaluate("document.getElementById('again').title"), "")
        self.assertEqual(tab.evaluate("localStorage.getItem('tooltips')"), "0")
        # The level by keyboard: the warning, then the Modern tab.
        tab.evaluate("document.getElementById('level').focus()")
        tab.press("ArrowDown")
        self.dismiss_message(tab, WARNING_START)
        self.assertEqual(tab.focused(), "level")
        self.assertTrue(tab.wait_for("!document.getElementById('tab-2').hidden"))
        tab.click("#tab-2")
        self.assertTrue(self.text(tab).startswith("you "))
        tab.click("#default-tab")
        self.assertEqual(tab.evaluate("localStorage.getItem('tab')"), "2")
        saved = tab.evaluate("JSON.stringify({...localStorage})")
        self.assertEqual(json.loads(saved), {"num": "8", "caps": "0", "level": "1",
                                             "tooltips": "0", "tab": "2"})
        tab.reload()
        self.assertTrue(tab.wait_for("document.getElementById('insult').value !== ''"))
        self.assertEqual(tab.evaluate("document.getElementById('tab-2').ariaSelected"), "true")
        self.assertEqual(self.text(tab).count("\n"), 8)
        self.assertTrue(self.text(tab).startswith("you "))
        self.assertEqual(tab.evaluate("[document.getElementById('count').value,"
                                      " document.getElementById('caps').checked,"
                                      " document.getElementById('level').selectedIndex,"
                                      " document.getElementById('tooltips').checked]"),
                         ["8", False, 1, False])
        # Back to the first level while Modern is shown: Arabian is shown, without a warning.
        tab.click("#more")
        tab.evaluate("document.getElementById('level').focus()")
        tab.press("ArrowUp")
        self.assertTrue(tab.wait_for("document.getElementById('tab-2').hidden"))
        self.assertFalse(tab.evaluate("document.getElementById('message').open"))
        self.assertEqual(tab.evaluate("document.getElementById('tab-0').ariaSelected"), "true")
        # Less << hides the options, and the focus inside them goes to the button.
        tab.evaluate("document.getElementById('more').focus()")
        tab.evaluate("document.getElementById('caps').focus()")
        tab.click("#more")
        self.assertTrue(tab.evaluate("document.getElementById('options').hidden"))
        self.assertEqual(tab.focused(), "more")

    def test_hand_edited_options_are_brought_into_range(self):
        tab = self.open()
        tab.evaluate("localStorage.setItem('caps', '7'); localStorage.setItem('level', '-3');"
                     " localStorage.setItem('num', '70000'); localStorage.setItem('tooltips', 'x')")
        tab.reload()
        self.assertTrue(tab.wait_for("document.getElementById('insult').value !== ''"))
        # 70000 keeps its low 16 bits, 4464, which its field's check then refuses.
        self.assertEqual(tab.evaluate("[document.getElementById('count').value,"
                                      " document.getElementById('count-error').textContent,"
                                      " document.getElementById('caps').checked,"
                                      " document.getElementById('level').selectedIndex,"
                                      " document.getElementById('tooltips').checked]"),
                         ["4464", "Please enter an integer between 1 and 500.", True, 0, False])
        # A save writes what differs from the values read, and only that: here the values brought
        # into range, as the count's check stops the reading of the rest.
        tab.click("#more")
        tab.click("#caps")
        self.assertEqual(json.loads(tab.evaluate("JSON.stringify({...localStorage})")),
                         {"num": "70000", "caps": "1", "level": "0", "tooltips": "x"})
        # With the count mended, the box's new state is read and written too.
        tab.evaluate("document.getElementById('count').select()")
        tab.type("3")
        self.assertEqual(json.loads(tab.evaluate("JSON.stringify({...localStorage})")),
                         {"num": "3", "caps": "0", "level": "0", "tooltips": "x"})

    def test_data_files_dropped_and_picked(self):
        own = os.path.join(self.work, "own.dat")
        subprocess.run([CLI, "pack", os.path.join(FIXTURES, "marks.words"), "-o", own],
                       check=True, stdout=subprocess.DEVNULL)
        tab = self.open()
        tab.drop_file("#insult", own)
        self.assertTrue(tab.wait_for(
            "document.getElementById('announce').textContent.startsWith('own.dat loaded\\n')"))
        self.assertEqual(tab.evaluate("document.getElementById('label').textContent"),
                         cli_text("-d", own, "-s", "arabian", "--combinations").rstrip("\n"))
        tab.click("#link")
        seed = self.clipboard(tab).split("/")[-2]
        self.assertEqual(self.text(tab), cli_text("-d", own, "-s", "arabian", "--seed", seed))
        shown = self.text(tab)
        # A file cut short, through the file picker: the window's message, and the lists stay.
        broken = os.path.join(self.work, "broken.dat")
        with open(own, "rb") as source, open(broken, "wb") as target:
            target.write(source.read()[:40])
        reason = subprocess.run([CLI, "-d", "broken.dat"], capture_output=True, text=True,
                                cwd=self.work).stderr.removeprefix("scornsmith-cli: ").strip()
        tab.call("Page.setInterceptFileChooserDialog", enabled=True)
        tab.click("#more")
        tab.click("#data-file")
        chooser = tab.wait_event("Page.fileChooserOpened")
        tab.call("DOM.setFileInputFiles", files=[broken], backendNodeId=chooser["backendNodeId"])
        self.dismiss_message(tab, "The following error occurred whilst trying to open broken.dat:"
                                  f'\n\n"{reason}"\n\nPlease write this down and contact the '
                                  "author.")
        self.assertEqual(self.text(tab), shown)
        tab.click("#link")
        seed = self.clipboard(tab).split("/")[-2]
        self.assertEqual(self.text(tab), cli_text("-d", own, "-s", "arabian", "--seed", seed))
        # Five Arabian lists of 10,000 words: more combinations than 64 bits can count.
        wide_words = os.path.join(self.work, "wide.words")
        with open(wide_words, "w", encoding="utf-8") as out:
            for key in range(7, 12):
                out.write(f"[{key}]\n" + "w\n" * 10000)
        wide = os.path.join(self.work, "wide.dat")
        subprocess.run([CLI, "pack", wide_words, "-o", wide], check=True,
                       stdout=subprocess.DEVNULL)
        tab.drop_file("#insult", wide)
        self.assertTrue(tab.wait_for(
            "document.getElementById('announce').textContent.startsWith('wide.dat loaded\\n')"))
        self.assertEqual(tab.evaluate("document.getElementById('label').textContent"),
                         "more than 18,446,744,073,709,551,615 combinations available")

    def test_every_control_has_its_name_and_role(self):
        tab = self.open()
        tab.click("#more")
        self.assertTrue(tab.wait_for("!document.getElementById('options').hidden"))
        expected = {
            ("tablist", "Style"), ("tab", "Arabian"), ("tab", "Shakespearean"),
            ("tabpanel", "Arabian"), ("textbox", "Insult"), ("button", "Previous insult"),
            ("button", "Next insult"), ("image", "Picture of the Arabian style"),
            ("button", "About"), ("button", "Less <<"), ("button", "Again please!"),
            ("button", "Copy to clipboard"), ("button", "Copy link"),
            ("spinbutton", "Generate insults each time"),
            ("checkbox", "Capitalize initial word"), ("checkbox", "Enable ToolTips"),
            ("combobox", "Insult level"), ("button", "Set default tab"),
        }
        found = {(role, name.strip()) for role, name, _ in tab.accessibility_tree()}
        self.assertLessEqual(expected, found, expected - found)
        tab.click("#about")
        self.assertTrue(tab.wait_for("document.getElementById('about-box').open"))
        about = {("dialog", "About Scornsmith v3.01"), ("image", "Scornsmith icon"),
                 ("textbox", "Description"), ("link", "Visit the website"),
                 ("link", "Mail the author"), ("link", "Read the documentation"),
                 ("button", "OK")}
        tree = tab.accessibility_tree()
        found = {(role, name.strip()) for role, name, _ in tree}
        self.assertLessEqual(about, found, about - found)
        # Whatever takes the focus has a name.
        for role, name, node in tree:
            focusable = any(p["name"] == "focusable" and p["value"]["value"]
                            for p in node.get("properties", []))
            if focusable:
                self.assertTrue(name.strip(), f"a {role} without a name")
        self.assertEqual(tab.evaluate("document.getElementById('mail').href"),
                         "mailto:feedback@scornsmith.example?subject=Feedback:%20Scornsmith%20v3.01")

    def test_the_about_box_gives_the_command_lines_and_the_windows_lines(self):
        name, copyright, licence = cli_text("--version").splitlines()
        tab = self.open()
        tab.click("#about")
        self.assertTrue(tab.wait_for("document.getElementById('about-box').open"))
        shown = [tab.evaluate("document.getElementById('about-title').textContent"),
                 tab.evaluate("document.getElementById('about-name').textContent"),
                 tab.evaluate("document.getElementById('about-copyright').textContent"),
                 tab.evaluate("document.getElementById('about-text').value")]
        self.assertEqual(shown[1], name.replace("scornsmith-cli ", "Scornsmith v"))
        self.assertEqual(shown[2], copyright)
        self.assertIn("\n\n" + licence + " ", shown[3])
        # What the window's About box showed in its own test: the same lines, line for line.
        if not os.path.exists(WINDOW_ABOUT):
            self.skipTest(f"{WINDOW_ABOUT} is written by the window tests, which have not run")
        with open(WINDOW_ABOUT, encoding="utf-8") as window:
            self.assertEqual("\n".join(shown), window.read())

    def test_the_site_opened_from_disk_names_the_page_that_works_there(self):
        """A browser runs no module script of a page from disk: the site's page says so, and
        names the single file, instead of showing a window that does nothing."""
        tab = self.browser.open(f"file://{os.path.join(SITE, 'index.html')}")
        self.addCleanup(tab.close)
        self.assertTrue(tab.wait_for(
            "getComputedStyle(document.getElementById('needs-server')).display !== 'none'"))
        self.assertIn("scornsmith.html",
                      tab.evaluate("document.getElementById('needs-server').innerText"))
        self.assertEqual(tab.evaluate(
            "getComputedStyle(document.getElementById('window')).display"), "none")

    def test_the_single_file_composes_opened_from_disk(self):
        alone = os.path.join(self.work, "alone")
        os.makedirs(alone, exist_ok=True)
        page = shutil.copy(SINGLE_FILE, alone)
        tab = self.browser.open(f"file://{page}#shakespearean/4242/3")
        self.addCleanup(tab.close)
        self.assertTrue(tab.wait_for("document.getElementById('insult').value !== ''"))
        self.assertEqual(self.text(tab),
                         cli_text("-s", "shakespearean", "--seed", "4242", "-n", "3"))
        tab.click("#again")
        self.assertTrue(self.text(tab).startswith("Thou "))
        self.assertFalse(self.disabled(tab, "back"))
        # Its pictures and manual come from inside it.
        self.assertTrue(tab.wait_for("document.getElementById('picture').naturalWidth > 0"))
        self.assertRegex(tab.evaluate("document.getElementById('manual').href"), r"^blob:")
        self.assertEqual(tab.evaluate(
            "getComputedStyle(document.getElementById('needs-server')).display"), "none")

    def test_screenshots_at_both_widths_in_both_schemes(self):
        tab = self.open("#arabian/4242/3")
        tab.click("#more")
        for width in (1280, 360):
            for dark in (False, True):
                with self.subTest(width=width, dark=dark):
                    name = f"page-{width}-{'dark' if dark else 'light'}.png"
                    self.screenshot(tab, name, width, dark)
                    # Nothing wider than the window: no sideways scrolling.
                    self.assertLessEqual(
                        tab.evaluate("document.documentElement.scrollWidth"), width)
                    background = tab.evaluate(
                        "getComputedStyle(document.querySelector('main')).backgroundColor")
                    self.assertEqual(background, "rgb(36, 33, 29)" if dark else
                                     "rgb(255, 253, 248)")
        # The boxes: About, and the level's warning.
        tab.click("#about")
        self.assertTrue(tab.wait_for("document.getElementById('about-box').open"))
        self.screenshot(tab, "about-360-dark.png", 360, True)
        # Closed first: the page gives the focus back to the About button in the box's close
        # event, a task of its own, which would take away a focus given before it. A listener
        # added now runs after the page's.
        tab.evaluate("document.getElementById('about-box').addEventListener('close',"
                     " () => { window.aboutClosed = true; }, {once: true})")
        tab.press("Escape")
        self.assertTrue(tab.wait_for("window.aboutClosed === true"))
        tab.evaluate("document.getElementById('level').focus()")
        tab.press("ArrowDown")
        self.assertTrue(tab.wait_for("document.getElementById('message').open"))
        self.screenshot(tab, "warning-1280-light.png", 1280, False)
        self.assertLessEqual(tab.evaluate("document.documentElement.scrollWidth"), 1280)

    def screenshot(self, tab, name, width, dark):
        """A screenshot kept where SCORNSMITH_SCREENSHOTS says, else only the page laid out."""
        if SCREENSHOTS:
            os.makedirs(SCREENSHOTS, exist_ok=True)
            tab.screenshot(os.path.join(SCREENSHOTS, name), width, dark)
        else:
            tab.resize(width)
            tab.call("Emulation.setEmulatedMedia", features=[
                {"name": "prefers-color-scheme", "value": "dark" if dark else "light"}])

if __name__ == "__main__":
    unittest.main()
