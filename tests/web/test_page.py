"""The page in a real browser: headless Debian chromium through selenium,
with the page served over HTTP on 127.0.0.1 and opened from file://.

    AIRCOIL_PAGE       the built page (build-web/web/page)
    AIRCOIL_NATIVE     the native program, whose answers the page must give
    AIRCOIL_CHROMIUM   the browser, else "chromium" on the PATH
    AIRCOIL_CHROMEDRIVER  its driver, else "chromedriver" on the PATH
    AIRCOIL_ARTIFACTS  where screenshots and the measured times go

Without selenium or a browser the tests are skipped (CI installs both).
"""

import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:  # pragma: no cover
    webdriver = None

PAGE = pathlib.Path(os.environ.get("AIRCOIL_PAGE", "page")).resolve()
NATIVE = os.environ.get("AIRCOIL_NATIVE", "aircoil")
ARTIFACTS = pathlib.Path(os.environ.get("AIRCOIL_ARTIFACTS", tempfile.gettempdir()))
CHROMIUM = os.environ.get("AIRCOIL_CHROMIUM") or shutil.which("chromium")
CHROMEDRIVER = os.environ.get("AIRCOIL_CHROMEDRIVER") or shutil.which("chromedriver")
TIMEOUT = 60

# D L CU IND in mm and mH: few turns, five layers, a deep winding drawn as
# bands, a single part-filled layer.
COILS = [
    ("20", "30", "0.5", "1"),
    ("30", "30", "1", "3.3"),
    ("10", "10", "0.2", "50"),
    ("20", "100", "1", "0.01"),
]


def native(args, language="en"):
    env = {"PATH": os.environ.get("PATH", ""),
           "LC_ALL": "hu_HU.UTF-8" if language == "hu" else "C.UTF-8"}
    r = subprocess.run([NATIVE, *args], env=env, capture_output=True, check=False)
    return r.returncode, r.stdout.decode("utf-8"), r.stderr.decode("utf-8")


def browser(width=1200, height=1600, language="en"):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--window-size={width},{height}", f"--lang={language}"):
        options.add_argument(flag)
    profile = tempfile.mkdtemp(prefix="aircoil-chromium-")
    options.add_argument(f"--user-data-dir={profile}")
    if os.geteuid() == 0:  # chromium refuses root without it
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_page_load_timeout(TIMEOUT)
    return driver, profile


