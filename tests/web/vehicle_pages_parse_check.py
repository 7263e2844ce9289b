#!/usr/bin/env python3
"""The vehicle pages parse as HTML5 without a single parse error: the card of every sample
design, and the fleet's index and cards of the sample directory.

Usage: vehicle_pages_parse_check.py MOTPOST DESIGN_DIR WORK_DIR

Each page is handed to html5lib's strict parser, which stops at the first parse error. Exits 77
(skipped) when html5lib is missing.
"""
import pathlib
import shutil
import subprocess
import sys

SKIPPED = 77

try:
    import html5lib
except ImportError:
    print("SKIPPED: python3-html5lib is not installed (scripts/install-deps.sh installs it)")
    sys.exit(SKIPPED)


def parse_failure(page, needs_picture=True):
    """Why the page is no strict HTML5 page in UTF-8 (with a picture), or None."""
    parser = html5lib.HTMLParser(strict=True)
    try:
        # Bytes, so that the parser reads the page's own <meta charset>.
        document = parser.parse(page)
    except html5lib.html5parser.ParseError as error:
        return str(error)
    if parser.documentEncoding != "utf-8":
        return f"encoding {parser.documentEncoding}"
    if needs_picture and document.find(".//{*}svg") is None:
        return "no picture"
    return None


def main():
    motpost, designs, work = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    failures = 0
    pages = []
    for design in sorted(designs.glob("*.MTD")):
        run = subprocess.run([motpost, "--html", str(design)], capture_output=True, timeout=60,
                             check=False)
        if run.returncode != 0:
            print(f"FAILED: {design}: exit {run.returncode}: {run.stderr.decode(errors='replace')}")
            failures += 1
            continue
        pages.append((f"card of {design.name}", run.stdout))
    shutil.rmtree(work, ignore_errors=True)
    run = subprocess.run([motpost, "--fleet", str(designs), "-o", str(work)], capture_output=True,
                         timeout=300, check=False)
    if run.returncode != 0:
        print(f"FAILED: --fleet: exit {run.returncode}: {run.stderr.decode(errors='replace')}")
        failures += 1
    for page in sorted(work.glob("*.html")):
        pages.append((f"fleet page {page.name}", page.read_bytes()))
    if len(pages) < 2:
        print("FAILED: no pages")
        return 1
    for name, page in pages:
        failure = parse_failure(page)
        if failure:
            print(f"FAILED: {name}: {failure}")
            failures += 1
        else:
            print(f"ok: {name}: {len(page)} bytes")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
