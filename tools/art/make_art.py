#!/usr/bin/env python3
"""Stand-in art for the client: UI frames (nine-sliced), icons, hero portraits and power icons, one face
per shipped card (frame by rarity, a symbol per card kind and the places of its name and its cost, which
the client writes from the card's data in the player's language), and the match views' pictures (the
spikes' glint, the card-play previews' marks).

    tools/art/make_art.py [--out assets/resources/Art]

Writes PNGs and the sprite documents that give the nine-sliced frames their borders. Deterministic: the
same data gives the same bytes, so running it again after a change of the cards or the palette shows in
git exactly which pictures changed.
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
WHITE = (255, 255, 255, 255)


def col(name, alpha=255):
    return hex_colour(palette.COLOURS[name], alpha)


class Writer:
    def __init__(self, out):
        self.out = out
        self.written = []

    def png(self, rel, canvas):
        path = os.path.join(self.out, rel + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        canvas.write(path)
        self.written.append(rel)

    def sliced(self, rel, canvas, border):
        """A nine-sliced sprite: its texture under Textures/ and a sprite document with the border."""
        folder, name = os.path.split(rel)
        texture = os.path.join(folder, "Textures", name)
        self.png(texture, canvas)
        doc = {
            "$type": "rt.Sprite",
            "m_Texture": "Art/" + texture.replace(os.sep, "/"),
            "m_Rect": {"x": 0, "y": 0, "width": canvas.width, "height": canvas.height},
            "m_PixelsPerUnit": 100,
            "m_Border": {"x": border, "y": border, "z": border, "w": border},
        }
        path = os.path.join(self.out, rel + ".json")
        with open(path, "w") as f:
            json.dump(doc, f, indent=2)
            f.write("\n")


# ---------------------------------------------------------------- frames (white, tinted by the image colour)

def frames(w):
    plain = Canvas(8, 8, WHITE)
    w.png("UI/Plain", plain)

    # Panel: a light rim, a dark outline, a faint highlight along the top; the centre is pure white so that
    # the tint is the colour drawn behind text.
    c = Canvas(96, 96)
    c.rounded_rect(0, 0, 96, 96, 22, (150, 150, 150, 255))
    c.rounded_rect(3, 3, 90, 90, 19, (235, 235, 235, 255))
    c.rounded_rect(6, 6, 84, 84, 16, WHITE)
    w.sliced("UI/Panel", c, 28)

    # Button: raised, with a darker lip along the bottom.
    c = Canvas(96, 96)
    c.rounded_rect(0, 0, 96, 96, 24, (110, 110, 110, 255))
    c.rounded_rect(3, 3, 90, 86, 21, (200, 200, 200, 255))
    c.rounded_rect(6, 6, 84, 78, 18, WHITE)
    c.rounded_rect(10, 8, 76, 8, 4, (255, 255, 255, 255))
    w.sliced("UI/Button", c, 30)

    # Bar: gauges and slider tracks.
    c = Canvas(48, 24)
    c.rounded_rect(0, 0, 48, 24, 12, (170, 170, 170, 255))
    c.rounded_rect(2, 2, 44, 20, 10, WHITE)
    w.sliced("UI/Bar", c, 12)

    # A gauge's fill: as long for its height as a gauge, so that stretched to one its round ends stay round
    # (a filled image shows the part of the picture the amount reaches).
    c = Canvas(320, 32)
    c.rounded_rect(0, 0, 320, 32, 16, WHITE)
    w.png("UI/Fill", c)

    # The track behind a health bar's fill: dark, so that tinted in the team's colour it shows the health lost
    # apart from the health left; a black rim keeps the bar apart from the level behind it.
    c = Canvas(320, 32)
    c.rounded_rect(0, 0, 320, 32, 16, (0, 0, 0, 235))
    c.rounded_rect(3, 3, 314, 26, 13, (72, 72, 72, 235))
    w.png("UI/BarTrack", c)

    c = Canvas(64, 64)
    c.circle(32, 32, 31, (160, 160, 160, 255))
    c.circle(32, 32, 27, WHITE)
    w.png("UI/Round", c)

    # The closing curtain's clear circle: white (tinted by the curtain's colour) around a round hole with a
    # soft edge; the curtain's four sides carry it on to the screen's edges.
    n = 256
    c = Canvas(n, n)
    for y in range(n):
        for x in range(n):
            d = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) - (n / 2 - 3)
            c.px[y * n + x] = [255, 255, 255, int(255 * min(1.0, max(0.0, (d + 3) / 6)))]
    w.png("UI/CurtainHole", c)

    c = Canvas(64, 64)
    c.polygon([(10, 34), (18, 26), (27, 35), (47, 13), (55, 21), (27, 51)], WHITE)
    w.png("UI/Check", c)

    c = Canvas(64, 64)
    c.circle(32, 32, 31, shade(col("close"), 0.6))
    c.circle(32, 32, 27, col("close"))
    c.line(22, 22, 42, 42, 7, col("text"))
    c.line(42, 22, 22, 42, 7, col("text"))
    w.png("UI/Close", c)

    # A soft light (white, tinted by the image): bright in the middle, gone at the edge.
    c = Canvas(128, 128)
    for y in range(128):
        for x in range(128):
            d = min(1.0, math.hypot(x + 0.5 - 64, y + 0.5 - 64) / 64)
            c.px[y * 128 + x] = [255, 255, 255, int(255 * (1 - d) ** 2)]
    w.png("UI/Glow", c)

    # An upgrade's sparkle (white, tinted by the image): four thin rays and a small light, clear between the
    # rays, so that grown large over a card it reads as a burst, not a panel.
    c = Canvas(128, 128)
    for y in range(128):
        for x in range(128):
            d = min(1.0, math.hypot(x + 0.5 - 64, y + 0.5 - 64) / 22)
            c.px[y * 128 + x] = [255, 255, 255, int(200 * (1 - d) ** 2)]
    c.star(64, 64, 62, 5, (255, 255, 255, 230), points=4)
    c.star(64, 64, 30, 3, (255, 255, 255, 170), points=4, turn=-math.pi / 4)
    w.png("UI/Sparkle", c)

    # The screens' backdrop: a vertical gradient with a soft light at the top and a faint diagonal weave.
    bw, bh = 480, 270
    c = Canvas(bw, bh)
    top, bottom = col("background-light"), col("background")
    for y in range(bh):
        row = mix(top, bottom, y / (bh - 1))
        for x in range(bw):
            glow = max(0.0, 1 - math.hypot((x - bw / 2) / (bw * 0.6), y / (bh * 0.7)))
            p = mix(row, shade(top, 1.25), glow * 0.35)
            if (x + y) % 24 < 2 or (x - y) % 24 < 2:
                p = mix(p, shade(top, 1.3), 0.12)
            c.px[y * bw + x] = list(p)
    w.png("UI/Background", c)


# ---------------------------------------------------------------- icons (coloured)

def coin(c, cx, cy, r):
    gold = col("soft-currency")
    c.circle(cx, cy, r, shade(gold, 0.6))
    c.circle(cx, cy, r * 0.86, gold)
    c.ring(cx, cy, r * 0.62, r * 0.1, shade(gold, 0.75))
    c.star(cx, cy, r * 0.42, r * 0.18, shade(gold, 1.3))


def gem(c, cx, cy, r):
    g = col("hard-currency")
    top = [(cx - r, cy - r * 0.25), (cx - r * 0.5, cy - r * 0.8), (cx + r * 0.5, cy - r * 0.8), (cx + r, cy - r * 0.25)]
    c.polygon(top + [(cx, cy + r)], shade(g, 0.6))
    c.polygon([(cx - r * 0.82, cy - r * 0.25), (cx - r * 0.42, cy - r * 0.66), (cx + r * 0.42, cy - r * 0.66),
               (cx + r * 0.82, cy - r * 0.25), (cx, cy + r * 0.78)], g)
    c.polygon([(cx - r * 0.42, cy - r * 0.66), (cx + r * 0.1, cy - r * 0.66), (cx - r * 0.2, cy - r * 0.25),
               (cx - r * 0.82, cy - r * 0.25)], shade(g, 1.4))


def chest(c, x, y, s, body, band):
    c.rounded_rect(x, y + s * 0.38, s, s * 0.55, s * 0.06, shade(body, 0.55))
    c.rounded_rect(x + s * 0.04, y + s * 0.42, s * 0.92, s * 0.47, s * 0.05, body)
    c.rounded_rect(x, y + s * 0.08, s, s * 0.34, s * 0.14, shade(body, 0.55))
    c.rounded_rect(x + s * 0.04, y + s * 0.12, s * 0.92, s * 0.27, s * 0.12, shade(body, 1.15))
    for bx in (0.16, 0.76):
        c.rounded_rect(x + s * bx, y + s * 0.08, s * 0.08, s * 0.85, s * 0.02, band)
    c.rounded_rect(x + s * 0.42, y + s * 0.34, s * 0.16, s * 0.2, s * 0.03, shade(band, 0.7))
    c.rounded_rect(x + s * 0.45, y + s * 0.37, s * 0.1, s * 0.12, s * 0.02, band)


CHESTS = {
    "Chest_PvP_Wood": ("#8A5A2B", "#C9A36A"), "Chest_PvP_Silver": ("#7D8794", "#E3E8EE"),
    "Chest_PvP_Gold": ("#C98E1C", "#FFE08A"), "Chest_Store_Epic": ("#7A3CC4", "#F2C14E"),
    "Chest_Free": ("#2E8B57", "#BFE9C8"), "Chest_Particip": ("#3460B0", "#B9CCF2"),
    "Chest_Tuto": ("#1F8C8C", "#F2E3A0"),
}


def icons(w):
    c = Canvas(128, 128)
    coin(c, 64, 64, 60)
    w.png("Icons/SoftCurrency", c)

    c = Canvas(128, 128)
    gem(c, 64, 66, 58)
    w.png("Icons/HardCurrency", c)

    for name, (body, band) in CHESTS.items():
        c = Canvas(128, 128)
        chest(c, 6, 8, 116, hex_colour(body), hex_colour(band))
        w.png("Icons/" + name, c)

    # Trophy: a cup on a stand.
    t = col("trophy")
    c = Canvas(128, 128)
    c.ring(28, 44, 16, 8, shade(t, 0.7))
    c.ring(100, 44, 16, 8, shade(t, 0.7))
    c.polygon([(26, 14), (102, 14), (92, 62), (36, 62)], t)
    c.circle(64, 58, 28, t)
    c.rounded_rect(56, 80, 16, 20, 4, shade(t, 0.8))
    c.rounded_rect(36, 98, 56, 20, 6, shade(t, 0.6))
    c.star(64, 44, 16, 7, shade(t, 1.35))
    w.png("Icons/Trophy", c)

    # Level badge: a shield with a star.
    e = col("experience")
    c = Canvas(128, 128)
    shield = [(64, 4), (118, 20), (112, 76), (64, 124), (16, 76), (10, 20)]
    c.polygon(shield, shade(e, 0.55))
    c.polygon([(64, 14), (108, 27), (103, 73), (64, 112), (25, 73), (20, 27)], e)
    c.star(64, 60, 32, 14, col("text"))
    w.png("Icons/Level", c)

    c = Canvas(128, 128)
    c.star(64, 66, 60, 26, shade(e, 0.6))
    c.star(64, 66, 48, 21, e)
    c.text(44, 52, "XP", 4, col("text"))
    w.png("Icons/Experience", c)

    c = Canvas(128, 128)
    c.ring(64, 48, 26, 12, (190, 196, 208, 255))
    c.rounded_rect(24, 52, 80, 66, 12, (120, 128, 146, 255))
    c.rounded_rect(30, 58, 68, 54, 9, (170, 178, 196, 255))
    c.circle(64, 80, 9, (60, 66, 80, 255))
    c.rounded_rect(60, 82, 8, 20, 3, (60, 66, 80, 255))
    w.png("Icons/Lock", c)

    c = Canvas(64, 64)
    c.circle(32, 32, 30, shade(col("button"), 0.7))
    c.circle(32, 32, 26, col("button"))
    c.circle(32, 18, 5, col("text"))
    c.rounded_rect(27, 27, 10, 24, 4, col("text"))
    w.png("Icons/Info", c)

    c = Canvas(128, 128)
    c.circle(64, 68, 56, (200, 206, 220, 255))
    c.circle(64, 68, 46, (245, 245, 250, 255))
    c.rounded_rect(54, 2, 20, 14, 4, (200, 206, 220, 255))
    c.line(64, 68, 64, 36, 8, (40, 48, 70, 255))
    c.line(64, 68, 86, 80, 8, (40, 48, 70, 255))
    w.png("Icons/Timer", c)

    # The guide's pointer: a hand with its finger up, its tip at the top middle. Each part is drawn dark and
    # then again smaller in the light colour, so the hand keeps an outline on any background.
    c = Canvas(128, 128)
    outline, skin = (40, 48, 70, 255), (250, 246, 238, 255)
    for grow, colour in ((5, outline), (0, skin)):
        c.rounded_rect(50 - grow, 6 - grow, 22 + 2 * grow, 70 + 2 * grow, 11 + grow, colour)  # the finger
        for x in (72, 86, 100):  # the folded fingers
            c.rounded_rect(x - 1 - grow, 50 - grow, 16 + 2 * grow, 34 + 2 * grow, 8 + grow, colour)
        c.line(46, 90, 26, 62, 20 + 2 * grow, colour)  # the thumb
        c.circle(26, 62, 10 + grow, colour)
        c.rounded_rect(36 - grow, 62 - grow, 80 + 2 * grow, 58 + 2 * grow, 16 + grow, colour)  # the palm
    w.png("Icons/Pointer", c)

    # Daily quest: a written scroll between its two rolls. No tick: a quest still to do must not look done.
    c = Canvas(128, 128)
    c.rounded_rect(24, 18, 80, 92, 8, (214, 190, 140, 255))
    c.rounded_rect(30, 22, 68, 84, 6, (244, 228, 190, 255))
    for y in (40, 56, 72, 88):
        c.rounded_rect(40, y, 48 if y < 88 else 30, 6, 3, (120, 92, 54, 255))
    for y in (8, 104):
        c.rounded_rect(14, y, 100, 18, 9, (168, 128, 74, 255))
        c.rounded_rect(18, y + 4, 92, 10, 5, (206, 166, 104, 255))
    w.png("Icons/Quest", c)

    c = Canvas(128, 128)  # mission: a flag
    c.rounded_rect(22, 10, 10, 110, 4, (200, 206, 220, 255))
    c.polygon([(32, 14), (108, 34), (32, 62)], col("negative"))
    w.png("Icons/Mission", c)

    c = Canvas(128, 128)  # achievement: a medal on a ribbon
    c.polygon([(36, 4), (60, 4), (72, 56), (48, 56)], col("button"))
    c.polygon([(68, 4), (92, 4), (80, 56), (56, 56)], shade(col("button"), 0.7))
    c.circle(64, 84, 38, shade(col("trophy"), 0.6))
    c.circle(64, 84, 31, col("trophy"))
    c.star(64, 84, 22, 10, shade(col("trophy"), 1.35))
    w.png("Icons/Achievement", c)

    c = Canvas(128, 128)  # settings: a gear
    g = (200, 206, 220, 255)
    for i in range(8):
        a = i * math.pi / 4
        c.line(64 + 36 * math.cos(a), 64 + 36 * math.sin(a), 64 + 56 * math.cos(a), 64 + 56 * math.sin(a), 20, g)
    c.circle(64, 64, 42, g)
    c.circle(64, 64, 18, (40, 48, 70, 255))
    w.png("Icons/Settings", c)

    c = Canvas(128, 128)  # mana: a drop
    m = hex_colour("#2F7BE0")
    c.polygon([(64, 6), (98, 62), (30, 62)], m)
    c.circle(64, 78, 40, m)
    c.circle(44, 96, 7, shade(m, 1.5))  # clear of the cost written on it
    w.png("Icons/Mana", c)

    for tier, hexc in enumerate(("#5FB0E8", "#B06FE8", "#F0A030"), start=1):
        c = Canvas(128, 128)  # card upgrade resources: a shard per tier
        s = hex_colour(hexc)
        c.polygon([(64, 4), (110, 48), (64, 124), (18, 48)], shade(s, 0.6))
        c.polygon([(64, 16), (98, 48), (64, 110), (30, 48)], s)
        c.polygon([(64, 16), (98, 48), (64, 48)], shade(s, 1.4))
        c.text(52, 56, str(tier), 4, col("text-dark"))
        w.png("Icons/Shard" + str(tier), c)

    c = Canvas(128, 128)  # map pin
    p = col("accent")
    c.circle(64, 48, 42, shade(p, 0.6))
    c.polygon([(30, 70), (98, 70), (64, 124)], shade(p, 0.6))
    c.circle(64, 48, 34, p)
    c.circle(64, 48, 14, col("text"))
    w.png("Icons/Pin", c)

    c = Canvas(128, 128)
    c.star(64, 68, 60, 26, shade(col("accent"), 0.6))
    c.star(64, 68, 50, 22, col("accent"))
    w.png("Icons/Star", c)

    c = Canvas(64, 64)  # a card or hero ready to upgrade: an arrow up on a green disc
    c.circle(32, 32, 30, shade(col("positive"), 0.55))
    c.circle(32, 32, 25, shade(col("positive"), 1.25))
    c.polygon([(32, 9), (52, 32), (40, 32), (40, 54), (24, 54), (24, 32), (12, 32)], col("text"))
    w.png("Icons/Upgrade", c)

    c = Canvas(64, 64)  # new / notification dot
    c.circle(32, 32, 30, shade(col("negative"), 0.6))
    c.circle(32, 32, 25, col("negative"))
    c.text(27, 18, "!", 4, col("text"))
    w.png("Icons/Notification", c)


# ---------------------------------------------------------------- heroes and powers

HEROES = {"Ivy": ("#2E9E6A", "#6B3E1F"), "Max": ("#C0433B", "#E8C06A"), "Zed": ("#6A4CC2", "#2A2A36")}
SKIN = (236, 196, 160, 255)


def portrait(c, size, body, hair, name):
    s = size / 256
    c.circle(128 * s, 128 * s, 124 * s, shade(body, 0.45))
    c.circle(128 * s, 128 * s, 116 * s, shade(body, 0.8))
    c.rounded_rect(52 * s, 168 * s, 152 * s, 120 * s, 56 * s, body)
    c.rounded_rect(110 * s, 150 * s, 36 * s, 30 * s, 8 * s, shade(SKIN, 0.85))
    c.circle(128 * s, 112 * s, 52 * s, SKIN)
    if name == "Ivy":
        c.circle(128 * s, 80 * s, 50 * s, hair)
        c.polygon([(78 * s, 80 * s), (70 * s, 170 * s), (92 * s, 150 * s)], hair)
        c.polygon([(178 * s, 80 * s), (186 * s, 170 * s), (164 * s, 150 * s)], hair)
        c.circle(128 * s, 120 * s, 44 * s, SKIN)
    elif name == "Max":
        c.polygon([(84 * s, 84 * s), (100 * s, 48 * s), (116 * s, 74 * s), (128 * s, 40 * s), (142 * s, 74 * s),
                   (158 * s, 48 * s), (172 * s, 84 * s)], hair)
    else:
        c.rounded_rect(74 * s, 56 * s, 108 * s, 48 * s, 20 * s, hair)
        c.rounded_rect(80 * s, 96 * s, 96 * s, 14 * s, 6 * s, hex_colour("#50E0FF"))
    c.circle(108 * s, 118 * s, 7 * s, (40, 30, 30, 255))
    c.circle(148 * s, 118 * s, 7 * s, (40, 30, 30, 255))
    c.rounded_rect(112 * s, 140 * s, 32 * s, 6 * s, 3 * s, (150, 80, 70, 255))


# The tutorial's two guides, drawn as the heroes are but in outfits no hero wears: the boy with a hero's short
# spiky hair, the girl with long hair. Their pointing arm is the dialog skeleton's, drawn over the picture.
GUIDES = {"Tobin": ("#2F7BE0", "#6B3E1F", "Max"), "Tobie": ("#E07A2F", "#8A2E1F", "Ivy")}


def heroes(w):
    for name, (body, hair) in HEROES.items():
        for kind, size in (("Full", 256), ("Half", 128)):
            c = Canvas(size, size)
            portrait(c, size, hex_colour(body), hex_colour(hair), name)
            w.png(f"Heroes/{name}_{kind}", c)
    for name, (body, hair, style) in GUIDES.items():
        c = Canvas(256, 256)
        portrait(c, 256, hex_colour(body), hex_colour(hair), style)
        w.png(f"Tutorial/Guide_{name}", c)


def power_symbol(c, name, cx, cy, r, colour):
    if name == "Dash":
        for dx in (-0.5, 0.1):
            c.polygon([(cx + r * dx, cy - r * 0.7), (cx + r * (dx + 0.45), cy), (cx + r * dx, cy + r * 0.7),
                       (cx + r * (dx - 0.2), cy + r * 0.7), (cx + r * (dx + 0.25), cy), (cx + r * (dx - 0.2), cy - r * 0.7)],
                      colour)
    elif name == "Mend":
        c.rounded_rect(cx - r * 0.2, cy - r * 0.7, r * 0.4, r * 1.4, r * 0.1, colour)
        c.rounded_rect(cx - r * 0.7, cy - r * 0.2, r * 1.4, r * 0.4, r * 0.1, colour)
    else:  # Slam: a fist coming down on the ground
        c.rounded_rect(cx - r * 0.35, cy - r * 0.8, r * 0.7, r * 0.9, r * 0.2, colour)
        c.polygon([(cx - r * 0.9, cy + r * 0.7), (cx - r * 0.4, cy + r * 0.25), (cx, cy + r * 0.55),
                   (cx + r * 0.4, cy + r * 0.25), (cx + r * 0.9, cy + r * 0.7)], colour)


def powers(w):
    for name, hexc in (("Dash", "#3D8BFF"), ("Mend", "#2F9E57"), ("Slam", "#D6404A")):
        c = Canvas(128, 128)
        b = hex_colour(hexc)
        c.circle(64, 64, 62, shade(b, 0.55))
        c.circle(64, 64, 54, b)
        power_symbol(c, name, 64, 64, 44, col("text"))
        w.png("Powers/" + name, c)


# ---------------------------------------------------------------- card faces

KIND_COLOURS = {0: "#2F9E8F", 1: "#D0582A", 2: "#7A6A58", 3: "#3F6FC8", 5: "#8A5CC8", 7: "#C8A03A", 8: "#5A8A3A"}


def kind_symbol(c, kind, cx, cy, r, colour):
    if kind == 0:  # movement: two chevrons
        for dx in (-0.55, 0.05):
            c.polygon([(cx + r * dx, cy - r * 0.6), (cx + r * (dx + 0.5), cy), (cx + r * dx, cy + r * 0.6),
                       (cx + r * (dx - 0.22), cy + r * 0.6), (cx + r * (dx + 0.28), cy),
                       (cx + r * (dx - 0.22), cy - r * 0.6)], colour)
    elif kind == 1:  # projectile: a ball with a trail
        c.polygon([(cx - r * 0.9, cy - r * 0.5), (cx + r * 0.2, cy - r * 0.35), (cx + r * 0.2, cy + r * 0.35),
                   (cx - r * 0.9, cy + r * 0.5), (cx - r * 0.5, cy)], shade(colour, 0.8))
        c.circle(cx + r * 0.25, cy, r * 0.45, colour)
    elif kind == 2:  # trap: a row of spikes
        for i in range(4):
            x = cx - r * 0.8 + i * r * 0.4
            c.polygon([(x, cy + r * 0.5), (x + r * 0.2, cy - r * 0.5), (x + r * 0.4, cy + r * 0.5)], colour)
        c.rounded_rect(cx - r * 0.85, cy + r * 0.45, r * 1.7, r * 0.2, r * 0.05, colour)
    elif kind == 3:  # vigilance: a shield
        c.polygon([(cx, cy - r * 0.8), (cx + r * 0.7, cy - r * 0.55), (cx + r * 0.6, cy + r * 0.2), (cx, cy + r * 0.85),
                   (cx - r * 0.6, cy + r * 0.2), (cx - r * 0.7, cy - r * 0.55)], colour)
    elif kind == 5:  # summon: a turret
        c.rounded_rect(cx - r * 0.5, cy - r * 0.1, r * 1.0, r * 0.75, r * 0.12, colour)
        c.circle(cx, cy - r * 0.15, r * 0.38, colour)
        c.rounded_rect(cx, cy - r * 0.28, r * 0.8, r * 0.22, r * 0.08, colour)
    elif kind == 7:  # hero power: a star
        c.star(cx, cy, r * 0.8, r * 0.35, colour)
    else:
        c.polygon([(cx, cy - r * 0.7), (cx + r * 0.7, cy), (cx, cy + r * 0.7), (cx - r * 0.7, cy)], colour)


# A card's kind badge (the card widgets' highlight of its kind): the kind's symbol on a disc of its colour.
KIND_BADGES = {"Movement": 0, "Attack": 1, "Trap": 2, "Vigilance": 3, "Summon": 5}


def kind_badges(w):
    for name, kind in KIND_BADGES.items():
        c = Canvas(96, 96)
        colour = hex_colour(KIND_COLOURS[kind])
        c.circle(48, 48, 46, shade(colour, 0.5))
        c.circle(48, 48, 40, colour)
        kind_symbol(c, kind, 48, 48, 30, WHITE)
        w.png("Icons/Kind_" + name, c)


def english():
    return language_texts("English")


def language_texts(file):
    texts = {}
    path = os.path.join(RESOURCES, "Localization", file + ".txt")
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep:
                texts[key.strip()] = value
    return texts


def shipped_cards():
    folder = os.path.join(RESOURCES, "Cards")
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".json"):
            continue
        with open(os.path.join(folder, file)) as f:
            doc = json.load(f)
        info = next((n for n in doc.get("nodes", []) if n.get("kind") == "CardInfoNode"), None)
        if info is None:
            continue
        cost = None
        for node in doc["nodes"]:
            for values in node.get("m_allTaggedValues", []):
                if values.get("m_tag") == "Cost" and values.get("m_values"):
                    cost = values["m_values"][0]
        # A card's face keeps the picture its document names: the document is named by its key.
        visual = info.get("m_cardVisual") or ""
        yield {
            "file": visual.rsplit("/", 1)[-1] if visual.startswith("Art/Cards/") else file[:-5],
            "rarity": int(info.get("m_cardRarity", 0)),
            "kind": int(info.get("m_cardType", 0)),
            "cost": cost,
        }


def card_face(card):
    W, H = 256, 356
    c = Canvas(W, H)
    rarity = col(palette.RARITIES[min(card["rarity"], 3)])
    c.rounded_rect(0, 0, W, H, 22, shade(rarity, 0.5))
    c.rounded_rect(5, 5, W - 10, H - 10, 18, rarity)
    c.rounded_rect(14, 14, W - 28, H - 28, 12, shade(rarity, 0.35))
    kind = hex_colour(KIND_COLOURS.get(card["kind"], "#5A6A8A"))
    top, bottom = shade(kind, 1.25), shade(kind, 0.6)
    c.rounded_rect(20, 20, W - 40, 220, 10, kind, paint=lambda x, y: mix(top, bottom, (y - 20) / 220))
    kind_symbol(c, card["kind"], W / 2, 128, 78, (255, 255, 255, 235))
    # The name's place: a dark plate on which the client writes the card's name in the player's language;
    # under it, inside the dark panel, the rarity pips.
    c.rounded_rect(20, 250, W - 40, 72, 10, col("panel"))
    # Rarity pips, whole inside the dark panel (which ends at 342): on its edge their lower halves ran into
    # the rarity border of the same colour.
    for i in range(card["rarity"] + 1):
        c.circle(W / 2 + (i - card["rarity"] / 2) * 18, 333, 5.5, shade(rarity, 1.3))
    # The cost's place: the client writes the card's current cost on it (it changes with upgrades and in a
    # match), so the picture holds the drop of mana it stands on.
    mana = hex_colour("#1E4FA0")
    c.circle(44, 44, 34, shade(mana, 0.5))
    c.circle(44, 44, 29, mana)
    return c


def card_frames(w):
    """What a card widget draws around its face: the card's shape (white, tinted by the widget) and a frame
    per rarity, plain cards square-cornered, hero powers rounder with a star at the foot."""
    W, H = 220, 300
    c = Canvas(W, H)
    c.rounded_rect(0, 0, W, H, 20, WHITE)
    w.png("UI/Cards/Silhouette", c)
    for power in (False, True):
        for i, name in enumerate(palette.RARITIES):
            rarity = col(name)
            r = 44 if power else 18
            c = Canvas(W, H)
            c.rounded_rect(0, 0, W, H, r, shade(rarity, 0.45))
            c.rounded_rect(6, 6, W - 12, H - 12, r - 5, rarity)
            c.rounded_rect(14, 14, W - 28, H - 28, r - 10, shade(rarity, 0.3))
            for k in range(i + 1):
                x = W / 2 + (k - i / 2) * 22
                if power:
                    c.star(x, H - 26, 11, 5, shade(rarity, 1.35))
                else:
                    c.circle(x, H - 26, 7, shade(rarity, 1.35))
            w.png("UI/Cards/%s_%s" % ("FramePower" if power else "Frame", name.split("-")[1].capitalize()), c)


def cards(w):
    made = []
    for card in shipped_cards():
        w.png("Cards/" + card["file"], card_face(card))
        made.append(card)
    return made


# ---------------------------------------------------------------- chapter maps and stage markers

# A chapter's map: sea, islands along the stages' path, a dotted trail. Drawn at half size: the map shows it
# at 1800 x 1000.
CHAPTER_LANDS = {1: ("#2F8F5B", "#D9C48A", "#1F5F8F"), 2: ("#B9874A", "#E8D7A8", "#27507A")}


def value_noise(x, y, seed):
    """Smooth noise in 0..1, from a lattice hashed with the seed."""
    def h(i, j):
        n = (i * 374761393 + j * 668265263 + seed * 2147483647) & 0xFFFFFFFF
        n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
        return (n & 0xFFFF) / 65535.0
    xi, yi = int(math.floor(x)), int(math.floor(y))
    fx, fy = x - xi, y - yi
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    top = h(xi, yi) + (h(xi + 1, yi) - h(xi, yi)) * sx
    bottom = h(xi, yi + 1) + (h(xi + 1, yi + 1) - h(xi, yi + 1)) * sx
    return top + (bottom - top) * sy


def chapter_map(chapter, path):
    W, H = 900, 500
    land, sand, sea = (hex_colour(x) for x in CHAPTER_LANDS[chapter])
    deep = shade(sea, 0.7)
    c = Canvas(W, H)
    blobs = [(x / 2, 250 - y / 2) for x, y in path]
    for y in range(H):
        for x in range(W):
            d = min(math.hypot(x - bx, y - by) for bx, by in blobs)
            n = value_noise(x / 40, y / 40, chapter) * 0.6 + value_noise(x / 13, y / 13, chapter + 7) * 0.4
            height = 1 - d / 95 + (n - 0.5) * 0.7
            if height > 0.12:
                p = mix(land, shade(land, 1.3), min(1, (height - 0.12) * 1.5) * n)
            elif height > 0:
                p = sand
            else:
                p = mix(sea, deep, min(1, -height * 1.2))
                if (y + int(6 * math.sin(x / 17))) % 23 == 0 and n > 0.55:
                    p = shade(p, 1.2)
            c.px[y * W + x] = list(p)
    for (ax, ay), (bx, by) in zip(blobs, blobs[1:]):
        steps = int(math.hypot(bx - ax, by - ay) / 9)
        for k in range(1, steps):
            t = k / steps
            c.circle(ax + (bx - ax) * t, ay + (by - ay) * t, 2.2, (250, 240, 215, 200))
    return c


def fog(w):
    for name, seed, alpha in (("Fog", 11, 235), ("FogEdge", 12, 150)):
        S = 256
        c = Canvas(S, S)
        for y in range(S):
            for x in range(S):
                edge = min(x, y, S - 1 - x, S - 1 - y) / (S * 0.22)
                n = value_noise(x / 26, y / 26, seed) * 0.7 + value_noise(x / 9, y / 9, seed + 3) * 0.3
                a = max(0.0, min(1.0, edge * 1.2 + (n - 0.5) * 0.9))
                # A dark storm cloud, so that the light text on it reads, even dimmed under a popup.
                g = int(38 + 30 * n)
                c.px[y * S + x] = [g, g + 6, g + 26, int(alpha * a)]
        w.png("Maps/" + name, c)


def world(chapter, locked=False):
    land, sand, sea = (hex_colour(x) for x in CHAPTER_LANDS[chapter])
    if locked:
        land, sea = (110, 116, 130, 255), (62, 68, 84, 255)
    S = 320
    c = Canvas(S, S)
    c.circle(S / 2, S / 2, S / 2 - 4, shade(sea, 0.6))
    c.circle(S / 2, S / 2, S / 2 - 12, sea, paint=lambda x, y: mix(
        sea, land if value_noise(x / 30, y / 30, chapter + 20) > 0.55 else sea, 1.0))
    c.circle(S * 0.38, S * 0.34, S * 0.08, (255, 255, 255, 70))
    if locked:
        c.ring(S / 2, S * 0.42, S * 0.11, S * 0.05, (215, 220, 230, 255))
        c.rounded_rect(S * 0.33, S * 0.44, S * 0.34, S * 0.26, S * 0.04, (215, 220, 230, 255))
        c.circle(S / 2, S * 0.55, S * 0.035, (60, 66, 80, 255))
    return c


def maps(w):
    for chapter in CHAPTER_LANDS:
        w.png("Maps/Chapter%d" % chapter, chapter_map(chapter, stage_path(chapter)))
        w.png("Maps/World%d" % chapter, world(chapter))
    w.png("Maps/WorldLocked", world(1, locked=True))
    fog(w)


def stage_path(chapter):
    """Where the chapter's stages stand on its map (1800 x 1000, x from the left, y up from the middle), from
    the stages' own data, so that the islands lie under the pins."""
    folder = os.path.join(RESOURCES, "LevelDesign", "Chapter%d" % chapter)
    with open(os.path.join(folder, "Chapter%d.json" % chapter)) as f:
        levels = json.load(f)["m_listLevelInfos"]
    path = []
    for rel in levels:
        with open(os.path.join(RESOURCES, rel + ".json")) as f:
            p = json.load(f)["m_positionOnChapterMap"]
        path.append((p["x"], p["y"]))
    return path


