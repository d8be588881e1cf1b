#!/usr/bin/env python3
"""The level-art sets: one set per environment (platforms by width with their glows, platform supports,
walls, water, props and the three background layers), written as pictures, sprite documents and one
`LevelArtSprites` document per set; and the shipped level layouts dressed with art records naming them.

    tools/art/level_sets.py            (level_art.py runs it too)

Sprites are 32 pixels per level cell. Platform sprites have their pivot on their left edge, half a cell up,
as the platform glows expect (a record at the platform's left edge and its bottom + 0.5); supports hang from
their top-left corner; walls, water, props and backgrounds are centred. Deterministic, like make_art.py.
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas, hex_colour, mix, shade  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "resources")
SETS = os.path.join(RESOURCES, "Art", "Levels", "Sets")
CELL = 32
BG_PPU = 10
WIDTHS = (2, 4, 6, 10, 16)
WIDTH_FIELD = {2: "Small2", 4: "Medium4", 6: "Wide6", 10: "ExtraWide10", 16: "ExtraExtraWide16"}
SUPPORT_FIELD = {**WIDTH_FIELD, 12: "Full12"}
WHITE = (255, 255, 255, 255)

# Sorting orders: the background layers, then water, supports, props and platforms; walls stay in front.
ORDER = {"back": -800, "middle": -790, "water": -785, "front": -780, "support": -700, "prop": -690,
         "platform": -600, "wall": -500}

# One look per environment, by the code names the levels use.
ENVIRONMENTS = [
    {"code": "KEP_EXT", "name": "Green hills", "top": "#6DBE45", "body": "#7A5A3A", "rock": "#5C4330",
     "sky": ("#3B6FA8", "#F0B77A"), "far": "#5B6E94", "near": "#3F7A4A", "water": "#3A9AD9",
     "wall": "#9C8F7E", "glow": "#FFE27A", "sun": "#FFF1C2", "prop": "tree", "skyline": "peaks"},
    {"code": "TAV_EXT", "name": "Dark side", "top": "#9B7BE0", "body": "#3E3552", "rock": "#2C2540",
     "sky": ("#120E24", "#4A2F6E"), "far": "#3A2D5C", "near": "#2A2344", "water": "#5B47B8",
     "wall": "#56507A", "glow": "#B9F3FF", "sun": "#D9D2FF", "prop": "crystal", "skyline": "spires"},
    {"code": "CITY_INT", "name": "City hall", "top": "#C9D2DE", "body": "#5E6B80", "rock": "#434D5E",
     "sky": ("#1B2236", "#3D4A66"), "far": "#2C3650", "near": "#222A40", "water": "#2E8FD0",
     "wall": "#7E8797", "glow": "#7CF0FF", "sun": "#FFE9A8", "prop": "lamp", "skyline": "towers"},
    {"code": "VENUS_EXT", "name": "Amber dunes", "top": "#F2C46B", "body": "#B5653A", "rock": "#8A4A2A",
     "sky": ("#C8553D", "#F6D28B"), "far": "#C77A4E", "near": "#A95B36", "water": "#3FB7B0",
     "wall": "#C08A5A", "glow": "#FFFFFF", "sun": "#FFF4D6", "prop": "rock", "skyline": "dunes"},
]


def c(text, alpha=255):
    return hex_colour(text, alpha)


def rand(seed):
    """A small deterministic generator (the pictures must not change between runs)."""
    state = [seed & 0x7FFFFFFF or 1]

    def next_value():
        state[0] = (state[0] * 1103515245 + 12345) & 0x7FFFFFFF
        return state[0] / 0x7FFFFFFF
    return next_value


# --- Pictures ------------------------------------------------------------------------------------------------

def platform(env, width):
    w, h = width * CELL, CELL
    top, body, rock = c(env["top"]), c(env["body"]), c(env["rock"])
    cv = Canvas(w, h)
    cv.rounded_rect(0, 2, w, h - 2, 6, shade(body, 0.6))
    cv.rounded_rect(1, 3, w - 2, h - 5, 5, body)
    r = rand(width * 7919 + len(env["code"]))
    for _ in range(width * 2):
        cv.circle(4 + r() * (w - 8), 14 + r() * (h - 20), 1.5 + r() * 2, rock)
    cv.rounded_rect(0, 0, w, 10, 4, shade(top, 0.7))
    cv.rounded_rect(0, 0, w, 8, 4, top)
    cv.rounded_rect(3, 1, w - 6, 2, 1, shade(top, 1.35))
    return cv


def platform_glow(width):
    """White (the glow material tints it): a rim around the platform's shape."""
    w, h = width * CELL, CELL
    cv = Canvas(w, h)
    # A rim that fades inwards, brightest along the platform's top where heroes stand.
    for inset, alpha in ((0, 150), (2, 90), (4, 40)):
        for x, y, rw, rh in ((inset, inset, w - 2 * inset, 2), (inset, h - inset - 2, w - 2 * inset, 2),
                             (inset, inset, 2, h - 2 * inset), (w - inset - 2, inset, 2, h - 2 * inset)):
            cv.rounded_rect(x, y, rw, rh, 1, (255, 255, 255, alpha))
    cv.rounded_rect(2, 0, w - 4, 3, 1.5, (255, 255, 255, 230))
    return cv


