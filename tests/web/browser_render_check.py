#!/usr/bin/env python3
"""The world's web page in a real browser: headless Chromium renders the page of a sample world
to a PNG screenshot and to PDF, and dumps the DOM it built.

Usage: browser_render_check.py GEOSCRIBE STAR_SYSTEM_FILE WORK_DIR

Checks that the DOM holds the world's name and profile code (as --json tells them for the same
seed), that the screenshot is not blank and that the PDF has pages. Exits 77 (skipped) with a
message when no Chromium is installed.
"""
import json
import pathlib
import struct
import sys
import zlib

from chromium_runs import (NO_CHROMIUM, SKIPPED, browser, find_chromium, pdf_page_count,
                           run_geoscribe)

WINDOW = (1000, 1400)


def png_pixels(data):
    """Width, height and the rows of an 8-bit RGB or RGBA PNG, as bytes per row."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    position, idat = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"unexpected PNG form: depth {depth}, colour {colour}")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                corner = previous[x - channels] if x >= channels else 0
                estimate = left + up - corner
                nearest = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                              (abs(estimate - corner), 2, corner))[2]
                line[x] = (line[x] + nearest) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def blank_reason(png):
    """Why the screenshot looks blank, or None when it shows something."""
    width, height, channels, rows = png_pixels(png)
    counts = {}
    for row in rows[::4]:
        for x in range(0, width * channels, channels * 2):
            pixel = row[x:x + 3]
            counts[pixel] = counts.get(pixel, 0) + 1
    total = sum(counts.values())
    commonest = max(counts.values())
    if len(counts) < 20:
        return f"only {len(counts)} colours"
    if total - commonest < total // 20:
        return "almost every pixel has one colour"
    return None


def main():
    geoscribe, system_file, work = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    chromium = find_chromium()
    if chromium is None:
        print(NO_CHROMIUM)
        return SKIPPED
    work.mkdir(parents=True, exist_ok=True)
    world = json.loads(run_geoscribe(geoscribe, system_file, "--json"))["world"]
    page = work / "sheet.html"
    page.write_bytes(run_geoscribe(geoscribe, system_file, "--html"))
    screenshot, pdf = work / "sheet.png", work / "sheet.pdf"
    for stale in (screenshot, pdf):
        stale.unlink(missing_ok=True)

    failures = []
    dom = browser(chromium, page, "--dump-dom")
    text = dom.stdout.decode("utf-8", errors="replace")
    for what in ("world_name", "profile_code"):
        if world[what] not in text:
            failures.append(f"the DOM lacks the {what} {world[what]!r}")
    browser(chromium, page, f"--window-size={WINDOW[0]},{WINDOW[1]}", f"--screenshot={screenshot}")
    browser(chromium, page, "--no-pdf-header-footer", f"--print-to-pdf={pdf}")

    if not screenshot.exists():
        failures.append("no screenshot was written")
    else:
        reason = blank_reason(screenshot.read_bytes())
        if reason:
            failures.append(f"the screenshot is blank: {reason}")
    if not pdf.exists():
        failures.append("no PDF was written")
    else:
        document = pdf.read_bytes()
        pages = pdf_page_count(document)
        if not document.startswith(b"%PDF-") or pages < 2:
            failures.append(f"the PDF is no printed sheet ({pages} pages)")
        else:
            print(f"ok: {pages} printed pages")

    for failure in failures:
        print("FAILED:", failure)
    print(f"rendered {system_file} into {work}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
