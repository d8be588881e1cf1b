#!/usr/bin/env python3
"""Reads the screens back with a text recogniser (tesseract, Debian's tesseract-ocr): every label of a
screen's buttons and titles that `make screenshots` listed beside its picture (<screen>.labels) must be
found on the picture.

    tools/art/ocr-check.py [build/screens]

Prints each screen's labels found and missing; exits 1 when a label is missing.
"""
import os
import re
import subprocess
import sys


def words(text):
    return [w for w in re.findall(r"[a-z0-9]+", text.lower()) if w]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "screens")
    missing_any = False
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".labels"):
            continue
        screen = file[:-len(".labels")]
        picture = os.path.join(folder, screen + ".png")
        with open(os.path.join(folder, file), encoding="utf-8") as f:
            labels = sorted({line.strip() for line in f if words(line)})
        seen = set()
        # Sparse text finds labels scattered over a screen; the default mode reads blocks of text.
        for mode in ("11", "3"):
            out = subprocess.run(["tesseract", picture, "stdout", "--psm", mode], capture_output=True, text=True)
            seen |= set(words(out.stdout))
        found = [l for l in labels if all(w in seen for w in words(l))]
        missing = [l for l in labels if l not in found]
        missing_any |= bool(missing)
        print(f"{screen}: {len(found)} of {len(labels)} labels read back" +
              (f"; missing: {', '.join(repr(m) for m in missing)}" if missing else ""))
    return 1 if missing_any else 0


if __name__ == "__main__":
    sys.exit(main())
