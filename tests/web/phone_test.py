"""The page as a phone visitor meets it, in headless Chromium over the DevTools protocol: installed
and used offline, laid out at a phone's width and a desktop's, in both colour schemes."""

import os
import shutil
import subprocess
import tempfile
import unittest

from devtools import Browser, Site

SITE = os.environ["SCORNSMITH_SITE"]
CLI = os.environ["SCORNSMITH_CLI"]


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


if __name__ == "__main__":
    unittest.main()
