#!/usr/bin/env python3
"""Links the stand-in art into the shipped documents' picture fields that no screen's styling sets: the
chapters' pictures, the flying resources' pictures, the locked and coming-soon pictures, and the grey
material of what cannot be used yet. Only fields left empty are set; a second run changes nothing.

The level infos and object configurations that ship in content bundles are left alone where a picture
would be needed: a bundle carries documents only, so a picture it names would not resolve from it.

    tools/art/link_art.py            (level_art.py runs it too)
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "resources")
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


def main():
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
