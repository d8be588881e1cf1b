#!/usr/bin/env python3
"""Links the stand-in art into the shipped documents' picture fields that no screen's styling sets: the
stages' and arenas' thumbnails (a picture of their level's art set, and a locked one), the chapters'
pictures, the flying resources' pictures, the locked and coming-soon pictures, and the grey material of
what cannot be used yet. Only fields left empty are set; a second run changes nothing.

    tools/art/link_art.py            (level_art.py runs it too)
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas, paste, read_png, scaled  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "resources")
SETS = "Art/Levels/Sets"
GREY = "Materials/Grayscale"
LOCK = "Art/Icons/Lock"

# Fields of components, by the component's type (the end of its "$type").
COMPONENT_FIELDS = {
    "FlyingResource": {"_softCurrencySprite": "Art/Icons/SoftCurrency", "_hardCurrencySprite": "Art/Icons/HardCurrency",
                       "_xpSprite": "Art/Icons/Experience", "_cardResTier1Sprite": "Art/Icons/Shard1",
                       "_cardResTier2Sprite": "Art/Icons/Shard2", "_cardResTier3Sprite": "Art/Icons/Shard3",
                       "_heroResTier1Sprite": "Art/Icons/Shard1", "_heroResTier2Sprite": "Art/Icons/Shard2",
                       "_heroResTier3Sprite": "Art/Icons/Shard3"},
    "StoreElement": {"_lockedSprite": LOCK, "_grayScaleMaterial": GREY},
    "SetPvE": {"m_grayScaleMaterial": GREY},
    "MainMenuManager": {"m_grayScaleMaterial": GREY},
    "HeroCardVisual": {"_grayscaleMaterial": GREY},
    "InfoPopupPanel": {"_pveLockedSprite": LOCK, "_newsComingSoonSprite": "Art/Icons/Timer"},
}


def thumbnail(code):
    """The set's background layers and a platform, 256 x 144; and its locked form (dark, grey, a lock)."""
    folder = os.path.join(RESOURCES, SETS, code, "Textures")
    w, h = 256, 144
    cv = Canvas(w, h)
    back = read_png(os.path.join(folder, code + "_BackgroundBack.png"))
    paste(cv, scaled(back, w, int(back.height * w / back.width)), 0, -30)
    middle = read_png(os.path.join(folder, code + "_BackgroundMiddle.png"))
    paste(cv, scaled(middle, w, int(middle.height * w / middle.width)), 0, h - 30 - int(middle.height * w / middle.width))
    front = read_png(os.path.join(folder, code + "_BackgroundFront.png"))
    fh = int(front.height * w / front.width)
    paste(cv, scaled(front, w, fh), 0, h - 22 - fh // 2)
    ground = read_png(os.path.join(folder, code + "_Platform16.png"))
    paste(cv, scaled(ground, w, 24), 0, h - 24)
    locked = Canvas(w, h)
    for i, p in enumerate(cv.px):
        grey = int((p[0] * 0.3 + p[1] * 0.59 + p[2] * 0.11) * 0.45)
        locked.px[i] = [grey, grey, grey, p[3]]
    lock = read_png(os.path.join(RESOURCES, LOCK + ".png"))
    paste(locked, scaled(lock, 64, 64), (w - 64) // 2, (h - 64) // 2)
    return cv, locked


def load(path):
    with open(path) as f:
        text = f.read()
    doc = json.loads(text)
    for indent in (1, 2, None):
        if json.dumps(doc, indent=indent, ensure_ascii=False) + "\n" == text:
            return doc, indent
    return doc, False  # a formatting of its own: not rewritten


def save(path, doc, indent):
    with open(path, "w") as f:
        f.write(json.dumps(doc, indent=indent, ensure_ascii=False) + "\n")


def set_missing(target, fields):
    changed = False
    for field, value in fields.items():
        if not target.get(field):
            target[field] = value
            changed = True
    return changed


def walk(node, visit):
    changed = False
    if isinstance(node, dict):
        changed |= visit(node)
        for value in node.values():
            changed |= walk(value, visit)
    elif isinstance(node, list):
        for value in node:
            changed |= walk(value, visit)
    return changed


def layout_code(level_json):
    path = os.path.join(RESOURCES, level_json + ".json")
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return json.load(f).get("m_levelArtCodeName")


def main():
    written = {}
    for code in sorted(os.listdir(os.path.join(RESOURCES, SETS))):
        picture, locked = thumbnail(code)
        picture.write(os.path.join(RESOURCES, SETS, code, "Thumbnail.png"))
        locked.write(os.path.join(RESOURCES, SETS, code, "ThumbnailLocked.png"))
        written[code] = True
    skipped = []
    for folder, _, files in os.walk(RESOURCES):
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            path = os.path.join(folder, name)
            try:
                doc, indent = load(path)
            except ValueError:
                continue

            def visit(node):
                kind = node.get("$type", "")
                if kind == "LevelInfo":
                    code = layout_code(node.get("m_levelJson", ""))
                    if code in written:
                        return set_missing(node, {"m_missionThumbnail": "%s/%s/Thumbnail" % (SETS, code),
                                                  "m_missionLockedThumbnail": "%s/%s/ThumbnailLocked" % (SETS, code)})
                    return False
                if kind == "ChapterInfo" and isinstance(node.get("m_chapterId"), int):
                    n = max(1, node["m_chapterId"])  # the tutorial's chapter (0) leads into the first
                    if not os.path.exists(os.path.join(RESOURCES, "Art", "Maps", "Chapter%d.png" % n)):
                        return False
                    return set_missing(node, {"m_backgroundImage": "Art/Maps/Chapter%d" % n,
                                              "m_worldImage": "Art/Maps/World%d" % n,
                                              "m_lockImage": "Art/Maps/WorldLocked"})
                short = kind.rsplit(".", 1)[-1]
                if short in COMPONENT_FIELDS and short == kind.rsplit(".", 1)[-1] and not kind.endswith("PooledStoreElement"):
                    return set_missing(node, COMPONENT_FIELDS[short])
                return False

            if walk(doc, visit):
                if indent is False:
                    skipped.append(os.path.relpath(path, RESOURCES))
                else:
                    save(path, doc, indent)
    for path in skipped:
        insert_fields(os.path.join(RESOURCES, path))


def insert_fields(path):
    """A document with a formatting of its own: the missing fields go in as lines after their component's
    "$type" line, indented as it is."""
    with open(path) as f:
        lines = f.read().split("\n")
    doc = json.loads("\n".join(lines))
    missing = []  # per component of a kind we set, in document order: the fields it lacks

    def visit(node):
        short = node.get("$type", "").rsplit(".", 1)[-1]
        if short in COMPONENT_FIELDS and not node.get("$type", "").endswith("PooledStoreElement"):
            missing.append((short, {k: v for k, v in COMPONENT_FIELDS[short].items() if not node.get(k)}))
        return False
    walk(doc, visit)
    out, k = [], 0
    for line in lines:
        out.append(line)
        stripped = line.strip()
        if k < len(missing) and stripped.startswith('"$type": "') and stripped.rstrip(",").strip('"').endswith(missing[k][0]) \
                and stripped.endswith(","):
            indent = line[:len(line) - len(line.lstrip())]
            for field, value in missing[k][1].items():
                out.append('%s"%s": "%s",' % (indent, field, value))
            k += 1
    with open(path, "w") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
