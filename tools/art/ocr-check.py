#!/usr/bin/env python3
"""Reads the screens back with a text recogniser (tesseract, Debian's tesseract-ocr): every label of a
screen's buttons and titles that `make screenshots` cut from the screen's picture (<screen>.labels.png,
listed in <screen>.labels: the rows of each cut, a tab, the label) must be read in its own cut. A label that
is a language key left untranslated ("menu_deck_found", "SETTINGS_MUSIC_VOLUME") fails as such.

    tools/art/ocr-check.py [build/screens]

Prints each screen's labels read and missing; exits 1 when a label is missing or a key, 2 when there is
nothing to read (no screens, or no tesseract).
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

KEY = re.compile(r"^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$")


def words(text):
    return re.findall(r"[a-z0-9]+", text.lower())


def listing(path):
    """(top, bottom, label) for each cut."""
    cuts = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            rows, sep, label = line.rstrip("\n").partition("\t")
            if sep and words(label):
                top, bottom = (int(v) for v in rows.split())
                cuts.append((top, bottom, label.strip()))
    return cuts


def read_words(sheet):
    """Each word tesseract reads on the sheet, with the row of its middle."""
    out = subprocess.run(["tesseract", sheet, "stdout", "--psm", "6", "tsv"], capture_output=True, text=True)
    found = []
    for line in out.stdout.splitlines()[1:]:
        cells = line.split("\t")
        if len(cells) < 12 or not cells[11].strip():
            continue
        top, height = int(cells[7]), int(cells[9])
        found.extend((top + height / 2, w) for w in words(cells[11]))
    return found


def check(folder):
    failed, screens = False, 0
    files = sorted(f for f in os.listdir(folder) if f.endswith(".labels"))
    cuts_of = {f: listing(os.path.join(folder, f)) for f in files}
    # One recogniser per core, each on one thread.
    os.environ.setdefault("OMP_THREAD_LIMIT", "1")
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        seen_of = {f: pool.submit(read_words, os.path.join(folder, f[:-len(".labels")] + ".labels.png"))
                   for f in files if cuts_of[f]}
    for file in files:
        screens += 1
        screen = file[:-len(".labels")]
        cuts = cuts_of[file]
        seen = seen_of[file].result() if cuts else []
        missing, keys = [], []
        for top, bottom, label in cuts:
            if KEY.match(label):
                keys.append(label)
                continue
            here = {w for middle, w in seen if top <= middle <= bottom}
            if not all(w in here for w in words(label)):
                missing.append(label)
        failed |= bool(missing or keys)
        print(f"{screen}: {len(cuts) - len(missing) - len(keys)} of {len(cuts)} labels read back" +
              (f"; not read: {', '.join(repr(m) for m in missing)}" if missing else "") +
              (f"; language keys shown: {', '.join(keys)}" if keys else ""))
    return failed, screens


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "screens")
    if not shutil.which("tesseract"):
        print("ocr-check: no tesseract (tools/install-deps.sh installs tesseract-ocr)")
        return 2
    if not os.path.isdir(folder):
        print(f"ocr-check: no screens in {folder} (make screenshots writes them)")
        return 2
    failed, screens = check(folder)
    if screens == 0:
        print(f"ocr-check: no screens in {folder} (make screenshots writes them)")
        return 2
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
