#!/usr/bin/env python3
"""The vehicle pages in a real browser: headless Chromium renders a design's card and the fleet's
index to a PNG screenshot and to PDF, and dumps the DOM it built; every card of the directory is
printed.

Usage: vehicle_pages_render_check.py MOTPOST DESIGN_DIR DESIGN WORK_DIR

Checks that each DOM holds the design's name and its cost (as --json tells them), that each
screenshot is not blank, that every card prints on one or two pages on A4 and on Letter and the
index on at least one. Exits 77 (skipped) with a message when no Chromium is installed.
"""
import json
import re
import pathlib
import shutil
import subprocess
import sys

from browser_render_check import blank_reason
from chromium_runs import NO_CHROMIUM, SKIPPED, browser, find_chromium, pdf_page_count, with_style

WINDOW = (1000, 1400)
PAPER_SIZES = ("A4", "letter")


def rendered(chromium, page, stem, failures, wanted):
    dom = browser(chromium, page, "--dump-dom").stdout.decode("utf-8", errors="replace")
    for what, pattern in wanted:
        if not re.search(pattern, dom):
            failures.append(f"{page.name}: the DOM lacks the {what} {pattern!r}")
    screenshot = stem.with_suffix(".png")
    screenshot.unlink(missing_ok=True)
    browser(chromium, page, f"--window-size={WINDOW[0]},{WINDOW[1]}", f"--screenshot={screenshot}")
    if not screenshot.exists():
        failures.append(f"{page.name}: no screenshot was written")
    else:
        reason = blank_reason(screenshot.read_bytes())
        if reason:
            failures.append(f"{page.name}: the screenshot is blank: {reason}")


def printed_pages(chromium, page, size, stem):
    copy = stem.with_name(f"{stem.name}-{size}.html")
    copy.write_bytes(with_style(page.read_bytes(), f"@page {{ size: {size}; }}\n"))
    pdf = stem.with_name(f"{stem.name}-{size}.pdf")
    pdf.unlink(missing_ok=True)
    browser(chromium, copy, "--no-pdf-header-footer", f"--print-to-pdf={pdf}")
    if not pdf.exists():
        return 0
    document = pdf.read_bytes()
    return pdf_page_count(document) if document.startswith(b"%PDF-") else 0


def main():
    motpost, designs, design = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    work = pathlib.Path(sys.argv[4])
    chromium = find_chromium()
    if chromium is None:
        print(NO_CHROMIUM)
        return SKIPPED
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    record = json.loads(subprocess.run([motpost, "--json", str(design)], capture_output=True,
                                       timeout=60, check=True).stdout)
    name = record.get("design", record)["name"].strip()
    cost = subprocess.run([motpost, "--profile", str(design)], capture_output=True, timeout=60,
                          check=True).stdout.decode().splitlines()[0]
    # The identification line ends in the cost in its unit: "KCr  346.9".
    unit, figure = cost.split()[-2:]
    card = work / "card.html"
    card.write_bytes(subprocess.run([motpost, "--html", str(design)], capture_output=True,
                                    timeout=60, check=True).stdout)
    fleet = work / "fleet"
    subprocess.run([motpost, "--fleet", str(designs), "-o", str(fleet)], capture_output=True,
                   timeout=300, check=True)

    failures = []
    # The cost's figure with its unit before it, as the card's badge and the index's cell show it.
    wanted = [("name", re.escape(name)), ("cost", re.escape(unit) + r"\s+" + re.escape(figure))]
    rendered(chromium, card, work / "card", failures, wanted)
    rendered(chromium, fleet / "index.html", work / "index", failures, wanted)
    # Every card of the fleet on paper.
    for each_card in sorted(fleet.glob("*.html")):
        if each_card.name == "index.html" or "-" in each_card.stem:
            continue
        for size in PAPER_SIZES:
            pages = printed_pages(chromium, each_card, size, work / each_card.stem)
            if not 1 <= pages <= 2:
                failures.append(f"{each_card.name} prints on {pages} {size} pages, not one or two")
            else:
                print(f"ok: {each_card.name} on {size}: {pages} pages")
    for size in PAPER_SIZES:
        pages = printed_pages(chromium, fleet / "index.html", size, work / "index")
        if pages < 1:
            failures.append(f"the index printed no {size} page")
        else:
            print(f"ok: the index on {size}: {pages} pages")
    for failure in failures:
        print("FAILED:", failure)
    print(f"rendered {design} and its fleet into {work}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