MODE_SYMBOLS = ["None", "FindAndCollect", "Destroy", "Escort", "Catch", "Race", "Survival", "BossFight",
                "Puzzle", "PVP"]
GRADES = {"Red": "#C23A3A", "Yellow": "#E0A81E", "Green": "#2E9A52"}


def mode_symbol(c, mode, cx, cy, r, ink):
    if mode == "FindAndCollect":
        c.star(cx, cy, r, r * 0.45, ink)
    elif mode == "Destroy":
        c.star(cx, cy, r, r * 0.5, ink, points=8)
    elif mode == "Escort":
        c.polygon([(cx, cy - r), (cx + r * 0.85, cy - r * 0.6), (cx + r * 0.7, cy + r * 0.3), (cx, cy + r),
                   (cx - r * 0.7, cy + r * 0.3), (cx - r * 0.85, cy - r * 0.6)], ink)
    elif mode == "Catch":
        c.ring(cx, cy, r * 0.8, r * 0.25, ink)
        c.circle(cx, cy, r * 0.3, ink)
    elif mode == "Race":
        c.rounded_rect(cx - r * 0.7, cy - r, r * 0.18, r * 2, r * 0.05, ink)
        c.polygon([(cx - r * 0.55, cy - r), (cx + r * 0.8, cy - r * 0.55), (cx - r * 0.55, cy - r * 0.1)], ink)
    elif mode == "Survival":
        c.circle(cx - r * 0.42, cy - r * 0.25, r * 0.48, ink)
        c.circle(cx + r * 0.42, cy - r * 0.25, r * 0.48, ink)
        c.polygon([(cx - r * 0.88, cy - r * 0.1), (cx + r * 0.88, cy - r * 0.1), (cx, cy + r * 0.9)], ink)
    elif mode == "BossFight":
        c.polygon([(cx - r, cy + r * 0.6), (cx - r, cy - r * 0.6), (cx - r * 0.5, cy), (cx, cy - r * 0.8),
                   (cx + r * 0.5, cy), (cx + r, cy - r * 0.6), (cx + r, cy + r * 0.6)], ink)
    elif mode == "Puzzle":
        for i in range(2):
            for j in range(2):
                c.rounded_rect(cx - r * 0.85 + i * r * 0.9, cy - r * 0.85 + j * r * 0.9, r * 0.8, r * 0.8, r * 0.12, ink)
    elif mode == "PVP":
        c.line(cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8, r * 0.28, ink)
        c.line(cx + r * 0.8, cy - r * 0.8, cx - r * 0.8, cy + r * 0.8, r * 0.28, ink)
    else:
        c.circle(cx, cy, r * 0.5, ink)


