"""What the browser checks of the world's web page share: finding Chromium, running geoscribe for
a page, running headless Chromium on a file, and test copies of a page with a style added.
"""
import os
import pathlib
import shutil
import subprocess
import tempfile

SKIPPED = 77
SEED = "2025"
BROWSER_TIMEOUT = 90  # seconds for one browser run
NO_CHROMIUM = ("SKIPPED: no Chromium to render the page in (Debian's chromium package; "
               "scripts/install-deps.sh installs it when it can)")


def find_chromium():
    for name in ("chromium", "chromium-browser"):
        found = shutil.which(name)
        if found:
            return found
    return None


def run_geoscribe(geoscribe, system_file, *options, seed=SEED):
    run = subprocess.run([geoscribe, "--sheet", str(system_file), "--seed", seed, *options],
                         capture_output=True, timeout=60, check=True)
    return run.stdout


def browser(chromium, page, *options):
    """Runs headless Chromium on the page file with a profile of its own, nothing fetched or
    updated on the side; returns the finished process."""
    with tempfile.TemporaryDirectory() as profile:
        command = [chromium, "--headless", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--disable-dev-shm-usage", "--disable-extensions",
                   "--hide-scrollbars", f"--user-data-dir={profile}", *options,
                   pathlib.Path(page).resolve().as_uri()]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")  # the sandbox refuses to run as root
        return subprocess.run(command, capture_output=True, timeout=BROWSER_TIMEOUT, check=False)


def with_style(page, css):
    """The page (UTF-8 bytes) with rules added at the end of its style sheet."""
    marker = b"</style>"
    if marker not in page:
        raise ValueError("the page has no style sheet")
    return page.replace(marker, css.encode("utf-8") + marker, 1)


def pdf_page_count(document):
    return document.count(b"/Type /Page") - document.count(b"/Type /Pages")


def system_name(system_file):
    return pathlib.Path(system_file).stem
