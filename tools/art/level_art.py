#!/usr/bin/env python3
"""Stand-in art for the match: the level's tiles (platform, wall, placeholder wall, blocking tile, water),
the laser door, the level background, and simple figures for the skeletons (one shape per region
attachment, named as the attachment, so a skeleton whose "images" folder points here draws as a figure).

    tools/art/level_art.py [--out assets/resources/Art/Levels]

Writes PNGs and the tile documents naming them. Deterministic, like make_art.py.
"""
import argparse
import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import palette  # noqa: E402
from pngdraw import Canvas, hex_colour, mix, shade  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "resources")
OUT = os.path.join(RESOURCES, "Art", "Levels")
TILE = 32  # pixels per level cell
WHITE = (255, 255, 255, 255)

# Level materials, chosen to stand apart from the dark background of the palette.
STONE = hex_colour("#8A7F72")
GRASS = hex_colour("#5FAE4A")
BRICK = hex_colour("#A5553A")
STEEL = hex_colour("#5E6B80")
WATER = hex_colour("#2E8FD0")
LASER = hex_colour("#E8404A")


def col(name, alpha=255):
    return hex_colour(palette.COLOURS[name], alpha)


def platform():
    c = Canvas(TILE, TILE, STONE)
    for y in range(TILE):  # a little shading downwards
        for x in range(TILE):
            c.px[y * TILE + x] = list(shade(STONE, 1.0 - 0.25 * y / TILE))
    c.rounded_rect(0, 0, TILE, 9, 2, GRASS)
    c.rounded_rect(0, 7, TILE, 2, 0, shade(GRASS, 0.7))
    for x, y in ((6, 16), (20, 22), (12, 27), (26, 14)):
        c.circle(x, y, 2.2, shade(STONE, 0.7))
    return c