def modes(w):
    """A stage's marker: its game mode on a disc coloured by how far the player got (red: not yet open)."""
    for mode in MODE_SYMBOLS:
        for grade, hexc in GRADES.items():
            c = Canvas(128, 128)
            g = hex_colour(hexc)
            c.circle(64, 64, 62, shade(g, 0.5))
            c.circle(64, 64, 55, g)
            mode_symbol(c, mode, 64, 64, 34, col("text"))
            w.png("Modes/%s_%s" % (mode, grade), c)


# ---------------------------------------------------------------- tutorial pages (portrait, 1000 x 1400 units)

PAGE_W, PAGE_H = 250, 350
# A dark band at the foot of every page, where the page's caption is written in light text.
CAPTION_BAND = 44


def page_backdrop(top, bottom):
    c = Canvas(PAGE_W, PAGE_H)
    c.vertical_gradient(hex_colour(top), hex_colour(bottom))
    c.rounded_rect(0, PAGE_H - CAPTION_BAND, PAGE_W, CAPTION_BAND, 0, col("background"))
    return c


def mini_card(c, x, y, s, rarity, kind):
    """A small card face: its rarity's frame, the kind's symbol."""
    c.rounded_rect(x, y, s, s * 1.3, s * 0.1, hex_colour(palette.COLOURS["rarity-" + rarity]))
    c.rounded_rect(x + s * 0.08, y + s * 0.08, s * 0.84, s * 1.14, s * 0.07, hex_colour(KIND_COLOURS[kind]))
    kind_symbol(c, kind, x + s / 2, y + s * 0.6, s * 0.28, col("text"))


