"""The page in a real browser: headless Debian chromium through selenium,
with the page served over HTTP on 127.0.0.1 and opened from file://.

    AIRCOIL_PAGE       the built page (build-web/web/page)
    AIRCOIL_NATIVE     the native program, whose answers the page must give
    AIRCOIL_CHROMIUM   the browser, else "chromium" on the PATH
    AIRCOIL_CHROMEDRIVER  its driver, else "chromedriver" on the PATH
    AIRCOIL_ARTIFACTS  where screenshots and the measured times go

Without selenium or a browser the tests are skipped (CI installs both).
"""

import base64
import json
import math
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
        if not getattr(self.driver, "errors_recorded", False):
            # Every script error of every page the browser opens, kept in
            # the page for errors() to read.
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
                window.scriptErrors = [];
                addEventListener('error', e => scriptErrors.push(e.message + ' ' + e.filename + ':' + e.lineno));
                addEventListener('unhandledrejection', e => scriptErrors.push(String(e.reason)));"""})
            self.driver.errors_recorded = True
        self.driver.get(self.url + query)
        WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: d.execute_script("return document.readyState") == "complete")

    def body(self, name):
        return int(self.driver.find_element(By.TAG_NAME, "body").get_attribute(name) or 0)

    def wait_drawn(self, after):
        WebDriverWait(self.driver, TIMEOUT).until(lambda d: self.body("data-drawn") > after)
        self.assertEqual(self.errors(), [])

    def fill(self, d, l, wire, ind, **more):
        for name, value in (("d", d), ("l", l), ("wire", wire), ("ind", ind), *more.items()):
            field = self.driver.find_element(By.NAME, name)
            field.clear()
            field.send_keys(value)

    def set_fields(self, **values):
        for name, value in values.items():
            field = self.driver.find_element(By.NAME, name)
            if field.tag_name == "select":
                Select(field).select_by_value(value)
            else:
                field.clear()
                field.send_keys(value)

    def choose_mode(self, mode):
        self.driver.find_element(By.CSS_SELECTOR, f"input[name=mode][value={mode}]").click()

    def click_and_wait(self):
        """Clicks Calculate and waits for the answer and its pictures."""
        before = self.body("data-drawn")
        self.driver.find_element(By.ID, "calculate").click()
        self.wait_drawn(before)

    def answer_text(self):
        return self.driver.find_element(By.ID, "answer").text

    def errors(self):
        """The script errors of the page open now."""
        return self.driver.execute_script("return window.scriptErrors")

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

    def test_language_switch_gives_the_other_languages_answer(self):
        self.open("?lang=en")
        self.calculate(*COILS[0])
        first_json = self.report_json()
        self.assertIn("Wind 297 turns side by side in 5 layers, 4 of 60 turns and the last of 57: "
                      "20.97 m of wire, 1.842 Ω.", self.answer_text())
        before = self.body("data-drawn")
        self.driver.find_element(By.ID, "language").send_keys(Keys.ENTER)
        self.wait_drawn(before)
        self.assertEqual(self.driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "hu")
        self.assertIn("Tekerjen 297 menetet szorosan egymás mellé 5 rétegben (4 réteg 60 menettel, "
                      "az utolsó 57 menettel): 20.97 m huzal, 1.842 Ω.", self.answer_text())
        self.assertEqual(self.report_json(), first_json)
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
        for wrong, field, message in (
                (("20", "30", "x", "1"), "wire", "Wire: “x” is not a number."),
                (("20", "30", "0,5", "1"), "wire", "Wire: write 0.5, not 0,5."),
                (("20", "30", "0.5", "-1"), "ind", "Inductance: must be more than 0."),
                (("20", "0.2", "0.5", "1"), "wire", "Wire: thicker than the bobbin is long."),
                (("", "30", "0.5", "1"), "d", "Inner diameter: the field is empty."),
                (("20", "30", "0.5", "--help"), "ind", "Inductance: “--help” is not a number.")):
            with self.subTest(wrong=wrong):
                self.calculate(*wrong)
                self.assertEqual(self.driver.find_element(By.ID, f"{field}-error").text, message)
                self.assertEqual(
                    self.driver.find_element(By.NAME, field).get_attribute("aria-invalid"), "true")
                self.assertFalse(self.driver.find_element(By.ID, "report").is_displayed())
                self.assertFalse(self.driver.find_element(By.ID, "pictures").is_displayed())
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
            # d, l, the wire, the bare copper left empty, the inductance.
            for value in (*COILS[0][:3], "", COILS[0][3]):
                self.driver.switch_to.active_element.send_keys(value, Keys.TAB)
            before = self.body("data-drawn")
            # Enter in a field submits.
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

    # Every form of the page against the program's own JSON, with each
    # form's screenshot for the build's artifacts and docs/.
    FORMS = [
        ("bobbin", "coil", {"d": "20", "l": "30", "wire": "0.5", "copper": "0.45", "ind": "1"},
         ["--report", "--json", "--copper", "0.45", "20", "30", "0.5", "1"]),
        ("gauge", "coil", {"d": "20", "l": "30", "wire": "18awg", "ind": "1000", "unit": "uH"},
         ["--report", "--json", "20", "30", "18awg", "1000uH"]),
        ("iec", "coil", {"d": "15", "l": "20", "wire": "0.5/g1", "ind": "0.2"},
         ["--report", "--json", "15", "20", "0.5/g1", "0.2"]),
        ("spread", "coil", {"d": "20", "l": "100", "wire": "1", "ind": "0.01"},
         ["--report", "--json", "20", "100", "1", "0.01"]),
        ("turns", "turns", {"n": "100", "d": "20", "l": "30", "wire": "24swg"},
         ["--turns", "--json", "100", "20", "30", "24swg"]),
        ("design", "design", {"ind": "1", "ohm": "0.5", "family": "awg", "l": "25"},
         ["--design", "1", "--json", "--max-ohm", "0.5", "--family", "awg", "--length", "25"]),
        # At a working frequency: a single layer's Q and apparent figures;
        # a deep coil past its resonance, in words.
        ("frequency", "coil", {"d": "10", "l": "20", "wire": "0.8", "ind": "2", "unit": "uH",
                               "f": "7", "funit": "MHz", "eps": "2.5"},
         ["--report", "--json", "10", "20", "0.8", "2uH", "--frequency", "7MHz",
          "--former-permittivity", "2.5"]),
        ("resonance", "turns", {"n": "400", "d": "20", "l": "30", "wire": "0.5/g2", "f": "30",
                                "funit": "MHz"},
         ["--turns", "--json", "400", "20", "30", "0.5/g2", "--frequency", "30MHz"]),
        # The winding's kinds, each drawn to scale.
        ("orthocyclic", "coil", {"d": "20", "l": "30", "wire": "0.5", "ind": "1",
                                 "kind": "orthocyclic", "leads": "100", "outer": "40"},
         ["--report", "--json", "20", "30", "0.5", "1", "--winding", "orthocyclic",
          "--leads", "100", "--max-outer", "40"]),
        ("sections", "turns", {"n": "151", "d": "20", "l": "30", "wire": "0.5", "pitch": "0.6",
                               "inter": "0.2", "sections": "3", "gap": "2"},
         ["--turns", "--json", "151", "20", "30", "0.5", "--pitch", "0.6", "--interlayer", "0.2",
          "--sections", "3", "--section-gap", "2"]),
        ("wound-design", "design", {"ind": "0.1", "wire": "0.5", "pitch": "0.7", "leads": "50"},
         ["--design", "0.1", "--json", "--wire", "0.5", "--pitch", "0.7", "--leads", "50"]),
    ]
    # What a field left at its default is: not in the address.
    DEFAULTS = {"unit": "mH", "funit": "Hz", "kind": "square", "family": ""}

    def fill_form(self, mode, values):
        self.choose_mode(mode)
        for name in ("n", "d", "l", "wire", "copper", "ind", "ohm", "f", "eps", "pitch", "inter",
                     "sections", "gap", "leads", "outer"):
            field = self.driver.find_element(By.NAME, name)
            if field.is_displayed():
                field.clear()
        # The choices back at their defaults, shown or not.
        self.driver.execute_script(
            "for (const [name, value] of Object.entries(arguments[0]))"
            " document.getElementsByName(name)[0].value = value;", self.DEFAULTS)
        self.set_fields(**values)

    def test_every_form_gives_the_programs_json(self):
        """At 1280 px in English and at 360 px in Hungarian: the program's
        JSON, the address, nothing cut, the pictures readable, and no word
        of the command line on the page."""
        for width, language in ((1280, "en"), (360, "hu")):
            self.driver.set_window_size(width, 1600)
            try:
                self.open(f"?lang={language}")
                for name, mode, values, args in self.FORMS:
                    with self.subTest(form=name, width=width):
                        self.fill_form(mode, values)
                        self.click_and_wait()
                        status, out, _ = native(args)
                        self.assertEqual(status, 0)
                        self.assertEqual(self.report_json(), out.rstrip("\n"))
                        # The address names the form and its fields, no others.
                        query = urllib.parse.parse_qs(urllib.parse.urlparse(
                            self.driver.current_url).query)
                        expected = {k: v for k, v in values.items()
                                    if self.DEFAULTS.get(k) != v}
                        if mode != "coil":
                            expected["mode"] = mode
                        expected["lang"] = language
                        self.assertEqual({k: v[0] for k, v in query.items()}, expected)
                        self.assertNoOverflow()
                        self.assertPicturesReadable()
                        text = self.driver.find_element(By.TAG_NAME, "body").text
                        self.assertIsNone(re.search(r"--[a-z]|\bCU\b|\bIND\b|aircoil ", text))
                        if language == "hu":
                            self.assertNotIn("ezeték", text)  # one word for wire: huzal
                        if name in ("orthocyclic", "sections"):
                            self.assertWindingPicture(json.loads(out))
                        if name in ("frequency", "resonance"):
                            self.assertFrequencyPlot(json.loads(out), asked=name == "frequency")
                        ARTIFACTS.mkdir(parents=True, exist_ok=True)
                        self.screenshot(ARTIFACTS / f"web-{type(self).__name__}-{name}-{width}px.png")
            finally:
                self.driver.set_window_size(1200, 1600)

    def assertWindingPicture(self, answer):
        """Each kind to scale: every turn drawn, section by section; an
        orthocyclic winding's odd layers half a wire along and sqrt(3)/2 of
        one further out; insulation under every layer but the first."""
        winding = answer["winding"]
        layers = answer.get("summed", answer)["layer_turns"]
        turns = answer["wind"]["turns"] if "wind" in answer else answer["turns"]
        svg = self.driver.find_element(By.ID, "winding")
        self.assertEqual(svg.get_attribute("data-kind"), winding["kind"])
        circles = self.driver.execute_script("""
            return [...arguments[0].querySelectorAll('circle.turn')].map(c => [
              +c.dataset.section, +c.dataset.layer, +c.getAttribute('cx'), +c.getAttribute('cy'),
              +c.getAttribute('r')]);""", svg)
        self.assertEqual(len(circles), turns)
        sections = winding["sections"] or 1
        counts = [sum(1 for c in circles if c[0] == k) for k in range(sections)]
        self.assertEqual(sorted(counts, reverse=True), counts)
        self.assertEqual(counts[0], sum(layers))
        first = {j: min((c for c in circles if c[0] == 0 and c[1] == j), key=lambda c: c[2])
                 for j in range(len(layers))}
        r = first[0][4]
        pitch = 2 * r * winding["pitch"] / answer["wire_diameter"] if winding["pitch"] else 2 * r
        row = sorted(c[2] for c in circles if c[0] == 0 and c[1] == 0)
        self.assertAlmostEqual(row[1] - row[0], pitch, places=3)
        if winding["kind"] == "orthocyclic":
            self.assertAlmostEqual(first[1][2] - first[0][2], r, places=3)
            self.assertAlmostEqual(first[0][3] - first[1][3], math.sqrt(3) * r, places=3)
        inter = svg.find_elements(By.CSS_SELECTOR, "rect.insulation")
        self.assertEqual(len(inter), (len(layers) - 1) * sections if winding["interlayer"] else 0)
        if sections > 1:
            starts = [min(c[2] for c in circles if c[0] == k) for k in range(sections)]
            length = answer["length"] / answer["wire_diameter"] * 2 * r
            gap = winding["section_gap"] / answer["wire_diameter"] * 2 * r
            section = (length - (sections - 1) * gap) / sections
            for k in range(1, sections):
                self.assertAlmostEqual(starts[k] - starts[k - 1], section + gap, places=2)

    def assertFrequencyPlot(self, answer, asked):
        """Q and |Z| against frequency: a curve each, the frequency axis on
        decades from under the resonance to past it, Q on 1-2-5 steps, |Z|
        on decades, the asked frequency marked where it is below 0.8 of the
        resonance, and the words past it."""
        resonance = answer["frequency"]["self_resonance"]
        self.assertTrue(self.driver.find_element(By.ID, "frequency-figure").is_displayed())
        for plot in ("q-plot", "z-plot"):
            svg = self.driver.find_element(By.ID, plot)
            points = svg.find_element(By.TAG_NAME, "polyline").get_attribute("points").split()
            self.assertGreaterEqual(len(points), 10)
            self.assertNotIn("NaN", " ".join(points))
            f = [float(t.get_attribute("data-value")) for t in svg.find_elements(By.CSS_SELECTOR, "text.tick-f")]
            self.assertTrue(f and all(abs(math.log10(v) - round(math.log10(v))) < 1e-9 for v in f), f)
            self.assertLess(f[0], resonance / 10)
            x = svg.find_element(By.CSS_SELECTOR, "line.resonance")
            self.assertLess(float(x.get_attribute("x1")), self.driver.execute_script("return arguments[0].viewBox.baseVal.width", svg))
            y = [float(t.get_attribute("data-value")) for t in svg.find_elements(By.CSS_SELECTOR, "text.tick-y")]
            if plot == "q-plot":
                step = y[1] - y[0]
                mantissa = step / 10 ** math.floor(math.log10(step))
                self.assertTrue(any(abs(mantissa - m) < 1e-9 for m in (1, 2, 5)), y)
            else:
                self.assertTrue(all(abs(math.log10(v) - round(math.log10(v))) < 1e-9 for v in y), y)
            self.assertEqual(len(svg.find_elements(By.CSS_SELECTOR, "circle.asked")), 1 if asked else 0)
        words = self.driver.find_elements(By.CSS_SELECTOR, "#answer .past-resonance")
        self.assertEqual(len(words), 0 if asked else 1)

    def screenshot(self, path):
        """The whole page, not only the window, without resizing it."""
        shot = self.driver.execute_cdp_cmd(
            "Page.captureScreenshot", {"format": "png", "captureBeyondViewport": True})
        path.write_bytes(base64.b64decode(shot["data"]))

    def assertNoOverflow(self):
        """No element reaches beyond the window's width or is cut by its own
        box (a box that scrolls or clips what it holds)."""
        faults = self.driver.execute_script("""
            const width = document.documentElement.clientWidth;
            const faults = [];
            for (const e of document.querySelectorAll('body *')) {
              if (e.closest('svg') && e.tagName !== 'svg') continue;
              const box = e.getBoundingClientRect();
              if (box.width === 0 && box.height === 0) continue;
              if (box.right > width + 0.5 || box.left < -0.5)
                faults.push(e.tagName + '#' + e.id + ' reaches ' + box.left + '..' + box.right);
              if (e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX !== 'visible')
                faults.push(e.tagName + '#' + e.id + ' cut: ' + e.scrollWidth + ' > ' + e.clientWidth);
            }
            if (document.documentElement.scrollWidth > width) faults.push('the page scrolls sideways');
            return faults;""")
        self.assertEqual(faults, [])

    def assertPicturesReadable(self):
        """Each picture's text is at least 12 px high and inside its picture."""
        faults = self.driver.execute_script("""
            const faults = [];
            for (const svg of document.querySelectorAll('#pictures svg')) {
              if (!svg.getBoundingClientRect().width) continue;
              const frame = svg.getBoundingClientRect();
              const scale = frame.width / svg.viewBox.baseVal.width;
              for (const t of svg.querySelectorAll('text')) {
                const px = parseFloat(getComputedStyle(t).fontSize) * scale;
                if (px < 12) faults.push(svg.id + ': "' + t.textContent + '" is ' + px.toFixed(1) + ' px');
                const box = t.getBoundingClientRect();
                if (box.left < frame.left - 0.5 || box.right > frame.right + 0.5 ||
                    box.top < frame.top - 0.5 || box.bottom > frame.bottom + 0.5)
                  faults.push(svg.id + ': "' + t.textContent + '" sticks out');
              }
            }
            return faults;""")
        self.assertEqual(faults, [])

    def test_a_fields_text_is_a_value_never_an_option(self):
        for query, field, message in (
                ("?d=--help&l=30&wire=0.5&ind=1", "d", "Inner diameter: “--help” is not a number."),
                ("?d=20&l=30&wire=0.5&ind=--version", "ind", "Inductance: “--version” is not a number."),
                ("?d=20&l=30&wire=--design&ind=1", "wire", "Wire: “--design” is not a number."),
                ("?d=20&l=30&wire=0.5&ind=1&unit=constructor", "unit",
                 "Unit: “constructor” is not one of the choices."),
                ("?mode=turns&n=--&d=20&l=30&wire=0.5", "n", "Turns: “--” is not a number."),
                ("?mode=design&ind=1&ohm=1&family=__proto__", "family",
                 "Wire family: “__proto__” is not one of the choices."),
                ("?d=20&l=30&wire=0.5&ind=1&f=--help&funit=kHz", "f",
                 "Frequency: “--help” is not a number."),
                ("?d=20&l=30&wire=0.5&ind=1&f=1,5&lang=hu", "f",
                 "Frekvencia: tizedesponttal írja: 1.5, nem 1,5."),
                ("?mode=turns&n=9&d=20&l=30&wire=0.5&kind=toString", "kind",
                 "Winding: “toString” is not one of the choices."),
                ("?d=20&l=30&wire=0.5&ind=1&pitch=0.4&lang=hu", "pitch",
                 "Menetemelkedés: nem lehet kisebb a huzal átmérőjénél."),
                ("?d=20&l=30&wire=0.5&ind=1&eps=0.5", "eps",
                 "Former's permittivity: must be at least 1, air's.")):
            with self.subTest(query=query):
                self.open(query + ("" if "lang=" in query else "&lang=en"))
                self.wait_drawn(0)
                self.assertEqual(self.driver.find_element(By.ID, f"{field}-error").text, message)
                self.assertFalse(self.driver.find_element(By.ID, "working").is_displayed())
                self.assertFalse(self.driver.find_element(By.ID, "report").is_displayed())
        self.assertEqual(self.errors(), [])

    def test_the_objects_own_names_are_ignored(self):
        want = native(["--report", "--json", *COILS[0]])[1].rstrip("\n")
        for extra in ("__proto__=1&constructor=2&toString=3&hasOwnProperty=4",
                      "__proto__[d]=5&valueOf=x&unit=mH&mode=coil"):
            with self.subTest(extra=extra):
                self.open("?" + extra + "&d=20&l=30&wire=0.5&ind=1&lang=en")
                self.wait_drawn(0)
                self.assertEqual(self.report_json(), want)
                self.assertFalse(any(re.search(r"NaN|undefined", e.get_attribute("points") or "")
                                     for e in self.driver.find_elements(By.CSS_SELECTOR, "#curve polyline")))
        self.assertEqual(self.errors(), [])

    def test_huge_and_tiny_values(self):
        for coil in (("1e38", "3e38", "1e38", "1"), ("20", "30", "0.5", "1e-9")):
            with self.subTest(coil=coil):
                self.open("?lang=en")
                self.calculate(*coil)
                self.assertEqual(self.report_json(),
                                 native(["--report", "--json", *coil])[1].rstrip("\n"))
                self.assertPicturesReadable()
                box = self.driver.find_element(By.ID, "winding").get_dom_attribute("viewBox")
                self.assertTrue(all(re.fullmatch(r"-?[0-9.e+-]+", v) for v in box.split()), box)
        self.assertEqual(self.errors(), [])

    def test_a_new_request_ends_a_slow_one(self):
        self.open("?lang=en")
        self.choose_mode("design")
        # A design that takes seconds: a bobbin length fixed, a very thin wire.
        self.set_fields(ind="2000", wire="0.05", l="5")
        self.driver.find_element(By.ID, "calculate").click()
        time.sleep(0.3)
        self.assertTrue(self.driver.find_element(By.ID, "working").is_displayed())
        for _ in range(3):  # impatient clicks, each ending the one before
            self.driver.find_element(By.ID, "calculate").click()
            time.sleep(0.1)
        self.fill_form("coil", dict(zip(("d", "l", "wire", "ind"), COILS[0])))
        answered = self.body("data-answered")
        start = time.monotonic()
        self.driver.find_element(By.ID, "calculate").click()
        WebDriverWait(self.driver, TIMEOUT, poll_frequency=0.01).until(
            lambda d: self.body("data-answered") > answered)
        elapsed = time.monotonic() - start
        print(f"\n{type(self).__name__}: a slow design cancelled, the next answer "
              f"{elapsed * 1000:.0f} ms after its click", file=sys.stderr)
        self.assertLess(elapsed, 1.0)
        self.assertEqual(self.report_json(), native(["--report", "--json", *COILS[0]])[1].rstrip("\n"))
        self.wait_drawn(answered)
        self.assertFalse(self.driver.find_element(By.ID, "working").is_displayed())
        # No late answer of the slow design replaces it.
        time.sleep(1)
        late = json.loads(self.report_json())
        self.assertIn("wind", late)
        self.assertNotIn("form", late)

    def test_round_ticks_and_the_unit_for_the_range(self):
        self.open("?lang=en")
        for coil, unit in ((COILS[0], "mH"), (("10", "10", "0.5", "0.005"), "µH"),
                           (("2", "5", "0.5", "0.00002"), "nH")):
            with self.subTest(coil=coil):
                self.calculate(*coil)
                curve = self.driver.find_element(By.ID, "curve")
                self.assertEqual(curve.find_element(By.CSS_SELECTOR, "text.unit").text, unit)
                for kind in ("tick-n", "tick-l"):
                    ticks = [float(t.text) for t in curve.find_elements(By.CSS_SELECTOR, f"text.{kind}")]
                    self.assertGreaterEqual(len(ticks), 3)
                    step = ticks[1] - ticks[0]
                    mantissa = step / 10 ** math.floor(math.log10(step))
                    self.assertTrue(any(abs(mantissa - m) < 1e-6 for m in (1, 2, 5)), ticks)
                    for k, t in enumerate(ticks):
                        self.assertAlmostEqual(t, k * step, delta=step * 1e-6)

    def test_the_markers_and_labels_are_set_apart(self):
        self.open("?lang=en")
        self.calculate(*COILS[0])  # the formula's 298 and the summed 297
        boxes = self.driver.execute_script("""
            return [...document.querySelectorAll('#curve .count-label')].map(t => {
              const b = t.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; });""")
        self.assertEqual(len(boxes), 2)
        (a, b) = boxes
        self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], boxes)
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#curve circle.count.ring")), 1)

    def test_captions_only_with_their_pictures(self):
        self.open("?lang=en")
        self.assertFalse(self.driver.find_element(By.ID, "winding-caption").is_displayed())
        self.assertFalse(self.driver.find_element(By.ID, "curve-caption").is_displayed())
        self.calculate(*COILS[0])
        self.assertTrue(self.driver.find_element(By.ID, "winding-caption").is_displayed())
        self.assertTrue(self.driver.find_element(By.ID, "curve-caption").is_displayed())
        label = self.driver.find_element(By.CSS_SELECTOR, "#winding .labels").text
        self.assertIn("bobbin radius 10.00 mm", label)

    def test_the_address_keeps_only_the_forms_fields(self):
        self.open("?lang=en")
        self.fill_form("design", {"ind": "1", "ohm": "0.5", "wire": "0.5"})
        self.click_and_wait()
        self.fill_form("coil", dict(zip(("d", "l", "wire", "ind"), COILS[0])))
        self.click_and_wait()
        query = urllib.parse.parse_qs(urllib.parse.urlparse(self.driver.current_url).query)
        self.assertEqual(sorted(query), ["d", "ind", "l", "lang", "wire"])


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
                    answer = driver.find_element(By.ID, "answer").text
                    self.assertIn("Tekerjen 297" if language == "hu" else "Wind 297", answer)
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