class Server:
    """python3 -m http.server on 127.0.0.1, on a port of its own choosing."""

    def __init__(self, directory):
        self.process = subprocess.Popen(
            [sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
             "--directory", str(directory)],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline()
        port = re.search(r"port (\d+)", line)
        if not port:
            self.process.kill()
            raise RuntimeError(f"http.server said: {line!r}")
        self.url = f"http://127.0.0.1:{port.group(1)}/index.html"

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


@unittest.skipIf(webdriver is None, "selenium is not installed")
@unittest.skipIf(not CHROMIUM or not CHROMEDRIVER, "chromium or chromedriver is not installed")
class PageTests:
    """The checks, for a page opened at self.url."""

    url = None
    driver = None

    @classmethod
    def open_browser(cls):
        cls.driver, cls.profile = browser()

    @classmethod
    def tearDownClass(cls):
        if cls.driver:
            cls.driver.quit()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def open(self, query=""):
        self.driver.get(self.url + query)
        WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: d.execute_script("return document.readyState") == "complete")

    def body(self, name):
        return int(self.driver.find_element(By.TAG_NAME, "body").get_attribute(name) or 0)

    def wait_drawn(self, after):
        WebDriverWait(self.driver, TIMEOUT).until(lambda d: self.body("data-drawn") > after)

    def fill(self, d, l, wire, ind):
        for name, value in (("d", d), ("l", l), ("wire", wire), ("ind", ind)):
            field = self.driver.find_element(By.NAME, name)
            field.clear()
            field.send_keys(value)

    def calculate(self, *coil):
        """Fills the form, clicks and waits for the answer and its pictures;
        returns the seconds from the click to the answer."""
        self.fill(*coil)
        before = self.body("data-drawn")
        answered = self.body("data-answered")
        start = time.monotonic()
        self.driver.find_element(By.ID, "calculate").click()
        WebDriverWait(self.driver, TIMEOUT, poll_frequency=0.01).until(
            lambda d: self.body("data-answered") > answered)
        elapsed = time.monotonic() - start
        self.wait_drawn(before)
        return elapsed

    def report_json(self):
        return self.driver.find_element(By.ID, "report").get_attribute("data-json")

    def test_answer_is_the_native_programs_json(self):
        self.open()
        for coil in COILS:
            with self.subTest(coil=coil):
                self.calculate(*coil)
                status, out, _ = native(["--report", "--json", *coil])
                self.assertEqual(status, 0)
                self.assertEqual(self.report_json(), out.rstrip("\n"))

    def test_units_gauges_and_the_design_mode(self):
        self.open("?lang=en")
        Select(self.driver.find_element(By.NAME, "unit")).select_by_value("uH")
        self.calculate("20", "30", "18awg", "1000")
        self.assertEqual(self.report_json(),
                         native(["--report", "--json", "20", "30", "18awg", "1000uH"])[1].rstrip("\n"))
        # The design: the inductance and the resistance allowed, no bobbin.
        self.driver.find_element(By.CSS_SELECTOR, "input[name=mode][value=design]").click()
        Select(self.driver.find_element(By.NAME, "unit")).select_by_value("mH")
        self.fill("", "", "", "1")
        ohm = self.driver.find_element(By.NAME, "ohm")
        ohm.clear()
        ohm.send_keys("0.3")
        before = self.body("data-drawn")
        self.driver.find_element(By.ID, "calculate").click()
        self.wait_drawn(before)
        want = native(["--design", "1", "--max-ohm", "0.3", "--json"])[1].rstrip("\n")
        self.assertEqual(self.report_json(), want)
        coil = json.loads(want)["coil"]
        winding = self.driver.find_element(By.ID, "winding")
        self.assertEqual(winding.get_attribute("data-turns"), str(coil["summed"]["turns"]))
        self.assertIn("mode=design", self.driver.current_url)

    def test_pictures_show_the_turns_and_layers(self):
        self.open()
        for coil in COILS:
            with self.subTest(coil=coil):
                self.calculate(*coil)
                summed = json.loads(self.report_json())["summed"]
                winding = self.driver.find_element(By.ID, "winding")
                self.assertEqual(winding.get_attribute("data-turns"), str(summed["turns"]))
                turns = winding.find_elements(By.CSS_SELECTOR, "circle.turn")
                bands = winding.find_elements(By.CSS_SELECTOR, "rect.layer")
                if summed["turns"] > 2000:
                    self.assertEqual(turns, [])
                    self.assertEqual([int(b.get_attribute("data-turns")) for b in bands],
                                     summed["layer_turns"])
                else:
                    self.assertEqual(len(turns), summed["turns"])
                    layers = [t.get_attribute("data-layer") for t in turns]
                    self.assertEqual([layers.count(str(j)) for j in range(summed["layers"])],
                                     summed["layer_turns"])
                last = winding.find_elements(By.CSS_SELECTOR, ".last")
                self.assertEqual(len(last), summed["layer_turns"][-1] if not bands else 1)
                curve = self.driver.find_element(By.ID, "curve")
                self.assertEqual(len(curve.find_elements(By.CSS_SELECTOR, "polyline.formula")), 1)
                self.assertEqual(len(curve.find_elements(By.CSS_SELECTOR, "polyline.summed")), 1)
                self.assertEqual(len(curve.find_elements(By.CSS_SELECTOR, "line.target:not(.key)")), 1)
                marked = {c.get_attribute("data-turns")
                          for c in curve.find_elements(By.CSS_SELECTOR, "circle.count")}
                formula = json.loads(self.report_json())["formula"]
                self.assertEqual(marked, {str(summed["turns"]), str(formula["turns"])})

    def test_language_switch_gives_the_other_languages_report(self):
        self.open("?lang=en")
        self.calculate(*COILS[0])
        text = self.driver.find_element(By.ID, "report-text").text
        self.assertEqual(text, native(["--report", *COILS[0]], "en")[1].rstrip("\n"))
        before = self.body("data-drawn")
        self.driver.find_element(By.ID, "language").send_keys(Keys.ENTER)
        self.wait_drawn(before)
        self.assertEqual(self.driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "hu")
        text = self.driver.find_element(By.ID, "report-text").text
        self.assertEqual(text, native(["--report", *COILS[0]], "hu")[1].rstrip("\n"))
        self.assertIn("lang=hu", self.driver.current_url)

    def test_address_round_trip_and_back_button(self):
        self.open("?lang=en")
        self.calculate(*COILS[0])
        first_url, first_json = self.driver.current_url, self.report_json()
        query = urllib.parse.parse_qs(urllib.parse.urlparse(first_url).query)
        self.assertEqual([query[k][0] for k in ("d", "l", "wire", "ind")], list(COILS[0]))
        self.calculate(*COILS[1])
        self.assertNotEqual(self.report_json(), first_json)
        before = self.body("data-drawn")
        self.driver.back()
        self.wait_drawn(before)
        self.assertEqual(self.driver.current_url, first_url)
        self.assertEqual(self.report_json(), first_json)
        self.assertEqual(self.driver.find_element(By.NAME, "d").get_attribute("value"), COILS[0][0])
        # The link alone, in a page opened afresh, gives the same answer.
        self.driver.get("about:blank")
        self.driver.get(first_url)
        self.wait_drawn(0)
        self.assertEqual(self.report_json(), first_json)

    def test_a_deep_winding_shows_that_it_is_working(self):
        self.open("?lang=en")
        self.fill("20", "30", "0.5", "150")  # 2604 turns, drawn as bands of layers
        before = self.body("data-drawn")
        working = self.driver.find_element(By.ID, "working")
        self.assertFalse(working.is_displayed())
        # The summed sum of a deep winding takes milliseconds now, so the
        # indicator may come and go before a poll from here could see it: the
        # page records each change of it as it happens.
        self.driver.execute_script("""
            window.seenWorking = [];
            const note = () => window.seenWorking.push([
                document.getElementById('working').hidden,
                document.getElementById('coil').getAttribute('aria-busy')]);
            const watch = new MutationObserver(note);
            for (const id of ['working', 'coil']) {
              watch.observe(document.getElementById(id),
                            {attributes: true, attributeFilter: ['hidden', 'aria-busy']});
            }""")
        self.driver.find_element(By.ID, "calculate").click()
        self.wait_drawn(before)
        seen = self.driver.execute_script("return window.seenWorking;")
        self.assertIn([False, "true"], seen)
        self.assertEqual(seen[-1], [True, None])
        self.assertFalse(working.is_displayed())
        bands = self.driver.find_elements(By.CSS_SELECTOR, "#winding rect.layer")
        self.assertEqual(sum(int(b.get_attribute("data-turns")) for b in bands),
                         json.loads(self.report_json())["summed"]["turns"])

    def test_wrong_value_is_named_beside_its_field(self):
        self.open("?lang=en")
        for wrong, field in ((("20", "30", "x", "1"), "wire"), (("20", "30", "0.5", "-1"), "ind"),
                             (("20", "0.2", "0.5", "1"), "wire")):
            with self.subTest(wrong=wrong):
                self.calculate(*wrong)
                status, _, err = native(list(wrong))
                self.assertEqual(status, 2)
                message = err.splitlines()[0].removeprefix("aircoil: ")
                self.assertEqual(self.driver.find_element(By.ID, f"{field}-error").text, message)
                self.assertEqual(
                    self.driver.find_element(By.NAME, field).get_attribute("aria-invalid"), "true")
                self.assertFalse(self.driver.find_element(By.ID, "report").is_displayed())
                self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "#winding circle"), [])

    def test_screenshot_and_time_to_answer(self):
        self.open("?lang=en")
        self.calculate(*COILS[0])  # the module compiled and warm
        times = sorted(self.calculate(*coil) for coil in [COILS[0]] * 5)
        median = times[len(times) // 2]
        ARTIFACTS.mkdir(parents=True, exist_ok=True)
        name = type(self).__name__
        (ARTIFACTS / f"web-{name}-time.txt").write_text(
            f"click to answer for 20 30 0.5 1: median {median:.3f} s of {times}\n")
        print(f"\n{name}: click to answer for 20 30 0.5 1: median {median * 1000:.0f} ms",
              file=sys.stderr)
        self.assertTrue(self.driver.save_screenshot(str(ARTIFACTS / f"web-{name}.png")))

    def test_keyboard_alone_and_a_narrow_window(self):
        self.driver.set_window_size(360, 900)
        try:
            self.open("?lang=en")
            self.driver.find_element(By.NAME, "d").click()
            for value in COILS[0]:
                self.driver.switch_to.active_element.send_keys(value, Keys.TAB)
            before = self.body("data-drawn")
            # The unit's select, then the design-only field is hidden: the
            # button is next; Enter in a field submits as well.
            self.driver.find_element(By.NAME, "ind").send_keys(Keys.ENTER)
            self.wait_drawn(before)
            self.assertEqual(self.report_json(),
                             native(["--report", "--json", *COILS[0]])[1].rstrip("\n"))
            width = self.driver.execute_script("return document.documentElement.scrollWidth")
            self.assertLessEqual(width, 360)
            ARTIFACTS.mkdir(parents=True, exist_ok=True)
            self.driver.save_screenshot(str(ARTIFACTS / f"web-{type(self).__name__}-360px.png"))
        finally:
            self.driver.set_window_size(1200, 1600)


class ServedPage(PageTests, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(PAGE)
        cls.url = cls.server.url
        cls.open_browser()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.server.stop()

    def test_language_from_the_browsers(self):
        for language, label in (("hu", "Belső átmérő"), ("en", "Inner diameter")):
            with self.subTest(language=language):
                driver, profile = browser(language=language)
                try:
                    driver.get(self.url + "?d=20&l=30&wire=0.5&ind=1")
                    WebDriverWait(driver, TIMEOUT).until(
                        lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-drawn"))
                    self.assertEqual(driver.find_element(By.TAG_NAME, "html").get_attribute("lang"),
                                     language)
                    self.assertIn(label, driver.find_element(By.CSS_SELECTOR, "label[for=d]").text)
                    self.assertEqual(driver.find_element(By.ID, "report-text").text,
                                     native(["--report", "20", "30", "0.5", "1"],
                                            language)[1].rstrip("\n"))
                finally:
                    driver.quit()
                    shutil.rmtree(profile, ignore_errors=True)


class FilePage(PageTests, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.url = (PAGE / "index.html").as_uri()
        cls.open_browser()


if __name__ == "__main__":
    unittest.main()
