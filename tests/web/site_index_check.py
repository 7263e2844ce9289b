#!/usr/bin/env python3
"""The index page of a site of world pages, outside the unit tests.

Usage: site_index_check.py parse|render GEOSCRIBE WORK_DIR STAR_SYSTEM_DIR...

Makes the site of every world line of the directories' files, with a file without a marked
world and one that cannot be read beside them, so that the index lists files left out too.
"parse" hands the index and every world page to html5lib's strict parser; "render" has headless
Chromium render the index to a PNG screenshot that must not be blank, and dump the DOM, which
must hold every world's row. Exits 77 (skipped) when the parser or Chromium is missing.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys

from chromium_runs import NO_CHROMIUM, SKIPPED, browser, find_chromium

WINDOW = (1000, 1400)


def make_site(geoscribe, work, directories):
    if work.exists():
        shutil.rmtree(work)
    extra = work / "extra"
    extra.mkdir(parents=True)
    (extra / "UNMARKED.STM").write_bytes(b"Nowhere  G2V \r\n 3       B 867A98 C\r\n")
    os.mkfifo(extra / "PIPE.STM")
    site = work / "site"
    run = subprocess.run([geoscribe, "--site", *directories, str(extra), "-o", str(site),
                          "--seed", "2025", "--all"],
                         capture_output=True, timeout=300, check=False)
    # The pipe cannot be read: the site is made all the same, with status 2.
    if run.returncode != 2 or not (site / "index.html").exists():
        raise RuntimeError(f"geoscribe --site: exit {run.returncode}: "
                           f"{run.stderr.decode(errors='replace')[-2000:]}")
    return site


def parse(site):
    try:
        import html5lib
    except ImportError:
        print("SKIPPED: python3-html5lib is not installed (scripts/install-deps.sh installs it)")
        return SKIPPED
    failures = 0
    pages = sorted(site.rglob("*.html"))
    for page in pages:
        parser = html5lib.HTMLParser(strict=True)
        try:
            document = parser.parse(page.read_bytes())
        except html5lib.html5parser.ParseError as error:
            print(f"FAILED: {page}: {error}")
            failures += 1
            continue
        if parser.documentEncoding != "utf-8" or document.find(".//{*}svg") is None:
            print(f"FAILED: {page}: encoding {parser.documentEncoding}, or no picture")
            failures += 1
    index = (site / "index.html").read_text(encoding="utf-8")
    for left_out in ("UNMARKED.STM", "PIPE.STM"):
        if left_out not in index:
            print(f"FAILED: the index does not list {left_out}")
            failures += 1
    print(f"parsed {len(pages)} pages")
    return 1 if failures else 0


def render(site):
    from browser_render_check import blank_reason
    chromium = find_chromium()
    if chromium is None:
        print(NO_CHROMIUM)
        return SKIPPED
    index = site / "index.html"
    screenshot = site.parent / "index.png"
    screenshot.unlink(missing_ok=True)
    failures = []
    dom = browser(chromium, index, "--dump-dom").stdout.decode("utf-8", errors="replace")
    links = re.findall(r'href="([^"]+\.html)"', index.read_text(encoding="utf-8"))
    worlds = dom[dom.find('class="grid worlds"'):]
    rows = worlds[:worlds.find("</table>")].count("<tr>") - 1  # less the heading row
    if rows != len(links) or not links:
        failures.append(f"the DOM has {rows} rows for {len(links)} linked pages")
    for link in links:
        if not (site / link).exists():
            failures.append(f"the link {link} leads to no page")
    browser(chromium, index, f"--window-size={WINDOW[0]},{WINDOW[1]}",
            f"--screenshot={screenshot}")
    if not screenshot.exists():
        failures.append("no screenshot was written")
    else:
        reason = blank_reason(screenshot.read_bytes())
        if reason:
            failures.append(f"the screenshot is blank: {reason}")
    for failure in failures:
        print("FAILED:", failure)
    print(f"rendered {index} to {screenshot}")
    return 1 if failures else 0


def main():
    mode, geoscribe, work = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    site = make_site(geoscribe, work, sys.argv[4:])
    return parse(site) if mode == "parse" else render(site)


if __name__ == "__main__":
    sys.exit(main())