def middle(env):
    cv = Canvas(CELL, CELL, c(env["body"]))
    cv.rounded_rect(0, 0, CELL, 8, 0, c(env["top"]))
    cv.circle(10, 18, 2.5, c(env["rock"]))
    cv.circle(24, 25, 2, c(env["rock"]))
    return cv


def middle_glow():
    cv = Canvas(CELL, CELL)
    cv.rounded_rect(0, 0, CELL, 3, 0, (255, 255, 255, 200))
    cv.rounded_rect(0, CELL - 3, CELL, 3, 0, (255, 255, 255, 200))
    return cv


def support(env, width, tall):
    """Hangs under a platform: a tapering rock (short) or a block of ground (tall, under the floor)."""
    w = width * CELL
    h = CELL * (8 if tall else 2)
    body, rock = shade(c(env["body"]), 0.8), c(env["rock"])
    cv = Canvas(w, h)
    if tall:
        cv.vertical_gradient(shade(body, 0.95), shade(body, 0.45))
        r = rand(width * 31 + 5)
        for _ in range(width * 3):
            cv.circle(r() * w, 8 + r() * (h - 12), 2 + r() * 3, shade(rock, 0.8))
    else:
        cv.polygon([(2, 0), (w - 2, 0), (w * 0.62, h - 4), (w * 0.5, h), (w * 0.38, h - 4)], shade(body, 0.7))
        cv.polygon([(6, 0), (w - 6, 0), (w * 0.6, h - 10), (w * 0.5, h - 6), (w * 0.4, h - 10)], body)
        for k in range(1, max(2, width)):
            x = k * w / max(2, width)
            cv.line(x, 2, w * 0.5 + (x - w * 0.5) * 0.3, h * 0.7, 1.5, shade(rock, 0.9))
    return cv


