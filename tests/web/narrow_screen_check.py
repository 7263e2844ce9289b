#!/usr/bin/env python3
"""The world's web page on a phone-width screen: rendered 375 px wide by headless Chromium, no
element of it is wider than the window or cut by it; wide tables scroll inside their section.

Usage: narrow_screen_check.py GEOSCRIBE WORK_DIR STAR_SYSTEM_FILE...

Headless Chromium keeps its window at least 500 px wide, so the page is shown in a frame of
375 px in a test page of its own, as its document (srcdoc, so that the test page may read it).
The page has no script; the test page's script (cut_elements.js) measures every element of the
page in the frame and writes what it finds into its own DOM, which --dump-dom carries out. Exits
77 (skipped) with a message when no Chromium is installed. The test pages stay in WORK_DIR, with
a screenshot of each.
"""
import html
import json
import pathlib
import re
import sys

from chromium_runs import (NO_CHROMIUM, SKIPPED, browser, find_chromium, run_geoscribe,
                           system_name)

PHONE_WIDTH = 375
WINDOW = (600, 2000)
MEASURE = (pathlib.Path(__file__).with_name("cut_elements.js")).read_text(encoding="utf-8")
FINDINGS = re.compile(r'<pre id="findings">(.*?)</pre>', re.S)

TEST_PAGE = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>375 px</title>
<script>
{measure}
addEventListener('load', () => {{
  const frame = document.querySelector('iframe');
  const doc = frame.contentDocument;
  // As tall as the page, so that no scroll bar takes from its width.
  frame.style.height = doc.documentElement.scrollHeight + 'px';
  const findings = document.createElement('pre');
  findings.id = 'findings';
  findings.textContent = JSON.stringify(cutElements(doc, frame.contentWindow));
  document.body.appendChild(findings);
}});
</script></head>
<body style="margin: 0"><iframe style="width: {width}px; height: 2000px; border: 0"
srcdoc="{page}"></iframe></body></html>
"""


def check_page(chromium, page, test_page):
    test_page.write_text(TEST_PAGE.format(measure=MEASURE, width=PHONE_WIDTH,
                                          page=html.escape(page.decode("utf-8"), quote=True)),
                         encoding="utf-8")
    dom = browser(chromium, test_page, f"--window-size={WINDOW[0]},{WINDOW[1]}", "--dump-dom")
    found = FINDINGS.search(dom.stdout.decode("utf-8", errors="replace"))
    if not found:
        return ["the test page wrote no findings"]
    findings = json.loads(html.unescape(found.group(1)))
    failures = []
    if findings["window"] != PHONE_WIDTH:
        failures.append(f"the frame is {findings['window']} px wide, not {PHONE_WIDTH}")
    if findings["page"] > findings["window"]:
        failures.append(f"the page is {findings['page']} px wide")
    failures += [f"cut: {element}" for element in findings["cut"]]
    browser(chromium, test_page, f"--window-size={WINDOW[0]},{WINDOW[1]}",
            f"--screenshot={test_page.with_suffix('.png')}")
    return failures


def main():
    geoscribe, work, system_files = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    chromium = find_chromium()
    if chromium is None:
        print(NO_CHROMIUM)
        return SKIPPED
    work.mkdir(parents=True, exist_ok=True)
    failed = 0
    for system_file in system_files:
        page = run_geoscribe(geoscribe, system_file, "--html")
        failures = check_page(chromium, page, work / f"{system_name(system_file)}-375px.html")
        for failure in failures:
            print(f"FAILED: {system_file} at {PHONE_WIDTH} px: {failure}")
        if not failures:
            print(f"ok: {system_name(system_file)} at {PHONE_WIDTH} px cuts nothing")
        failed += len(failures)
    print(f"rendered into {work}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