def page_deck(c):
    """The deck: eight cards laid in two rows."""
    kinds = [0, 1, 2, 3, 5, 7, 8, 0]
    rarities = ["common", "rare", "epic", "legendary"]
    for k, kind in enumerate(kinds):
        mini_card(c, 20 + (k % 4) * 56, 70 + (k // 4) * 88, 46, rarities[k % 4], kind)


def page_upgrade(c):
    """A card and the arrow of its upgrade."""
    mini_card(c, 65, 90, 90, "rare", 1)
    c.polygon([(190, 150), (225, 190), (205, 190), (205, 235), (175, 235), (175, 190), (155, 190)],
              col("positive"))


def page_hand(c):
    """The hand in a match: the level above, four cards below."""
    c.rounded_rect(0, 150, PAGE_W, 30, 0, hex_colour("#5A8A3A"))
    c.rounded_rect(0, 180, PAGE_W, 40, 0, hex_colour("#6B4A2B"))
    for k in range(4):
        mini_card(c, 18 + k * 56, 226, 46, "common", [1, 3, 0, 5][k])


def page_map(c):
    """The chapter's map: islands along a path to a flag."""
    for x, y, r in ((50, 250, 30), (120, 170, 34), (195, 95, 30)):
        c.circle(x, y, r, hex_colour("#2F8F5B"))
        c.circle(x, y, r * 0.6, hex_colour("#D9C48A"))
    c.line(50, 250, 120, 170, 5, col("text"))
    c.line(120, 170, 195, 95, 5, col("text"))
    c.line(195, 95, 195, 45, 4, col("text"))
    c.polygon([(197, 45), (230, 55), (197, 66)], col("accent"))


def page_chest(c):
    """The chapter's reward: a chest and its stars."""
    chest(c, 70, 90, 110, hex_colour("#8A5A2B"), hex_colour("#C9A36A"))
    for x in (75, 125, 175):
        c.star(x, 250, 18, 8, col("accent"))


PAGES = {"Deck_1": ("#24406E", "#172A4A", page_deck), "Deck_2": ("#2C4F7E", "#172A4A", page_upgrade),
         "Deck_3": ("#3C6E9E", "#1F3350", page_hand), "ChapterEnd_1": ("#1F5F8F", "#173A5A", page_map),
         "ChapterEnd_2": ("#3A2F62", "#1F1A3A", page_chest)}


def pages(w):
    for name, (top, bottom, draw) in PAGES.items():
        c = page_backdrop(top, bottom)
        draw(c)
        w.png("Tutorial/Page_" + name, c)


# ---------------------------------------------------------------- arenas (the PvP strip's slides)

# An arena's picture: its ground and skyline in the arena's colours under its name, with the trophies it is
# reached from along the foot; the locked picture is the same in grey behind a lock. The slide shows it at
# 600 x 780.
ARENA_W, ARENA_H = 300, 390
ARENA_LOOKS = {1: ("#5FA8D8", "#CFE8F2", "#3F8F4A", "#2A5F33"),   # sky top, sky foot, ground, skyline
               2: ("#7A5A48", "#D8A878", "#6B5444", "#3E3028"),
               3: ("#3A2E6A", "#D87A6A", "#4A4A5E", "#25253A"),
               4: ("#3A1E1A", "#E8743A", "#5A3A2A", "#2A1A14"),
               5: ("#0E1838", "#3A5A9A", "#2A3A5A", "#141E3A")}


def arena_minimums():
    path = os.path.join(RESOURCES, "StaticData", "ArenaTrophyData.tsv")
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    head = rows[0]
    return {int(r[head.index("arenaId")]): int(r[head.index("minTrophies")]) for r in rows[1:]}


def grey(colour):
    g = int(0.3 * colour[0] + 0.55 * colour[1] + 0.15 * colour[2])
    return (g, g, g + 8, colour[3])


def arena_picture(arena, trophies, locked):
    sky_top, sky_foot, ground, skyline = (hex_colour(x) for x in ARENA_LOOKS[arena])
    if locked:
        sky_top, sky_foot, ground, skyline = (shade(grey(x), 0.7) for x in (sky_top, sky_foot, ground, skyline))
    W, H = ARENA_W, ARENA_H
    c = Canvas(W, H)
    rim = col("trophy") if not locked else (120, 124, 136, 255)
    c.rounded_rect(0, 0, W, H, 24, shade(rim, 0.55))
    c.rounded_rect(5, 5, W - 10, H - 10, 20, rim)
    c.rounded_rect(11, 11, W - 22, H - 22, 15, sky_top,
                   paint=lambda x, y: mix(sky_top, sky_foot, max(0.0, min(1.0, (y - 11) / (H * 0.62)))))
    # A light in the sky, the skyline, the ground with a raised platform on each side.
    c.circle(W * 0.72, H * 0.3, 26, shade(sky_foot, 1.35) if arena < 5 else (235, 238, 250, 255))
    for i in range(9):
        bw = 22 + (i * 7) % 13
        bh = 30 + value_noise(i * 1.7, arena, 5) * 70
        bx = 11 + i * 32
        c.rounded_rect(bx, H * 0.68 - bh, bw, bh + 2, 2, skyline)
        if arena == 5 and not locked:
            for k in range(int(bh // 16)):
                c.rounded_rect(bx + 6, H * 0.68 - bh + 8 + k * 16, 5, 5, 1, (250, 214, 120, 255))
    c.rounded_rect(11, H * 0.68, W - 22, H * 0.32 - 11, 0, ground)
    c.rounded_rect(11, H * 0.68, W - 22, 8, 0, shade(ground, 1.3))
    c.rounded_rect(30, H * 0.56, 70, 14, 4, shade(ground, 1.15))
    c.rounded_rect(W - 100, H * 0.56, 70, 14, 4, shade(ground, 1.15))
    # The arena's number on a dark banner across the top: one picture serves every language, so it carries
    # no words (the arena's name is a text of the screens).
    c.rounded_rect(11, 20, W - 22, 74, 0, col("background", 225))
    number = "%d" % arena
    c.text(int(W / 2 - Canvas.text_width(number, 7) / 2), 33, number, 7, col("text"))
    # The trophies it is reached from, on a dark band at the foot.
    c.rounded_rect(11, H - 66, W - 22, 50, 0, col("background", 225))
    label = "%d" % trophies
    width = 34 + 8 + Canvas.text_width(label, 3)
    x = W / 2 - width / 2
    t = col("trophy") if not locked else (190, 190, 196, 255)
    c.polygon([(x + 2, H - 56), (x + 32, H - 56), (x + 27, H - 38), (x + 7, H - 38)], t)
    c.rounded_rect(x + 13, H - 38, 8, 8, 2, shade(t, 0.8))
    c.rounded_rect(x + 6, H - 31, 22, 7, 2, shade(t, 0.6))
    c.text(int(x + 42), H - 52, label, 3, col("text"))
    if locked:
        c.rounded_rect(11, 11, W - 22, H - 22, 15, (5, 8, 15, 90))
        cx, cy = W / 2, H * 0.5
        c.ring(cx, cy - 22, 30, 12, (215, 220, 230, 255))
        c.rounded_rect(cx - 46, cy - 18, 92, 76, 12, (215, 220, 230, 255))
        c.circle(cx, cy + 14, 10, (60, 66, 80, 255))
        c.rounded_rect(cx - 4, cy + 16, 8, 24, 3, (60, 66, 80, 255))
    return c


def arenas(w):
    minimums = arena_minimums()
    for arena in sorted(ARENA_LOOKS):
        w.png("Arenas/Arena%d" % arena, arena_picture(arena, minimums.get(arena, 0), False))
        w.png("Arenas/Arena%d_Locked" % arena, arena_picture(arena, minimums.get(arena, 0), True))
    # The arrow of the button that leads back to the player's own arena (pointing left; drawn mirrored for
    # the right).
    for side, sign in (("Left", -1), ("Right", 1)):
        c = Canvas(96, 96)
        cx = 48
        c.polygon([(cx + sign * 30, 48), (cx - sign * 14, 14), (cx - sign * 14, 34), (cx - sign * 34, 34),
                   (cx - sign * 34, 62), (cx - sign * 14, 62), (cx - sign * 14, 82)], WHITE)
        w.png("UI/Arrow" + side, c)


# ---------------------------------------------------------------- pictures with words, one per language

# Pictures whose words are part of the picture: one copy per language under Localized/<code>/, which the
# localized texture groups (Localization/<code>/...) name; the words are the language's text of the key.
LOCALIZED_PICTURES = {"PvpBanner": "PVP_ARENAS_BANNER", "PlayAnywhereLabel": "PLAY_ANYWHERE_LABEL"}
LANGUAGES = {"en": "English", "fr": "French"}


def word_banner(text):
    """Block letters on a dark rounded band with a gold rim, as wide as the words need."""
    scale = 4
    W, H = Canvas.text_width(text, scale) + 48, 7 * scale + 32
    c = Canvas(W, H)
    c.rounded_rect(0, 0, W, H, 14, shade(col("trophy"), 0.55))
    c.rounded_rect(4, 4, W - 8, H - 8, 11, col("background", 240))
    c.text(24, 16, text, scale, col("text"))
    return c


def localized(w):
    for code, file in LANGUAGES.items():
        texts = language_texts(file)
        for name, key in LOCALIZED_PICTURES.items():
            w.png("Localized/%s/%s" % (code, name), word_banner(texts[key].upper()))


# ---------------------------------------------------------------- the match's views (drawn in the level)

SPIKE_TIPS = 8  # the spikes' picture (object_art.py): eight tips 32 pixels apart on a 256 x 40 strip


def spike_glints(w):
    """The spikes' flip-book: a glint on one tip per frame, left to right (the view plays it back and forth).
    Same size as the spikes' picture, so that drawn over it with the same scale each glint sits on its tip."""
    for k in range(SPIKE_TIPS):
        c = Canvas(256, 40)
        x = k * 32 + 16
        c.circle(x, 7, 9, (255, 255, 255, 110))
        c.star(x, 7, 13, 2.2, (255, 252, 230, 255), points=4, turn=0)
        w.png("Match/SpikesGlint_%d" % k, c)


def preview_pictures(w):
    """What the hero view draws while a card is dragged, white (the previews tint them to whether the card
    can be played). Sizes in pixels at 100 a world unit: the shapes are scaled by the card's areas (a circle
    by its radius, a rectangle by its size), the marks are drawn as they are."""
    ring = Canvas(200, 200)
    ring.circle(100, 100, 99, (255, 255, 255, 60))
    ring.ring(100, 100, 96, 6, WHITE)
    w.png("Match/Previews/Circle", ring)
    box = Canvas(100, 100, (255, 255, 255, 60))
    for x0, y0, x1, y1 in ((0, 0, 100, 4), (0, 96, 100, 100), (0, 0, 4, 100), (96, 0, 100, 100)):
        for y in range(y0, y1):
            for x in range(x0, x1):
                box.blend(x, y, WHITE)
    w.png("Match/Previews/Rectangle", box)
    cross = Canvas(64, 64)
    cross.ring(32, 32, 20, 5, WHITE)
    for ax, ay, bx, by in ((32, 2, 32, 18), (32, 46, 32, 62), (2, 32, 18, 32), (46, 32, 62, 32)):
        cross.line(ax, ay, bx, by, 5, WHITE)
    w.png("Match/Previews/Crosshair", cross)
    head = Canvas(40, 40)
    head.polygon([(38, 20), (6, 4), (14, 20), (6, 36)], WHITE)  # pointing along x, as the path's last leg
    w.png("Match/Previews/ArrowHead", head)
    fall = Canvas(40, 56)
    fall.polygon([(20, 54), (2, 30), (13, 30), (13, 2), (27, 2), (27, 30), (38, 30)], WHITE)
    w.png("Match/Previews/FallOffArrow", fall)
    drop = Canvas(40, 56)
    drop.polygon([(20, 54), (4, 34), (14, 34), (14, 4), (26, 4), (26, 34), (36, 34)], WHITE)
    w.png("Match/Previews/DropArrow", drop)
    mark = Canvas(48, 24)
    mark.ring(24, 12, 10, 4, WHITE)
    mark.circle(24, 12, 4, WHITE)
    w.png("Match/Previews/LandingMark", mark)
    aim = Canvas(48, 48)
    aim.ring(24, 24, 18, 4, WHITE)
    aim.polygon([(24, 44), (14, 28), (34, 28)], WHITE)
    w.png("Match/Previews/AimAndDrop", aim)
    # The aim line: dashes along y, one world unit long, stretched to the aim's length.
    dashes = Canvas(12, 100)
    for y in range(0, 100, 20):
        dashes.rounded_rect(2, y + 2, 8, 12, 3, WHITE)
    w.png("Match/Previews/AimDashes", dashes)
    frame = Canvas(120, 120)
    for x, y in ((4, 4), (116, 4), (4, 116), (116, 116)):
        sx, sy = (1 if x < 60 else -1), (1 if y < 60 else -1)
        frame.line(x, y, x + sx * 34, y, 7, WHITE)
        frame.line(x, y, x, y + sy * 34, 7, WHITE)
    w.png("Match/Previews/PlayAnywhere", frame)
    # The direction strip's particle: a chevron pointing up the strip.
    chevron = Canvas(64, 64)
    chevron.polygon([(32, 6), (60, 40), (46, 40), (32, 24), (18, 40), (4, 40)], WHITE)
    w.png("Match/Previews/Chevron", chevron)


def match_views(w):
    spike_glints(w)
    preview_pictures(w)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(RESOURCES, "Art"))
    parser.add_argument("--only", help="frames, card-frames, icons, heroes, powers, cards, maps, modes, pages, arenas, "
                        "kinds, match or localized")
    args = parser.parse_args()
    w = Writer(args.out)
    steps = {"frames": frames, "card-frames": card_frames, "icons": icons, "heroes": heroes, "powers": powers, "cards": cards,
             "maps": maps, "modes": modes, "pages": pages, "arenas": arenas,
             "kinds": kind_badges, "match": match_views, "localized": localized}
    for name, step in steps.items():
        if not args.only or args.only == name:
            step(w)
    print(f"make_art: {len(w.written)} pictures in {os.path.relpath(args.out, ROOT)}")


if __name__ == "__main__":
    main()