def wall(env):
    base = c(env["wall"])
    cv = Canvas(CELL, CELL * 2, shade(base, 0.5))
    row = CELL // 4
    for r in range(8):
        shift = 0 if r % 2 == 0 else CELL // 4
        for k in range(-1, 3):
            x = k * (CELL // 2) + shift
            cv.rounded_rect(x + 1, r * row + 1, CELL // 2 - 2, row - 2, 1.5,
                            shade(base, 1.0 + 0.08 * ((r + k) % 3 - 1)))
    cv.rounded_rect(0, 0, CELL, 4, 1, shade(base, 1.3))
    return cv


def water(env):
    w, h = 16 * CELL, 2 * CELL
    base = c(env["water"])
    cv = Canvas(w, h)
    cv.vertical_gradient(shade(base, 1.15), shade(base, 0.55))
    for y in (6, 18, 30, 44, 56):
        amp = 1.5 + y / 30
        for x in range(w):
            wave = y + amp * math.sin((x * 2.0 + y * 7) * 2 * math.pi / 96)
            cv.blend(x, int(wave), (255, 255, 255, 90 - y))
    cv.rounded_rect(0, 0, w, 3, 0, shade(base, 1.5))
    return cv


def prop(env, kind):
    if kind == "tree":
        cv = Canvas(64, 96)
        cv.rounded_rect(28, 50, 8, 46, 3, c("#5A3B22"))
        for cx, cy, r in ((32, 30, 22), (18, 46, 14), (46, 46, 14)):
            cv.circle(cx, cy, r, shade(c(env["near"]), 1.15))
        cv.circle(26, 24, 8, shade(c(env["near"]), 1.45))
    elif kind == "crystal":
        cv = Canvas(64, 96)
        for x0, top, wd, k in ((8, 30, 18, 1.0), (22, 4, 22, 1.25), (40, 40, 16, 0.9)):
            cv.polygon([(x0, 96), (x0 + wd / 2, top), (x0 + wd, 96)], shade(c(env["top"]), k))
            cv.polygon([(x0 + wd / 2, top), (x0 + wd, 96), (x0 + wd / 2, 96)], shade(c(env["top"]), k * 0.75))
    elif kind == "lamp":
        cv = Canvas(64, 96)
        cv.rounded_rect(29, 20, 6, 76, 2, c("#3A4150"))
        cv.rounded_rect(18, 86, 28, 10, 3, c("#3A4150"))
        cv.circle(32, 16, 14, c(env["sun"], 90))
        cv.circle(32, 16, 8, c(env["sun"]))
    else:  # rock
        cv = Canvas(64, 96)
        cv.polygon([(4, 96), (14, 62), (34, 50), (54, 66), (62, 96)], shade(c(env["rock"]), 1.2))
        cv.polygon([(34, 50), (54, 66), (62, 96), (40, 96)], c(env["rock"]))
    return cv


def back_layer(env):
    w, h = 64 * BG_PPU, 36 * BG_PPU
    top, bottom = env["sky"]
    cv = Canvas(w, h)
    cv.vertical_gradient(c(top), c(bottom))
    r = rand(len(env["code"]) * 101)
    for _ in range(60):
        x, y = r() * w, r() * h * 0.45
        cv.circle(x, y, 0.6 + r() * 0.9, c("#FFFFFF", int(80 + 120 * r())))
    cv.circle(w * 0.72, h * 0.4, 26, c(env["sun"], 70))
    cv.circle(w * 0.72, h * 0.4, 18, c(env["sun"]))
    return cv


def middle_layer(env):
    w, h = 64 * BG_PPU, 12 * BG_PPU
    cv = Canvas(w, h)
    far = c(env["far"])
    kind = env["skyline"]
    r = rand(len(env["code"]) * 211 + 3)
    if kind == "towers":
        x = 0
        while x < w:
            bw, bh = 24 + int(r() * 40), 60 + int(r() * 130)
            cv.rounded_rect(x, h - bh, bw, bh, 2, shade(far, 0.9 + 0.2 * r()))
            for wy in range(h - bh + 8, h - 6, 12):
                for wx in range(x + 5, x + bw - 6, 9):
                    if r() < 0.45:
                        cv.rounded_rect(wx, wy, 4, 6, 1, c(env["sun"], 170))
            x += bw + int(r() * 10)
    elif kind == "dunes":
        for k, (top, col) in enumerate(((0.35, far), (0.6, shade(far, 1.12)))):
            pts = [(0, h)]
            for x in range(0, w + 16, 16):
                pts.append((x, h * top + 18 * math.sin(x / 70.0 + k * 2) + 10 * math.sin(x / 23.0 + k)))
            pts.append((w, h))
            cv.polygon(pts, col)
    else:  # peaks or spires
        for layer, col in ((0, shade(far, 1.1)), (1, far)):
            x = -40 + layer * 35
            while x < w:
                pw = 90 + r() * 110
                top = h * (0.05 + 0.3 * r() + 0.25 * layer)
                if kind == "peaks":
                    pts = [(x, h), (x + pw * 0.3, top + (h - top) * 0.3), (x + pw / 2, top),
                           (x + pw * 0.72, top + (h - top) * 0.35), (x + pw, h)]
                else:
                    pts = [(x + pw * 0.3, h), (x + pw * 0.45, top + 10), (x + pw / 2, top),
                           (x + pw * 0.55, top + 10), (x + pw * 0.7, h)]
                cv.polygon(pts, col)
                if kind == "peaks" and layer == 0:
                    cap = (h - top) * 0.18
                    cv.polygon([(x + pw / 2 - cap * 0.75, top + cap), (x + pw / 2, top),
                                (x + pw / 2 + cap * 0.85, top + cap)], shade(col, 1.6))
                x += pw * 0.7
    return cv


def front_layer(env):
    w, h = 64 * BG_PPU, 8 * BG_PPU
    cv = Canvas(w, h)
    near = c(env["near"])
    pts = [(0, h)]
    for x in range(0, w + 8, 8):
        pts.append((x, h * 0.35 + 9 * math.sin(x / 41.0) + 6 * math.sin(x / 13.0 + 1)))
    pts.append((w, h))
    cv.polygon(pts, near)
    return cv


def area_corner():
    """White: the mark drawn at each corner of a zone (the same picture at all four, so symmetric)."""
    cv = Canvas(CELL, CELL)
    mid = CELL / 2
    cv.polygon([(mid, 2), (CELL - 2, mid), (mid, CELL - 2), (2, mid)], (255, 255, 255, 230))
    cv.polygon([(mid, 9), (CELL - 9, mid), (mid, CELL - 9), (9, mid)], (255, 255, 255, 120))
    return cv


def area_pattern():
    """White diagonal stripes, the zones' additive overlay."""
    size = 64
    cv = Canvas(size, size)
    for k in range(-size, size, 16):
        cv.line(k, size, k + size, 0, 4, (255, 255, 255, 120))
    return cv


def zone_fill():
    """White, see-through, with faint diagonal stripes: a zone's filled centre (3 x 3 units, tinted)."""
    size = 48
    cv = Canvas(size, size, (255, 255, 255, 56))
    for k in range(-size, size, 16):
        cv.line(k, size, k + size, 0, 4, (255, 255, 255, 70))
    return cv


def zone_border():
    """White, opaque: a border line's piece, stretched along its side."""
    return Canvas(4, 4, (255, 255, 255, 255))


def zone_pulse():
    """White: the light running along a border, brightest at its head."""
    w, h = 48, 12
    cv = Canvas(w, h)
    for x in range(w):
        glow = (x + 1) / w
        for y in range(h):
            edge = 1 - abs(y - (h - 1) / 2) / (h / 2)
            cv.blend(x, y, (255, 255, 255, round(255 * glow * glow * max(edge, 0))))
    return cv


def colour(text, alpha=1.0):
    v = c(text)
    return {"r": round(v[0] / 255, 4), "g": round(v[1] / 255, 4), "b": round(v[2] / 255, 4), "a": alpha}


# How each kind of area looks: heroes kept out (the negative colour), cards kept out (purple), damage traps
# (the accent).
AREAS = {"m_noHeroAreaSettings": "#E0505A", "m_noCardAreaSettings": "#A07CF5", "m_damageTrapZoneSettings": "#F2B233"}
AREA_CORNER = "Art/Levels/AreaCorner"
AREA_PATTERN = "Art/Levels/AreaPattern"
# The zone rectangle's parts: (name, picture, pixels per unit). The fill is 3 units wide (the centre is
# scaled by a third of the zone), the border piece 0.05 (its lines by twenty times the side).
ZONE_PARTS = [("ZoneFill", zone_fill, 16), ("ZoneBorder", zone_border, 80), ("ZonePulse", zone_pulse, 80)]


def write_area_art():
    folder = os.path.join(RESOURCES, "Art", "Levels")
    area_pattern().write(os.path.join(folder, "AreaPattern.png"))
    corner = area_corner()
    os.makedirs(os.path.join(folder, "Textures"), exist_ok=True)
    corner.write(os.path.join(folder, "Textures", "AreaCorner.png"))
    write_json(os.path.join(folder, "AreaCorner.json"), {
        "$type": "rt.Sprite", "m_Texture": "Art/Levels/Textures/AreaCorner",
        "m_Rect": {"x": 0, "y": 0, "width": CELL, "height": CELL}, "m_Pivot": {"x": 0.5, "y": 0.5},
        "m_PixelsPerUnit": CELL * 2})
    for name, draw, per_unit in ZONE_PARTS:
        picture = draw()
        picture.write(os.path.join(folder, "Textures", name + ".png"))
        write_json(os.path.join(folder, name + ".json"), {
            "$type": "rt.Sprite", "m_Texture": "Art/Levels/Textures/" + name,
            "m_Rect": {"x": 0, "y": 0, "width": picture.width, "height": picture.height},
            "m_Pivot": {"x": 0.5, "y": 0.5}, "m_PixelsPerUnit": per_unit})


# --- Documents -----------------------------------------------------------------------------------------------

def write_json(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


class SetWriter:
    def __init__(self, env):
        self.env = env
        self.code = env["code"]
        self.folder = os.path.join(SETS, self.code)
        self.rel = "Art/Levels/Sets/" + self.code

    def sprite(self, name, canvas, ppu, pivot):
        """Writes the picture and its sprite document; returns the sprite's resource path."""
        os.makedirs(os.path.join(self.folder, "Textures"), exist_ok=True)
        canvas.write(os.path.join(self.folder, "Textures", name + ".png"))
        write_json(os.path.join(self.folder, name + ".json"), {
            "$type": "rt.Sprite",
            "m_Texture": self.rel + "/Textures/" + name,
            "m_Rect": {"x": 0, "y": 0, "width": canvas.width, "height": canvas.height},
            "m_Pivot": {"x": pivot[0], "y": pivot[1]},
            "m_PixelsPerUnit": ppu,
        })
        return self.rel + "/" + name

    def write(self):
        env, code = self.env, self.code
        doc = {"$type": "LevelArtSprites", "m_levelName": env["name"], "m_codeName": code,
               "m_platformTile": "Art/Levels/Tiles/Platform", "m_blockingTile": "Art/Levels/Tiles/BlockingTile"}
        glow = c(env["glow"])
        doc["m_platformGlowColor"] = {"r": round(glow[0] / 255, 4), "g": round(glow[1] / 255, 4),
                                      "b": round(glow[2] / 255, 4), "a": 1}
        doc["m_platformGlowCantPlayColor"] = {"r": 0.9, "g": 0.2, "b": 0.2, "a": 1}
        left = (0, 0.5)
        for width in WIDTHS:
            name = "%s_Platform%d" % (code, width)
            doc["m_platformSprites" + WIDTH_FIELD[width]] = [self.sprite(name, platform(env, width), CELL, left)]
            doc["m_platformSpritesGlow" + WIDTH_FIELD[width]] = [
                self.sprite(name + "_Glow", platform_glow(width), CELL, left)]
        doc["m_platformSpritesMiddle"] = [self.sprite(code + "_PlatformMiddle", middle(env), CELL, left)]
        doc["m_platformSpritesMiddleGlow"] = [self.sprite(code + "_PlatformMiddle_Glow", middle_glow(), CELL, left)]
        for width, field in sorted(SUPPORT_FIELD.items()):
            short = self.sprite("%s_SupportShort%d" % (code, width), support(env, width, False), CELL, (0, 1))
            tall = self.sprite("%s_SupportTall%d" % (code, width), support(env, width, True), CELL, (0, 1))
            doc["m_platformSupportSprites" + field] = {"m_medium": [], "m_short": [short], "m_tall": [tall]}
        doc["m_propsSprites"] = [self.sprite(code + "_Water", water(env), CELL, (0.5, 0.5)),
                                 self.sprite(code + "_Prop", prop(env, env["prop"]), CELL, (0.5, 0))]
        doc["m_wallsSprites"] = [self.sprite(code + "_Wall", wall(env), CELL, (0.5, 0.5))]
        doc["m_backgrounds"] = [{
            "m_frontLayer": self.sprite(code + "_BackgroundFront", front_layer(env), BG_PPU, (0.5, 0.5)),
            "m_middleLayer": self.sprite(code + "_BackgroundMiddle", middle_layer(env), BG_PPU, (0.5, 0.5)),
            "m_backLayer": self.sprite(code + "_BackgroundBack", back_layer(env), BG_PPU, (0.5, 0.5)),
        }]
        for field, tint in sorted(AREAS.items()):
            doc[field] = {"m_areaAdditiveTexture": AREA_PATTERN, "m_areaCornerSprite": AREA_CORNER,
                          "m_colorizeShaderColor": colour(tint), "m_multiplyShaderColor": colour("#FFFFFF"),
                          "m_borderInnerColor": colour(tint, 0.9), "m_borderOuterColor": colour(tint, 0.3)}
        write_json(os.path.join(self.folder, "LevelArt_" + code + ".json"), doc)
        return self.rel + "/LevelArt_" + code


def write_sets():
    """Writes every set; returns (inventory names, resource paths) in the asset manager's order."""
    names, paths = [], []
    for env in ENVIRONMENTS:
        path = SetWriter(env).write()
        names.append("LevelArt_" + env["code"])
        paths.append(path)
    return names, paths


# --- Layouts -------------------------------------------------------------------------------------------------

LAYOUTS = ["LevelDesign/Chapter1/Stage01Layout.json", "LevelDesign/Chapter2/Stage30Layout.json",
           "LevelDesign/Pvp/Arena01Layout.json", "Tutorials/FirstTime/TutorialLevelLayout.json"]


def sprite_width(width):
    """The set's platform width that draws a platform of `width` cells (scaled to it)."""
    for w in WIDTHS:
        if width <= w:
            return w
    return WIDTHS[-1]


def dress(layout):
    code = layout.get("m_levelArtCodeName") or ENVIRONMENTS[0]["code"]
    if code not in [e["code"] for e in ENVIRONMENTS]:
        code = ENVIRONMENTS[0]["code"]
    zones = layout["m_listZones"]
    x0 = min(z["m_zonePosition"]["x"] for z in zones)
    x1 = max(z["m_zonePosition"]["x"] + z["m_zoneSize"]["x"] for z in zones)
    y0 = min(z["m_zonePosition"]["y"] for z in zones)
    y1 = max(z["m_zonePosition"]["y"] + z["m_zoneSize"]["y"] for z in zones)
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    platforms, supports, walls, props = [], [], [], []
    ids = iter(range(1, 10000))
    ground = min((p["m_posY"] for z in zones for p in z["m_listPlatforms"]), default=y0)
    for z in zones:
        for p in z["m_listPlatforms"]:
            kind = p.get("m_type", {}).get("_key", "").rsplit("/", 1)[-1]
            x, y, w, h = p["m_posX"], p["m_posY"], p["m_width"], p["m_height"]
            if kind in ("PlatformTile", "Platform_NoPathFinding"):
                sw = sprite_width(w)
                platforms.append({"m_id": next(ids), "m_centerX": x + w / 2.0, "m_centerY": y + h / 2.0,
                                  "m_posX": x, "m_posY": y + 0.5, "m_width": round(w / float(sw), 4),
                                  "m_height": h, "m_layerName": "Environment",
                                  "m_layerSortingOrder": ORDER["platform"],
                                  "m_spriteName": "%s_Platform%d" % (code, sw), "m_sectionNumber": 0,
                                  "m_materialName": ""})
                if y == ground + 1:
                    continue  # stands on the floor
                support_width = 12 if w > 16 else sw
                kind_name = "Tall" if y == ground else "Short"
                supports.append({"m_id": next(ids), "m_centerX": x + w / 2.0, "m_centerY": y - 1.0,
                                 "m_posX": x, "m_posY": y + 0.25,
                                 "m_width": round(w / float(support_width), 4), "m_height": 1,
                                 "m_spriteName": "%s_Support%s%d" % (code, kind_name, support_width),
                                 "m_layerName": "Environment", "m_layerSortingOrder": ORDER["support"],
                                 "m_sectionNumber": 0, "m_materialName": ""})
            elif kind and not kind.startswith("BlockingTile") and "Door" not in p.get("m_tilename", ""):
                walls.append({"m_id": next(ids), "m_centerX": x + w / 2.0, "m_centerY": y + h / 2.0,
                              "m_posX": x + w / 2.0, "m_posY": y + h / 2.0, "m_width": w, "m_height": h / 2.0,
                              "m_spriteName": code + "_Wall", "m_wallsPathFromResources": "",
                              "m_layerName": "Environment", "m_layerSortingOrder": ORDER["wall"],
                              "m_sectionNumber": 0, "m_materialName": ""})
    # A lake between the near hills and the mountains, over the level's whole width and beyond.
    span = (x1 - x0) + 40
    props.append({"m_id": next(ids), "m_centerX": cx, "m_centerY": ground + 1 + 3.2, "m_posX": cx,
                  "m_posY": ground + 1 + 3.2, "m_width": round(span / 16.0, 4), "m_height": 1,
                  "m_spriteName": code + "_Water", "m_propsPathFromResources": "",
                  "m_layerName": "Environment", "m_layerSortingOrder": ORDER["water"], "m_sectionNumber": 0,
                  "m_materialName": ""})
    # A few props on the floor, between the platforms' ends.
    for k, fx in enumerate((0.12, 0.47, 0.86)):
        px = round(x0 + (x1 - x0) * fx, 2)
        props.append({"m_id": next(ids), "m_centerX": px, "m_centerY": ground + 1.5, "m_posX": px,
                      "m_posY": ground + 1 - 0.05, "m_width": 1, "m_height": 1,
                      "m_spriteName": code + "_Prop", "m_propsPathFromResources": "",
                      "m_layerName": "Environment", "m_layerSortingOrder": ORDER["prop"] + k,
                      "m_sectionNumber": 0, "m_materialName": ""})
    backgrounds = []
    for layer, y, order in (("Back", cy, ORDER["back"]), ("Middle", ground + 1 + 5, ORDER["middle"]),
                            ("Front", ground + 1 + 1.3, ORDER["front"])):
        backgrounds.append({"m_id": next(ids), "m_centerX": cx, "m_centerY": y, "m_posX": cx, "m_posY": y,
                            "m_width": 1, "m_height": 1, "m_layerName": "Environment",
                            "m_backgroundPathFromResources": "", "m_spriteName": "%s_Background%s" % (code, layer),
                            "m_layerSortingOrder": order, "m_materialName": ""})
    layout["m_listPlatformsArt"] = platforms
    layout["m_listPlatformsSupport"] = supports
    layout["m_listProps"] = props
    layout["m_listWalls"] = walls
    layout["m_listBackgrounds"] = backgrounds
    layout["m_containsLevelArt"] = True
    return layout


def dress_layouts():
    for rel in LAYOUTS:
        path = os.path.join(RESOURCES, rel)
        with open(path) as f:
            layout = json.load(f)
        write_json(path, dress(layout))


# --- The game scene and the asset catalogue ---------------------------------------------------------------

SCENE = os.path.join(RESOURCES, "Scenes", "Game.json")
CATALOGUE = os.path.join(RESOURCES, "Services", "ResourcesAssetManager.json")
CONTAINERS = [("m_platformSpritesGameObject", "m_platformsSpritesSections", "Platform sprites"),
              ("m_platformsSupportGameObject", "m_platformsSupportSections", "Platform supports"),
              ("m_propsGameObject", "m_propsSections", "Props"),
              ("m_backgroundGameObject", "m_backgroundSections", "Backgrounds"),
              ("m_FXGameObject", "m_FXSections", "Effects"),
              ("m_wallsGameObject", "m_wallsSections", "Walls"),
              ("m_wallPlatformsGameObject", "m_wallPlatformsSections", "Wall platforms")]
# Ids of the objects this script adds to the scene (above the scene's own).
FIRST_ID = 7700
BAKE_ID = 7760
# What the bake camera clears to: opaque, so that the tiles hide what lies behind them (each shipped level's
# own background reaches past every place its camera frames).
BAKE_CLEAR = {"r": 0, "g": 0, "b": 0, "a": 1}


def find_object(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
        found = find_object(o.get("children", []), name)
        if found:
            return found
    return None


def link_scene(inventory):
    """The level view's art containers (one section each) and the art set names."""
    with open(SCENE) as f:
        scene = json.load(f)
    view_root = find_object(scene["roots"], "LevelView")
    view = next(comp for comp in view_root["components"] if comp["$type"] == "LevelViewManager")
    children = [ch for ch in view_root.get("children", []) if ch.get("name") not in
                [n for _, _, n in CONTAINERS] + ["Background rendering"]]
    next_id = FIRST_ID
    for container_field, sections_field, name in CONTAINERS:
        container_id, section_id = next_id, next_id + 1
        next_id += 2
        children.append({"name": name, "$id": container_id, "components": [{"$type": "rt.Transform"}],
                         "children": [{"name": name + " 0", "$id": section_id,
                                       "components": [{"$type": "rt.Transform"}]}]})
        view[container_field] = {"$ref": container_id}
        view[sections_field] = [{"$ref": section_id}]
    view_root["children"] = children
    view["m_levelArtInventory"] = inventory
    view["m_zoneCenterSprite"] = "Art/Levels/ZoneFill"
    view["m_zoneBorderSprite"] = "Art/Levels/ZoneBorder"
    view["m_zonePulseSprite"] = "Art/Levels/ZonePulse"
    # The background bake: the level's static art photographed once into a grid of tiles that cover every
    # shipped level and the camera's view around it (centres -11 to 55 across, -11 to 33 up; 22 units
    # a tile at size 11 on a 1,024-pixel target), so a moving camera draws a few opaque tiles instead of
    # every layer magnified from its texture. Without a drawing backend the art stays as it is.
    children.append({
        "name": "Background rendering",
        "components": [
            {"$type": "rt.Transform"},
            {"$type": "BGRendering", "$id": BAKE_ID, "backgroundCamera": {"$ref": BAKE_ID + 1},
             "m_renderTexture": "Art/Levels/BackgroundBake", "_2dPrefab": {"$ref": BAKE_ID + 2},
             "m_bottomLeftCorner": {"x": -11, "y": -11}, "m_topRightCorner": {"x": 45, "y": 34},
             "m_bGParent": {"$ref": BAKE_ID + 3}}],
        "children": [
            {"name": "Background camera", "components": [
                {"$type": "rt.Transform"},
                {"$type": "rt.Camera", "$id": BAKE_ID + 1, "m_Enabled": False, "orthographic": True,
                 "orthographic size": 11, "m_CullingMask": 1 << 8, "m_ClearFlags": 2,
                 "m_BackGroundColor": BAKE_CLEAR}]},
            {"name": "Background tile", "active": False, "components": [
                {"$type": "rt.Transform"},
                {"$type": "rt.SpriteRenderer", "$id": BAKE_ID + 2, "m_SortingLayerName": "Environment",
                 "m_SortingOrder": -1000}]},
            {"name": "Background tiles", "components": [{"$type": "rt.Transform", "$id": BAKE_ID + 3}]}]})
    view["_bgRendering"] = {"$ref": BAKE_ID}
    write_json(os.path.join(RESOURCES, "Art", "Levels", "BackgroundBake.json"),
               {"$type": "rt.RenderTexture", "m_Width": 1024, "m_Height": 1024})
    with open(SCENE, "w") as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")


def link_catalogue(paths):
    with open(CATALOGUE) as f:
        doc = json.load(f)
    doc["_levelArtSprites"] = paths
    write_json(CATALOGUE, doc)


def main():
    write_area_art()
    inventory, paths = write_sets()
    dress_layouts()
    link_scene(inventory)
    link_catalogue(paths)


if __name__ == "__main__":
    main()
