#!/usr/bin/env python3
"""The Markdown pages read back by python3-markdown with their tables intact.

Usage: markdown_check.py GEOSCRIBE WORK_DIR STAR_SYSTEM_FILE STAR_SYSTEM_DIR...

The file's marked world is written as Markdown, and the directories are made into a Markdown
site of every world line. The world's page and the site's index are each converted to HTML by
python3-markdown with its tables extension: every pipe table of the Markdown must come out as a
table of as many rows and cells, and no pipe may be left in the text outside the tables (the
sign of a table that did not read as one). The index's links must lead to its pages. Exits 77
(skipped) when python3-markdown is missing.
"""
import html.parser
import pathlib
import re
import shutil
import subprocess
import sys

SKIPPED = 77

try:
    import markdown
except ImportError:
    print("SKIPPED: python3-markdown is not installed (scripts/install-deps.sh installs it)")
    sys.exit(SKIPPED)


class Tables(html.parser.HTMLParser):
    """The tables of an HTML text, each as the number of cells in each row, and the text
    outside them."""

    def __init__(self):
        super().__init__()
        self.tables = []
        self.outside = []
        self.depth = 0

    def handle_starttag(self, tag, attrs):
        if tag == "table":
            self.depth += 1
            self.tables.append([])
        elif tag == "tr" and self.depth:
            self.tables[-1].append(0)
        elif tag in ("td", "th") and self.depth:
            self.tables[-1][-1] += 1

    def handle_endtag(self, tag):
        if tag == "table":
            self.depth -= 1

    def handle_data(self, data):
        if not self.depth:
            self.outside.append(data)


def pipe_tables(text):
    """The pipe tables of the Markdown, each as the number of cells in each row."""
    tables, current = [], None
    for line in text.split("\n"):
        if line.startswith("|"):
            if current is None:
                current = []
                tables.append(current)
            if re.fullmatch(r"\|( --- \|)+", line):
                continue
            cells = re.sub(r"\\.", "x", line)  # an escaped pipe is no border
            current.append(cells.count("|") - 1)
        else:
            current = None
    return tables


def check(name, text):
    failures = []
    parser = Tables()
    parser.feed(markdown.markdown(text, extensions=["tables"]))
    expected = pipe_tables(text)
    if not expected:
        failures.append(f"{name}: no table in the Markdown")
    if parser.tables != expected:
        failures.append(f"{name}: the tables read back as {parser.tables}, written as {expected}")
    leftover = [piece for piece in parser.outside if "|" in piece]
    if leftover:
        failures.append(f"{name}: pipes outside the tables: {leftover[:3]}")
    print(f"{name}: {len(parser.tables)} tables, {sum(map(len, parser.tables))} rows")
    return failures


def run(command):
    done = subprocess.run(command, capture_output=True, timeout=300, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{command}: exit {done.returncode}: "
                           f"{done.stderr.decode(errors='replace')[-2000:]}")
    return done.stdout.decode("utf-8")


def main():
    geoscribe, work, sample, directories = (sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3],
                                            sys.argv[4:])
    if work.exists():
        shutil.rmtree(work)
    site = work / "site"
    failures = check("world page", run([geoscribe, "--sheet", sample, "--seed", "2025",
                                        "--markdown"]))
    run([geoscribe, "--site", *directories, "-o", str(site), "--seed", "2025", "--all",
         "--markdown"])
    index = (site / "index.md").read_text(encoding="utf-8")
    failures += check("site index", index)
    links = re.findall(r"\]\(([^)]+\.md)\)", index)
    if not links:
        failures.append("the index links to no page")
    for link in links:
        if not (site / link).exists():
            failures.append(f"the link {link} leads to no page")
    for page in sorted(site.rglob("*.md")):
        if page.name != "index.md":
            failures += check(str(page.relative_to(site)), page.read_text(encoding="utf-8"))
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
