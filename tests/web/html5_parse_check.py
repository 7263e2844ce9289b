#!/usr/bin/env python3
"""The world's web page parses as HTML5 without a single parse error.

Usage: html5_parse_check.py GEOSCRIBE STAR_SYSTEM_FILE...

Each file's marked world is generated with a few seeds and its page handed to html5lib's strict
parser, which stops at the first parse error. Exits 77 (skipped) when html5lib is missing.
"""
import subprocess
import sys

SKIPPED = 77
SEEDS = ("2025", "3", "77")

try:
    import html5lib
except ImportError:
    print("SKIPPED: python3-html5lib is not installed (scripts/install-deps.sh installs it)")
    sys.exit(SKIPPED)


def page_of(geoscribe, system_file, seed):
    run = subprocess.run([geoscribe, "--sheet", system_file, "--seed", seed, "--html"],
                         capture_output=True, timeout=60, check=False)
    if run.returncode != 0:
        raise RuntimeError(f"{system_file} seed {seed}: exit {run.returncode}: "
                           f"{run.stderr.decode(errors='replace')}")
    return run.stdout


def main():
    geoscribe, files = sys.argv[1], sys.argv[2:]
    failures = 0
    for system_file in files:
        for seed in SEEDS:
            page = page_of(geoscribe, system_file, seed)
            parser = html5lib.HTMLParser(strict=True)
            try:
                # Bytes, so that the parser reads the page's own <meta charset>.
                document = parser.parse(page)
            except html5lib.html5parser.ParseError as error:
                print(f"FAILED: {system_file} seed {seed}: {error}")
                failures += 1
                continue
            if parser.documentEncoding != "utf-8" or document.find(".//{*}svg") is None:
                print(f"FAILED: {system_file} seed {seed}: encoding {parser.documentEncoding}, "
                      "or no picture")
                failures += 1
                continue
            print(f"ok: {system_file} seed {seed}: {len(page)} bytes")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