def wall(base, mortar):
    c = Canvas(TILE, TILE, mortar)
    row = TILE // 4
    for r in range(4):
        shift = 0 if r % 2 == 0 else TILE // 4
        for k in range(-1, 3):
            x = k * (TILE // 2) + shift
            c.rounded_rect(x + 1, r * row + 1, TILE // 2 - 2, row - 2, 1.5,
                           shade(base, 1.0 + 0.08 * ((r + k) % 3 - 1)))
    return c


def blocking():
    c = Canvas(TILE, TILE, shade(STEEL, 0.8))
    c.rounded_rect(1, 1, TILE - 2, TILE - 2, 3, STEEL)
    for k in range(-TILE, TILE, 8):
        c.line(k, TILE, k + TILE, 0, 2.5, col("accent"))
    c.rounded_rect(4, 4, TILE - 8, TILE - 8, 2, (0, 0, 0, 0))
    return c


def water():
    c = Canvas(TILE, TILE)
    c.vertical_gradient(shade(WATER, 1.2), shade(WATER, 0.6))
    for y in (6, 16, 26):
        for x in range(TILE):
            wave = y + 1.5 * math.sin((x + y) * 2 * math.pi / TILE)
            c.blend(x, int(wave), (255, 255, 255, 110))
    return c


def stream(direction):
    """A stream cell: the water with a chevron pointing the way the stream pushes (x right, y down)."""
    c = water()
    dx, dy = {"Up": (0, -1), "Down": (0, 1), "Left": (-1, 0), "Right": (1, 0)}[direction]
    m = TILE / 2
    tip = (m + dx * TILE * 0.3, m + dy * TILE * 0.3)
    # the two back corners of the chevron, on either side of the axis
    back = [(m - dx * TILE * 0.1 + dy * TILE * 0.3 * s, m - dy * TILE * 0.1 + dx * TILE * 0.3 * s)
            for s in (1, -1)]
    for b in back:
        c.line(b[0], b[1], tip[0], tip[1], 3, (255, 255, 255, 200))
    return c


STREAM_DIRECTIONS = ("Up", "Down", "Left", "Right")


def laser_door(horizontal):
    w, h = (TILE * 2, TILE // 2) if horizontal else (TILE // 2, TILE * 2)
    c = Canvas(w, h)
    if horizontal:
        c.rounded_rect(0, h / 2 - 3, w, 6, 3, LASER)
        c.rounded_rect(0, h / 2 - 1, w, 2, 1, shade(LASER, 1.6))
    else:
        c.rounded_rect(w / 2 - 3, 0, 6, h, 3, LASER)
        c.rounded_rect(w / 2 - 1, 0, 2, h, 1, shade(LASER, 1.6))
    return c


def background():
    w, h = 480, 270
    c = Canvas(w, h)
    c.vertical_gradient(col("background-light"), col("background"))
    far, near = shade(col("panel-raised"), 1.0), col("panel")
    for x0, top, width in ((-40, 150, 160), (90, 120, 140), (200, 165, 170), (330, 110, 190)):
        c.polygon([(x0, h), (x0 + width / 2, top), (x0 + width, h)], far)
    for x0, top, width in ((20, 200, 120), (150, 185, 150), (290, 205, 130), (400, 190, 120)):
        c.polygon([(x0, h), (x0 + width / 2, top), (x0 + width, h)], near)
    for x, y, r in ((60, 40, 1.2), (140, 70, 1.0), (250, 30, 1.4), (380, 55, 1.1), (440, 25, 1.0)):
        c.circle(x, y, r, col("text-muted"))
    c.circle(400, 70, 16, mix(col("soft-currency"), WHITE, 0.4))
    return c


# Figures: a skeleton's region is drawn over a box along its bone, twice as long as high, tinted by the
# slot's colour; a slot with a colour gets a light shape (the tint gives its colour), one without gets its
# own colour.
FIG_W, FIG_H = 64, 32
OUTLINE = hex_colour("#2A2F3A")


def figure(name, tinted, size=None):
    """`size` (width, height in bone units) for a sized region: the picture takes its proportions."""
    global FIG_W, FIG_H
    # A figure measured in units of a level's scale gets 8 pixels a unit; one measured in fractions of a unit
    # (the dialog guides' arm, drawn large by its owner) gets 100.
    per_unit = 8 if not size or max(size) >= 2 else 100
    FIG_W, FIG_H = (max(16, int(size[0] * per_unit)), max(16, int(size[1] * per_unit))) if size else (64, 32)
    c = Canvas(FIG_W, FIG_H)
    fill = (235, 235, 235, 255) if tinted else None
    kind = name.split("_")[0] if not name.startswith(("NW_", "SW_", "NE_", "SE_")) else name.split("_")[1]
    if kind == "head":
        # A sized head fills its region, so that it sits on the neck of the body below it; an unsized one
        # keeps the old 31 pixels.
        k = (min(FIG_W, FIG_H) / 2 - 0.5) / 15.5 if size else 1
        c.circle(FIG_W / 2, FIG_H / 2, 15.5 * k, OUTLINE)
        c.circle(FIG_W / 2, FIG_H / 2, 15.5 * k - 2, fill or col("text-muted"))
        accent = {"classic": hex_colour("#7A4A2A"), "gold": col("soft-currency")}.get(name.split("_")[-1])
        if accent:
            c.rounded_rect(FIG_W / 2 - 13 * k, FIG_H / 2 - 13 * k, 26 * k, 8 * k, 4 * k, accent)
        c.circle(FIG_W / 2 + 5 * k, FIG_H / 2 - k, 2.2 * k, OUTLINE)
    elif kind == "helmet":
        c.polygon([(14, FIG_H - 4), (FIG_W / 2, 2), (FIG_W - 14, FIG_H - 4)], OUTLINE)
        c.polygon([(18, FIG_H - 6), (FIG_W / 2, 6), (FIG_W - 18, FIG_H - 6)], fill or col("negative"))
    elif kind == "weapon":
        colour = fill or col("rarity-common")
        c.rounded_rect(2, FIG_H / 2 - 5, FIG_W - 4, 10, 4, OUTLINE)
        c.rounded_rect(4, FIG_H / 2 - 3, FIG_W - 8, 6, 3, colour)
        if name.endswith("damaged"):
            c.line(FIG_W * 0.6, 4, FIG_W * 0.7, FIG_H - 4, 2, OUTLINE)
    elif kind == "plate":
        colour = fill or (col("rarity-epic") if name.endswith("intact") else shade(col("rarity-epic"), 0.6))
        c.rounded_rect(3, 2, FIG_W - 6, FIG_H - 4, 8, OUTLINE)
        c.rounded_rect(5, 4, FIG_W - 10, FIG_H - 8, 6, colour)
        if name.endswith("damaged"):
            c.line(14, 5, 30, 20, 2, OUTLINE)
            c.line(30, 20, 44, 12, 2, OUTLINE)
    elif kind == "core":
        c.circle(FIG_W / 2, FIG_H / 2, 15.5, OUTLINE)
        c.circle(FIG_W / 2, FIG_H / 2, 13.5, fill or col("close"))
        c.circle(FIG_W / 2, FIG_H / 2, 6, fill or col("accent"))
    elif kind == "back":  # back_fire: a flame trailing from the arm
        c.polygon([(2, FIG_H / 2), (FIG_W * 0.7, 2), (FIG_W - 2, FIG_H / 2), (FIG_W * 0.7, FIG_H - 2)],
                  fill or col("accent"))
        c.polygon([(16, FIG_H / 2), (FIG_W * 0.7, 9), (FIG_W - 8, FIG_H / 2), (FIG_W * 0.7, FIG_H - 9)],
                  WHITE)
    elif kind == "hand":
        r = min(FIG_W, FIG_H) / 2 if size else 10
        c.circle(FIG_W / 2, FIG_H / 2, r - 0.5, OUTLINE)
        c.circle(FIG_W / 2, FIG_H / 2, r - 2.5, fill or hex_colour("#E8C39E"))
    else:  # body, arm and anything else: a rounded limb along the bone
        colour = fill or {"body": col("button"), "arm": col("button-pressed")}.get(kind, col("panel-outline"))
        # Each hero's own outfit, so that two heroes on one level never look alike.
        colour = {"body_max": col("soft-currency"), "body_ivy": hex_colour("#3FA55B"),
                  "body_zed": col("rarity-epic")}.get(name, colour)
        r = min(FIG_W, FIG_H) / 2
        c.rounded_rect(1, 1, FIG_W - 2, FIG_H - 2, r - 1, OUTLINE)
        c.rounded_rect(3, 3, FIG_W - 6, FIG_H - 6, r - 3, colour)
    return c


def skeleton_regions(path):
    """{attachment image name: (whether its slot is tinted, its size or None)} for every region attachment of
    a skeleton."""
    with open(path) as f:
        doc = json.load(f)
    tinted = {s["name"]: "color" in s for s in doc.get("slots", [])}
    out = {}
    for skin in doc.get("skins", []):
        for a in skin.get("attachments", []):
            if a.get("type", "region") != "region":
                continue
            image = a.get("path") or a.get("attachment") or a["name"]
            size = (a["width"], a["height"]) if a.get("width") and a.get("height") else None
            was = out.get(image, (False, None))
            out[image] = (was[0] or tinted.get(a["slot"], False), was[1] or size)
    return doc.get("name", os.path.splitext(os.path.basename(path))[0]), out


def skeleton_files():
    folder = os.path.join(RESOURCES, "Skeletons")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json") and not name.endswith("Data.json"):
            yield os.path.join(folder, name)


def write_tile(out, name, sprite):
    with open(os.path.join(out, "Tiles", name + ".json"), "w") as f:
        json.dump({"$type": "rt.Tile", "m_Sprite": sprite}, f, indent=2)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=OUT)
    args = parser.parse_args()
    os.makedirs(os.path.join(args.out, "Tiles"), exist_ok=True)
    images = {
        "Platform": platform(),
        "Wall": wall(BRICK, shade(BRICK, 0.55)),
        "PlaceholderWall": wall(STEEL, shade(STEEL, 0.55)),
        "BlockingTile": blocking(),
        "Water": water(),
        "LaserDoor": laser_door(False),
        "LaserDoorHorizontal": laser_door(True),
        "Background": background(),
    }
    for direction in STREAM_DIRECTIONS:
        images["Stream" + direction] = stream(direction)
    for name, canvas in images.items():
        canvas.write(os.path.join(args.out, name + ".png"))
    rel = os.path.relpath(args.out, RESOURCES).replace(os.sep, "/")
    for name in ("Platform", "Wall", "PlaceholderWall", "BlockingTile", "Water") + tuple(
            "Stream" + d for d in STREAM_DIRECTIONS):
        write_tile(args.out, name, rel + "/" + name)
    for path in skeleton_files():
        with open(path) as f:
            if not json.load(f).get("images", "").startswith("Art/Levels/Figures"):
                continue  # drawn by its own generator (the chest: object_art.py)
        skeleton, regions = skeleton_regions(path)
        folder = os.path.join(args.out, "Figures", skeleton)
        os.makedirs(folder, exist_ok=True)
        for image, (tinted, size) in sorted(regions.items()):
            figure(image, tinted, size).write(os.path.join(folder, image + ".png"))


if __name__ == "__main__":
    main()
    import level_sets  # noqa: E402
    import object_art  # noqa: E402
    import link_art  # noqa: E402
    level_sets.main()
    object_art.main()
    link_art.main()
