#!/usr/bin/env python3
"""Reads the screens back with a text recogniser (tesseract, Debian's tesseract-ocr): every label of a
screen's buttons and titles that `make screenshots` cut from the screen's picture (<screen>.labels.png,
listed in <screen>.labels: the rows of each cut, a tab, the label) must be read in its own cut. A label that
is a language key left untranslated ("menu_deck_found", "SETTINGS_MUSIC_VOLUME") fails as such.

    tools/art/ocr-check.py [build/screens] [--not-in ENGLISH.txt --language LANGUAGE.txt]

With --not-in and --language the screens are those of that language (build/screens/fr/), read with its own
recogniser model (French: tesseract-ocr-fra) and English for names; a label not read is listed without failing
the screen, and a word of the first
language file's texts that the second file translates and never uses itself ("Back" where French reads
"Retour") fails the screen where it is shown (<screen>.texts, every text the picture shows, one a line) or
read on its labels. Letters are compared without their accents, as the recogniser reads them.

Prints each screen's labels read and missing; exits 1 when a label is missing or a key, 2 when there is
nothing to read (no screens, or no tesseract).
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import unicodedata

KEY = re.compile(r"^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$")


def words(text):
    bare = "".join(c for c in unicodedata.normalize("NFKD", text.lower()) if not unicodedata.combining(c))
    return re.findall(r"[a-z0-9]+", bare)


def language_file(path):
    """key -> text, by the localization file's rule (key up to the first '=', the text up to a second)."""
    texts = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, sep, rest = line.rstrip("\n").rstrip("\r").partition("=")
            if sep:
                texts[key] = rest.split("=")[0].replace("\\n", " ")
    return texts


def untranslated_words(source_path, language_path):
    """The words of the source language's texts that the other language translates and never uses itself."""
    source, language = language_file(source_path), language_file(language_path)
    theirs = {w for text in language.values() for w in words(text)}
    ours = {w for key, text in source.items() if key in language and language[key] != text for w in words(text)}
    return {w for w in ours - theirs if len(w) > 2 and not w.isdigit()}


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


def read_words(sheet, language="eng"):
    """Each word tesseract reads on the sheet, with the row of its middle."""
    out = subprocess.run(["tesseract", sheet, "stdout", "-l", language, "--psm", "6", "tsv"], capture_output=True,
                         text=True)
    found = []
    for line in out.stdout.splitlines()[1:]:
        cells = line.split("\t")
        if len(cells) < 12 or not cells[11].strip():
            continue
        top, height = int(cells[7]), int(cells[9])
        found.extend((top + height / 2, w) for w in words(cells[11]))
    return found


# Names of products, the same in every language: their words are not words of a language.
NAMES = {"Google Play"}


def check(folder, foreign=None, language="eng"):
    failed, screens = False, 0
    files = sorted(f for f in os.listdir(folder) if f.endswith(".labels"))
    cuts_of = {f: listing(os.path.join(folder, f)) for f in files}
    # One recogniser per core, each on one thread.
    os.environ.setdefault("OMP_THREAD_LIMIT", "1")
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        seen_of = {f: pool.submit(read_words, os.path.join(folder, f[:-len(".labels")] + ".labels.png"), language)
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
        untranslated = []
        if foreign is not None:
            shown = []
            texts = os.path.join(folder, screen + ".texts")
            if os.path.exists(texts):
                with open(texts, encoding="utf-8") as f:
                    shown = [line.rstrip("\n") for line in f]
            named = {w for text in shown if text in NAMES for w in words(text)}
            for text in shown + [label for _, _, label in cuts]:
                if text not in NAMES:
                    untranslated += [w for w in words(text) if w in foreign and w not in untranslated]
            untranslated += [w for _, w in seen if w in foreign and w not in named and w not in untranslated]
        # On another language's screens a label the recogniser misses is listed, not failed: it mistakes
        # some letters of them (a J for a bracket, a first letter beside a tick); the words are what counts.
        failed |= bool((missing and foreign is None) or keys or untranslated)
        print(f"{screen}: {len(cuts) - len(missing) - len(keys)} of {len(cuts)} labels read back" +
              (f"; not read: {', '.join(repr(m) for m in missing)}" if missing else "") +
              (f"; language keys shown: {', '.join(keys)}" if keys else "") +
              (f"; words of the other language: {', '.join(untranslated)}" if untranslated else ""))
    return failed, screens


def main():
    args = sys.argv[1:]
    foreign, ocr = None, "eng"
    if "--not-in" in args and "--language" in args:
        source = args[args.index("--not-in") + 1]
        language = args[args.index("--language") + 1]
        foreign = untranslated_words(source, language)
        # The recogniser reads with the screens' language (French.txt: fra), and English for the names.
        ocr = {"French": "fra"}.get(os.path.splitext(os.path.basename(language))[0], "eng") + "+eng"
        for flag in ("--not-in", "--language"):
            i = args.index(flag)
            del args[i:i + 2]
    folder = args[0] if args else os.path.join("build", "screens")
    if not shutil.which("tesseract"):
        print("ocr-check: no tesseract (tools/install-deps.sh installs tesseract-ocr)")
        return 2
    if not os.path.isdir(folder):
        print(f"ocr-check: no screens in {folder} (make screenshots writes them)")
        return 2
    failed, screens = check(folder, foreign, ocr)
    if screens == 0:
        print(f"ocr-check: no screens in {folder} (make screenshots writes them)")
        return 2
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
