#!/usr/bin/env python3
"""Stand-in art for the match's objects: a picture per object configuration (creatures, traps, shots,
collectibles), its round and square badges (the location markers' pictures), and the configurations'
picture fields set to them, and the chest's skeleton.

    tools/art/object_art.py            (level_art.py runs it too)

Deterministic, like make_art.py.
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import palette  # noqa: E402
from pngdraw import Canvas, hex_colour, mix, paste, read_png, scaled, shade  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "resources")
CONFIGS = os.path.join(RESOURCES, "ObjectConfigs")
OUT = os.path.join(RESOURCES, "Art", "Objects")
REL = "Art/Objects"
SIZE = 128
OUTLINE = hex_colour("#1B1F2A")
WHITE = (255, 255, 255, 255)


def col(name, alpha=255):
    return hex_colour(palette.COLOURS[name], alpha)


def bubble():
    cv = Canvas(SIZE, SIZE)
    cv.circle(64, 64, 62, hex_colour("#7FE3FF", 70))
    cv.ring(64, 64, 60, 5, hex_colour("#BFF3FF", 230))
    cv.circle(44, 42, 12, (255, 255, 255, 150))
    return cv


def crawler():
    cv = Canvas(SIZE, 96)
    for k in range(3):  # legs
        x = 30 + k * 34
        cv.line(x, 64, x - 12, 92, 6, OUTLINE)
    cv.circle(64, 50, 42, OUTLINE)
    cv.circle(64, 50, 38, hex_colour("#3C4150"))
    cv.circle(50, 36, 10, hex_colour("#5E6578"))
    cv.circle(82, 48, 9, col("negative"))
    cv.circle(82, 48, 4, hex_colour("#FFD0D0"))
    cv.line(64, 10, 72, 0, 4, col("accent"))  # the fuse
    return cv


def fireball():
    cv = Canvas(SIZE, SIZE)
    cv.polygon([(6, 64), (70, 22), (110, 64), (70, 106)], hex_colour("#FF7A1A", 200))
    cv.circle(76, 64, 40, hex_colour("#FF5A1A"))
    cv.circle(80, 64, 26, hex_colour("#FFB23A"))
    cv.circle(84, 62, 12, hex_colour("#FFF1B0"))
    return cv


def grenade():
    cv = Canvas(SIZE, SIZE)
    cv.circle(64, 70, 50, OUTLINE)
    cv.circle(64, 70, 46, hex_colour("#4E7A3A"))
    for y in (50, 70, 90):
        cv.rounded_rect(24, y - 2, 80, 4, 2, hex_colour("#3A5C2B"))
    cv.rounded_rect(50, 8, 28, 22, 5, hex_colour("#8A8F99"))
    cv.ring(88, 18, 10, 4, hex_colour("#C9CED8"))
    return cv


def boss():
    cv = Canvas(SIZE, SIZE)
    cv.rounded_rect(8, 24, 112, 96, 24, OUTLINE)
    cv.rounded_rect(14, 30, 100, 84, 20, col("rarity-epic"))
    cv.circle(64, 70, 24, col("close"))
    cv.circle(64, 70, 10, col("accent"))
    for x in (26, 102):
        cv.polygon([(x - 12, 30), (x, 2), (x + 12, 30)], OUTLINE)
    return cv


def mana_well():
    cv = Canvas(SIZE, SIZE)
    cv.rounded_rect(14, 84, 100, 40, 12, hex_colour("#4A5266"))
    cv.rounded_rect(20, 84, 88, 14, 6, hex_colour("#6B7489"))
    mana = hex_colour(palette.COLOURS["button"])
    cv.polygon([(64, 6), (96, 50), (64, 92), (32, 50)], shade(mana, 1.5))
    cv.polygon([(64, 6), (96, 50), (64, 92)], shade(mana, 1.1))
    cv.polygon([(64, 22), (80, 50), (64, 74), (48, 50)], (255, 255, 255, 120))
    return cv


def meteor():
    cv = Canvas(SIZE, SIZE)
    cv.polygon([(0, 10), (80, 40), (40, 84)], hex_colour("#FF8A2A", 170))
    cv.circle(78, 76, 44, OUTLINE)
    cv.circle(78, 76, 40, hex_colour("#6E5A4C"))
    for x, y, r in ((64, 66, 9), (92, 90, 7), (90, 60, 5)):
        cv.circle(x, y, r, hex_colour("#4E3F35"))
    return cv


def spikes():
    cv = Canvas(SIZE * 2, 40)
    cv.rounded_rect(0, 28, SIZE * 2, 12, 3, hex_colour("#4A5266"))
    for k in range(8):
        x = k * 32
        cv.polygon([(x + 2, 30), (x + 16, 0), (x + 30, 30)], hex_colour("#C9CED8"))
        cv.polygon([(x + 16, 0), (x + 30, 30), (x + 16, 30)], hex_colour("#8A8F99"))
    return cv


def stasis_field():
    cv = Canvas(SIZE, SIZE)
    cv.circle(64, 64, 62, hex_colour("#A458F0", 60))
    for r in (58, 40, 22):
        cv.ring(64, 64, r, 3, hex_colour("#D9B8FF", 200))
    return cv


def turret():
    cv = Canvas(SIZE, 160)
    cv.rounded_rect(20, 110, 88, 50, 10, OUTLINE)
    cv.rounded_rect(24, 114, 80, 42, 8, hex_colour("#5E6B80"))
    cv.rounded_rect(56, 40, 64, 22, 8, OUTLINE)  # barrel
    cv.rounded_rect(60, 44, 58, 14, 6, hex_colour("#8A8F99"))
    cv.circle(60, 74, 40, OUTLINE)
    cv.circle(60, 74, 36, hex_colour("#7E8797"))
    cv.circle(60, 74, 14, col("negative"))
    return cv


def turret_shot():
    cv = Canvas(64, 64)
    cv.circle(32, 32, 30, hex_colour("#FFE27A", 120))
    cv.circle(32, 32, 18, hex_colour("#FFE27A"))
    cv.circle(32, 32, 8, WHITE)
    return cv


PICTURES = {"Bubble": bubble, "Crawler": crawler, "FireballShot": fireball, "GrenadeShot": grenade,
            "GrumwaldBoss": boss, "ManaWell": mana_well, "Meteor": meteor, "Spikes": spikes,
            "StasisField": stasis_field, "Turret": turret, "TurretShot": turret_shot}
HEROES = {"IvyPlayer": "Ivy", "MaxPlayer": "Max", "ZedPlayer": "Zed"}
BADGE = 96


def fitted(picture, box):
    """The picture scaled to fit a box x box square, centred on a clear canvas."""
    k = min(box / picture.width, box / picture.height)
    w, h = max(1, int(picture.width * k)), max(1, int(picture.height * k))
    out = Canvas(box, box)
    paste(out, scaled(picture, w, h), (box - w) // 2, (box - h) // 2)
    return out


def round_badge(picture, ring):
    cv = Canvas(BADGE, BADGE)
    cv.circle(BADGE / 2, BADGE / 2, BADGE / 2 - 1, ring)
    cv.circle(BADGE / 2, BADGE / 2, BADGE / 2 - 6, col("panel"))
    paste(cv, fitted(picture, BADGE - 24), 12, 12)
    return cv


def box_badge(picture, ring):
    cv = Canvas(BADGE, BADGE)
    cv.rounded_rect(1, 1, BADGE - 2, BADGE - 2, 14, ring)
    cv.rounded_rect(6, 6, BADGE - 12, BADGE - 12, 10, col("panel"))
    paste(cv, fitted(picture, BADGE - 24), 12, 12)
    return cv


# --- The chest: a skeleton of a base, a lid on a hinge and a lock, one skin per kind of chest ----------------

CHEST_SKINS = {"free": "#3FA35B", "participant": "#3D8BFF", "tutorial": "#2FB5AE", "wood": "#9C6A3C",
               "silver": "#9AA5B1", "gold": "#F0B030", "epic": "#A458F0"}
CHEST_IMAGES = os.path.join(RESOURCES, "Art", "Chests")
BASE_W, BASE_H, LID_W, LID_H = 390, 220, 410, 140


def chest_base(tint):
    band = shade(tint, 0.6)
    cv = Canvas(BASE_W, BASE_H)
    cv.rounded_rect(0, 0, BASE_W, BASE_H, 18, OUTLINE)
    cv.rounded_rect(6, 6, BASE_W - 12, BASE_H - 12, 14, tint)
    for y in (40, 92):
        cv.rounded_rect(6, y, BASE_W - 12, 8, 3, shade(tint, 0.8))
    for x in (28, BASE_W - 58):
        cv.rounded_rect(x, 6, 30, BASE_H - 12, 4, band)
    cv.rounded_rect(6, 6, BASE_W - 12, 10, 5, shade(tint, 1.3))
    return cv


def chest_lid(tint):
    band = shade(tint, 0.6)
    cv = Canvas(LID_W, LID_H)
    cv.rounded_rect(0, 0, LID_W, LID_H, 40, OUTLINE)
    cv.rounded_rect(6, 6, LID_W - 12, LID_H - 12, 34, shade(tint, 1.12))
    for x in (36, LID_W - 66):
        cv.rounded_rect(x, 6, 30, LID_H - 12, 4, band)
    cv.rounded_rect(30, 14, LID_W - 60, 10, 5, shade(tint, 1.45))
    return cv


def chest_lock():
    cv = Canvas(56, 64)
    cv.rounded_rect(0, 0, 56, 64, 10, OUTLINE)
    cv.rounded_rect(5, 5, 46, 54, 8, col("soft-currency"))
    cv.circle(28, 26, 8, OUTLINE)
    cv.rounded_rect(25, 28, 6, 18, 2, OUTLINE)
    return cv


def chest_skeleton():
    os.makedirs(CHEST_IMAGES, exist_ok=True)
    chest_lock().write(os.path.join(CHEST_IMAGES, "lock.png"))
    skins = []
    for skin, tint in CHEST_SKINS.items():
        chest_base(hex_colour(tint)).write(os.path.join(CHEST_IMAGES, "base_" + skin + ".png"))
        chest_lid(hex_colour(tint)).write(os.path.join(CHEST_IMAGES, "lid_" + skin + ".png"))
        attachments = [
            {"slot": "base", "name": "base", "attachment": "base_" + skin, "width": BASE_W, "height": BASE_H},
            {"slot": "lid", "name": "lid", "attachment": "lid_" + skin, "x": LID_W / 2 - 10, "y": 26,
             "width": LID_W, "height": LID_H},
            {"slot": "lock", "name": "lock", "attachment": "lock", "y": 50, "width": 56, "height": 64}]
        skins.append({"name": skin, "attachments": attachments})
    # The setup pose is the wooden chest.
    skins.insert(0, {"name": "default", "attachments": skins[[k for k in CHEST_SKINS].index("wood")]["attachments"]})
    bob = [{"time": 0, "y": 0}, {"time": 0.6, "y": 6}, {"time": 1.2, "y": 0}]
    doc = {
        "name": "Chest",
        "images": "Art/Chests",
        "bones": [{"name": "root"}, {"name": "base", "parent": "root", "y": 190},
                  # The lid turns about its hinge at the back left of the base's top.
                  {"name": "lid", "parent": "base", "x": -BASE_W / 2 + 8, "y": BASE_H / 2 + 10}],
        "slots": [{"name": "base", "bone": "base", "attachment": "base"},
                  {"name": "lid", "bone": "lid", "attachment": "lid"},
                  {"name": "lock", "bone": "base", "attachment": "lock"}],
        "skins": skins,
        "animations": [
            {"name": "Idle", "duration": 1.2, "bones": [{"bone": "base", "translate": bob}]},
            {"name": "Open", "duration": 0.5, "bones": [
                {"bone": "lid", "rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": -6},
                                           {"time": 0.5, "angle": 55}]},
                {"bone": "base", "translate": [{"time": 0, "y": 0}, {"time": 0.2, "y": -10},
                                               {"time": 0.5, "y": 0}]}]},
            {"name": "Idle_grounded", "duration": 1, "bones": [
                {"bone": "lid", "rotate": [{"time": 0, "angle": 55}, {"time": 1, "angle": 55}]}]},
        ],
    }
    write_json(os.path.join(RESOURCES, "Skeletons", "Chest.json"), doc)
    with open(os.path.join(RESOURCES, "Skeletons", "ChestData.json"), "w") as f:
        f.write('{"$type": "rt.SkeletonDataAsset", "skeletonJSON": "Skeletons/Chest"}\n')


def write_json(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


def main():
    chest_skeleton()
    os.makedirs(OUT, exist_ok=True)
    for name in sorted(os.listdir(CONFIGS)):
        if not name.endswith(".json"):
            continue
        config = name[:-5]
        path = os.path.join(CONFIGS, name)
        with open(path) as f:
            doc = json.load(f)
        if config in HEROES or config not in PICTURES:
            continue  # the heroes' configurations ship in bundles, which carry no pictures
        picture = PICTURES[config]()
        ring = col("negative") if doc.get("$type") in ("NpcConfig", "ComponentConfig") else col("panel-outline")
        picture.write(os.path.join(OUT, config + ".png"))
        doc["_objectSprite"] = REL + "/" + config
        if not doc.get("_hasNoSprite"):
            doc["_spriteFitsInCollider"] = True
            doc["_spriteKeepsAspectRatio"] = True
        round_badge(picture, ring).write(os.path.join(OUT, config + "_Round.png"))
        box_badge(picture, ring).write(os.path.join(OUT, config + "_Box.png"))
        doc["m_circleSprite"] = REL + "/" + config + "_Round"
        doc["m_rectangleSprite"] = REL + "/" + config + "_Box"
        write_json(path, doc)


if __name__ == "__main__":
    main()
