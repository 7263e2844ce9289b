#!/usr/bin/env python3
"""The world's web page on paper: headless Chromium prints the page of each sample world on A4
and on Letter, on at most four pages, with no page that holds only the footer and no table split
across two pages.

Usage: print_pages_check.py GEOSCRIBE WORK_DIR STAR_SYSTEM_FILE...

Headless Chromium has no paper-size switch, so each print is of a test copy of the page with
"@page { size: A4 }" or "{ size: letter }" added. The footer is alone on a page when hiding it
saves one. For the tables, a further copy marks the first and the last row of each with a tiny
text, and pdftotext (Debian's poppler-utils) says on which page each mark stands; without
pdftotext that part is left out, and the script says so. Exits 77 (skipped) with a message when
no Chromium is installed. The PDFs stay in WORK_DIR to look at.
"""
import pathlib
import re
import shutil
import subprocess
import sys

from chromium_runs import (NO_CHROMIUM, SKIPPED, browser, find_chromium, pdf_page_count,
                           run_geoscribe, system_name, with_style)

PAPER_SIZES = ("A4", "letter")
MOST_PAGES = 4

HIDDEN_FOOTER = "footer { display: none; }\n"
# Marks at the first and the last row of every table, too small to move anything.
TABLE_MARKS = """
body { counter-reset: table-number; }
table { counter-increment: table-number; }
table > tbody > tr:first-child > :first-child::before {
  content: "TABLE" counter(table-number) "BEGINS "; font-size: 1px; }
table > tbody > tr:last-child > :first-child::after {
  content: " TABLE" counter(table-number) "ENDS"; font-size: 1px; }
"""
MARK = re.compile(r"TABLE(\d+)(BEGINS|ENDS)")


def print_copy(chromium, page, css, pdf):
    """Prints a copy of the page with the rules added; the PDF's bytes, or None."""
    copy = pdf.with_suffix(".html")
    copy.write_bytes(with_style(page, css))
    pdf.unlink(missing_ok=True)
    browser(chromium, copy, "--no-pdf-header-footer", f"--print-to-pdf={pdf}")
    return pdf.read_bytes() if pdf.exists() else None


def split_tables(pdf, table_count):
    """The tables whose first and last rows stand on different pages, or a reason why the marks
    could not be read."""
    text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True,
                          timeout=60, check=True).stdout.decode("utf-8", errors="replace")
    pages_of = {}
    for page_number, page_text in enumerate(text.split("\f"), start=1):
        for table, end in MARK.findall(page_text):
            pages_of.setdefault(int(table), {})[end] = page_number
    if len(pages_of) != table_count:
        return [f"only {len(pages_of)} of {table_count} tables found in the printed text"]
    return [f"table {table} runs from page {pages['BEGINS']} to page {pages['ENDS']}"
            for table, pages in sorted(pages_of.items())
            if pages.get("BEGINS") != pages.get("ENDS")]


def check_paper(chromium, page, size, stem, pdftotext):
    failures = []
    paper = f"@page {{ size: {size}; }}\n"
    printed = print_copy(chromium, page, paper, stem.with_name(f"{stem.name}-{size}.pdf"))
    if printed is None:
        return ["no PDF was written"], None
    pages = pdf_page_count(printed)
    if not 1 <= pages <= MOST_PAGES:
        failures.append(f"{pages} pages, more than {MOST_PAGES}")
    without_footer = print_copy(chromium, page, paper + HIDDEN_FOOTER,
                                stem.with_name(f"{stem.name}-{size}-no-footer.pdf"))
    if without_footer is not None and pdf_page_count(without_footer) != pages:
        failures.append("the footer stands on a page of its own")
    if pdftotext:
        marked = stem.with_name(f"{stem.name}-{size}-marked.pdf")
        if print_copy(chromium, page, paper + TABLE_MARKS, marked) is None:
            failures.append("no PDF of the marked copy was written")
        else:
            failures += split_tables(marked, page.count(b"<table"))
    return failures, pages


def main():
    geoscribe, work, system_files = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    chromium = find_chromium()
    if chromium is None:
        print(NO_CHROMIUM)
        return SKIPPED
    pdftotext = shutil.which("pdftotext") is not None
    if not pdftotext:
        print("NOT CHECKED: whether a table is split across pages (no pdftotext: Debian's "
              "poppler-utils, which scripts/install-deps.sh installs when it can)")
    work.mkdir(parents=True, exist_ok=True)
    failed = 0
    for system_file in system_files:
        page = run_geoscribe(geoscribe, system_file, "--html")
        stem = work / system_name(system_file)
        for size in PAPER_SIZES:
            failures, pages = check_paper(chromium, page, size, stem, pdftotext)
            for failure in failures:
                print(f"FAILED: {system_file} on {size}: {failure}")
            if not failures:
                print(f"ok: {system_name(system_file)} on {size}: {pages} pages")
            failed += len(failures)
    print(f"printed into {work}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
