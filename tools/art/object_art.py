#!/usr/bin/env python3
"""Stand-in art for the match's objects: a picture per object configuration (creatures, traps, shots,
collectibles), its round and square badges (the location markers' pictures) and the configurations'
picture fields set to them; the heroes' badges and HUD pictures made from their portraits; the particle
effects of the objects and the shots (white particle pictures, their materials and effect templates,
coloured over their life) named by the configurations; the stat gauges' icons; and the chest's skeleton.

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


def barricade():
    cv = Canvas(48, 160)
    cv.rounded_rect(0, 0, 48, 160, 6, OUTLINE)
    cv.rounded_rect(4, 4, 40, 152, 4, hex_colour("#6B7386"))
    for k in range(5):  # the plates
        y = 8 + k * 30
        cv.rounded_rect(8, y, 32, 24, 3, hex_colour("#8A93A6"))
        cv.line(10, y + 20, 38, y + 20, 2, hex_colour("#4A5266"))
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


PICTURES = {"Barricade": barricade, "Bubble": bubble, "Crawler": crawler, "FireballShot": fireball, "GrenadeShot": grenade,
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


def hero_art(config, doc):
    """A hero is drawn by its skeleton: its configuration names only its portrait (the HUD's player panels and
    the result banner) and the badges made from it (the trackers' and location markers' pictures). A
    bundled configuration's pictures are the client's own, so they resolve."""
    portrait = "Art/Heroes/" + HEROES[config] + "_Half"
    picture = read_png(os.path.join(RESOURCES, portrait + ".png"))
    ring = col("panel-outline")
    round_badge(picture, ring).write(os.path.join(OUT, config + "_Round.png"))
    box_badge(picture, ring).write(os.path.join(OUT, config + "_Box.png"))
    doc["m_circleSprite"] = REL + "/" + config + "_Round"
    doc["m_rectangleSprite"] = REL + "/" + config + "_Box"
    doc["m_playerHudPicture"] = portrait
    doc["m_opponentHudPicture"] = portrait


def write_json(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


# --- Particle effects ---------------------------------------------------------------------------------------
# White pictures: an effect's colours come from its start colour and its colour over life, so one picture
# serves every tint (and a shot recoloured for its player tints the material's _TintColor).
PARTICLES = os.path.join(RESOURCES, "Art", "Particles")
EFFECTS = os.path.join(RESOURCES, "Prefabs", "Match", "Effects")
PARTICLE_SIZE = 64


def soft_dot():
    cv = Canvas(PARTICLE_SIZE, PARTICLE_SIZE)
    c = PARTICLE_SIZE / 2
    for y in range(PARTICLE_SIZE):
        for x in range(PARTICLE_SIZE):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
            if d < 1:
                cv.blend(x, y, WHITE, (1 - d) ** 1.6)
    return cv


def spark():
    cv = Canvas(PARTICLE_SIZE, PARTICLE_SIZE)
    c = PARTICLE_SIZE / 2
    cv.star(c, c, c - 1, c * 0.22, WHITE, points=4)
    for y in range(PARTICLE_SIZE):
        for x in range(PARTICLE_SIZE):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c) / (c * 0.45)
            if d < 1:
                cv.blend(x, y, WHITE, 1 - d)
    return cv


def puff():
    cv = Canvas(PARTICLE_SIZE, PARTICLE_SIZE)
    for cx, cy, r in ((26, 34, 18), (40, 30, 17), (33, 22, 14), (34, 40, 15)):
        for y in range(PARTICLE_SIZE):
            for x in range(PARTICLE_SIZE):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / r
                if d < 1:
                    cv.blend(x, y, (255, 255, 255, 170), (1 - d) ** 0.8)
    return cv


PARTICLE_PICTURES = {"Glow": soft_dot, "Spark": spark, "Puff": puff}


def rgba(text, alpha=1.0):
    r, g, b, _ = hex_colour(text)
    return {"r": round(r / 255, 3), "g": round(g / 255, 3), "b": round(b / 255, 3), "a": alpha}


def over_life(colours, alphas):
    """A gradient of (colour, time) and (alpha, time) keys."""
    return {"enabled": True, "color": {"m_Mode": 2, "m_Gradient": {
        "m_ColorKeys": [{"color": rgba(c), "time": t} for c, t in colours],
        "m_AlphaKeys": [{"alpha": a, "time": t} for a, t in alphas]}}}


def span(low, high):
    return {"m_Mode": 1, "m_ConstantMin": low, "m_ConstantMax": high}


def effect(name, picture, *, life, speed, size, colours, alphas, rate=0.0, burst=0, loop=False,
           duration=0.5, world=False, shape=(0, 0.1, 25), gravity=0.0, order=40, most=40):
    """One effect template: a particle system and its renderer; a looping one emits `rate` a second,
    a one-shot one `burst` particles at its start."""
    kind, radius, angle = shape[:3]
    turn = shape[3] if len(shape) > 3 else (0, 0, 0)
    system = {
        "$type": "rt.ParticleSystem",
        "InitialModule": {
            "duration": duration, "looping": loop, "playOnAwake": True,
            "startLifetime": span(*life), "startSpeed": span(*speed), "startSize": span(*size),
            "startRotation": span(0, 6.283),
            "startColor": {"m_Mode": 0, "m_Color": {"r": 1, "g": 1, "b": 1, "a": 1}},
            "gravityModifier": gravity, "simulationSpace": 1 if world else 0, "maxParticles": most},
        "EmissionModule": {"enabled": True, "rateOverTime": {"m_Mode": 0, "m_Constant": rate},
                           "m_Bursts": [{"time": 0, "count": {"m_Mode": 0, "m_Constant": burst},
                                         "cycleCount": 1}] if burst else []},
        "ShapeModule": {"enabled": True, "type": kind, "radius": radius, "angle": angle,
                        "rotation": {"x": turn[0], "y": turn[1], "z": turn[2]}},
        "ColorModule": over_life(colours, alphas),
    }
    renderer = {"$type": "rt.ParticleSystemRenderer", "m_Materials": ["Materials/Particles/" + picture],
                "m_SortingOrder": order}
    return name, {"$type": "rt.GameObject", "name": name, "components": [system, renderer]}


SPHERE, CONE, CIRCLE = 0, 4, 10
UP, AHEAD = (-90, 0, 0), (0, 90, 0)  # a cone's axis turned from the view axis to up, or to the shot's way
FIRE = [("#FFF3B0", 0), ("#FFB23A", 0.35), ("#E8481A", 1)]
FADE = [(1, 0), (0.8, 0.5), (0, 1)]


def shot_effects(prefix, trail, flash, hit, radius, trail_picture="Glow", most=60):
    """A shot's four effects: the trail it leaves (in the world, so it stays behind as the shot moves),
    the flash where it is fired, the burst where it hits and the one where it ends."""
    return [
        effect(prefix + "Trail", trail_picture, loop=True, world=True, rate=40, life=(0.25, 0.45),
               speed=(0, 0.3), size=(radius * 0.9, radius * 1.6), colours=trail, alphas=FADE,
               shape=(SPHERE, radius * 0.4, 0), order=30, most=most),
        effect(prefix + "MuzzleFlash", "Spark", burst=8, duration=0.3, life=(0.1, 0.22), speed=(1, 2.5),
               size=(radius * 0.8, radius * 1.6), colours=flash, alphas=[(1, 0), (0, 1)],
               shape=(CONE, 0.05, 30, AHEAD), most=8),
        effect(prefix + "Hit", "Spark", burst=12, duration=0.4, life=(0.15, 0.35), speed=(2, 4),
               size=(radius * 0.5, radius * 1.1), colours=hit, alphas=[(1, 0), (0, 1)],
               shape=(SPHERE, 0.05, 0), most=12),
        effect(prefix + "Death", "Puff", burst=6, duration=0.6, life=(0.35, 0.6), speed=(0.3, 1),
               size=(radius * 1.5, radius * 2.6), colours=[(hit[0][0], 0), ("#6B6F7A", 1)],
               alphas=[(0.9, 0), (0, 1)], shape=(SPHERE, radius * 0.5, 0), gravity=-0.1, most=6),
    ]


# Per configuration: its own effect (_objectParticleSystem, with where it sits), or its shot effects.
OBJECT_EFFECTS = {
    "ManaWell": (effect("ManaWellMotes", "Glow", loop=True, rate=6, life=(1.0, 1.6), speed=(0.3, 0.6),
                        size=(0.12, 0.24), colours=[("#BFF3FF", 0), ("#3FA7FF", 1)],
                        alphas=[(0, 0), (1, 0.3), (0, 1)], shape=(CONE, 0.35, 10, UP), most=12), (0, -0.2)),
    "Crawler": (effect("CrawlerFuse", "Spark", loop=True, rate=14, life=(0.15, 0.3), speed=(0.6, 1.2),
                       size=(0.1, 0.2), colours=FIRE, alphas=[(1, 0), (0, 1)], shape=(CONE, 0.02, 35, UP),
                       most=6), (0.06, 0.32)),
    "StasisField": (effect("StasisShimmer", "Spark", loop=True, rate=8, life=(0.6, 1.0), speed=(0, 0.2),
                           size=(0.15, 0.3), colours=[("#E6F7FF", 0), ("#8FD1FF", 1)],
                           alphas=[(0, 0), (1, 0.4), (0, 1)], shape=(CIRCLE, 1.7, 0), most=10), (0, 0)),
}
SHOT_EFFECTS = {
    "FireballShot": shot_effects("Fireball", FIRE, FIRE, FIRE, 0.3),
    "Meteor": shot_effects("Meteor", [("#FFD27A", 0), ("#C8501E", 0.5), ("#4A3A34", 1)], FIRE, FIRE, 0.5,
                           trail_picture="Puff"),
    "TurretShot": shot_effects("TurretShot", [("#FFC2C2", 0), ("#FF4A4A", 1)],
                               [("#FFFFFF", 0), ("#FF6A6A", 1)], [("#FFE0E0", 0), ("#FF3A3A", 1)], 0.15),
    "GrenadeShot": shot_effects("Grenade", [("#D8D8D0", 0), ("#7A7E88", 1)], FIRE, FIRE, 0.25,
                                trail_picture="Puff"),
}
EFFECT_REL = "Prefabs/Match/Effects/"


def particle_art():
    """Writes the particle pictures, their materials and every effect template; sets the fields."""
    os.makedirs(PARTICLES, exist_ok=True)
    os.makedirs(os.path.join(RESOURCES, "Materials", "Particles"), exist_ok=True)
    os.makedirs(EFFECTS, exist_ok=True)
    for name, draw in PARTICLE_PICTURES.items():
        draw().write(os.path.join(PARTICLES, name + ".png"))
        write_json(os.path.join(RESOURCES, "Materials", "Particles", name + ".json"), {
            "$type": "rt.Material", "m_Shader": "Particles/Additive",
            "m_Colors": {"_Color": {"r": 1, "g": 1, "b": 1, "a": 1},
                         "_TintColor": {"r": 1, "g": 1, "b": 1, "a": 1}},
            "m_Textures": {"_MainTex": "Art/Particles/" + name}})
    fields = {}
    for config, ((name, doc), offset) in OBJECT_EFFECTS.items():
        write_json(os.path.join(EFFECTS, name + ".json"), doc)
        fields[config] = {"_objectParticleSystem": EFFECT_REL + name,
                          "_particleOffset": {"x": offset[0], "y": offset[1]}}
    for config, made in SHOT_EFFECTS.items():
        for name, doc in made:
            write_json(os.path.join(EFFECTS, name + ".json"), doc)
        trail, flash, hit, death = (EFFECT_REL + name for name, _ in made)
        fields[config] = {"_trailEffect": trail, "_muzzleFlash": flash, "_onHitEffect": hit,
                          "_onDeathEffect": death}
    for config, values in fields.items():
        path = os.path.join(CONFIGS, config + ".json")
        with open(path) as f:
            doc = json.load(f)
        doc.update(values)
        write_json(path, doc)


# --- Stat icons -----------------------------------------------------------------------------------------------
# The hero and card details' stat gauges: one icon per stat, named by the gauges' records in UI/UIEditableData.
STATS = os.path.join(RESOURCES, "Art", "Icons", "Stats")
STAT_SIZE = 64


def heart(cv, colour):
    cv.circle(22, 24, 14, colour)
    cv.circle(42, 24, 14, colour)
    cv.polygon([(9, 30), (55, 30), (32, 56)], colour)


def shield(cv, colour):
    cv.polygon([(32, 6), (54, 14), (50, 40), (32, 58), (14, 40), (10, 14)], colour)
    cv.polygon([(32, 14), (46, 19), (43, 38), (32, 50)], (255, 255, 255, 70))


def plus(cv, cx, cy, arm, width, colour):
    cv.rounded_rect(cx - width / 2, cy - arm, width, arm * 2, width * 0.3, colour)
    cv.rounded_rect(cx - arm, cy - width / 2, arm * 2, width, width * 0.3, colour)


def stat_icon(kind):
    cv = Canvas(STAT_SIZE, STAT_SIZE)
    red, green, steel = col("negative"), hex_colour("#4CC46A"), hex_colour("#B8C4D6")
    if kind == "Health":
        heart(cv, red)
    elif kind == "Regen":
        heart(cv, red)
        cv.circle(46, 46, 14, OUTLINE)
        plus(cv, 46, 46, 9, 5, green)
    elif kind == "Armor":
        shield(cv, steel)
    elif kind == "ArmorHealth":
        shield(cv, steel)
        plus(cv, 32, 30, 11, 7, red)
    elif kind == "Damage":  # a blade
        cv.polygon([(50, 6), (58, 14), (24, 48), (16, 40)], steel)
        cv.line(12, 36, 28, 52, 6, col("accent"))
        cv.line(12, 52, 20, 44, 7, hex_colour("#7A5230"))
    elif kind == "ExplosionDamage":
        cv.star(32, 32, 29, 14, hex_colour("#FF8A1A"), points=8)
        cv.star(32, 32, 17, 9, hex_colour("#FFE07A"), points=8)
    elif kind == "ShotDamage":  # a shot with its streak
        cv.polygon([(6, 26), (34, 26), (34, 38), (6, 38)], hex_colour("#FF8A1A", 140))
        cv.circle(40, 32, 14, hex_colour("#FF5A1A"))
        cv.circle(42, 30, 7, hex_colour("#FFD27A"))
    elif kind == "Heal":
        cv.circle(32, 32, 27, green)
        plus(cv, 32, 32, 17, 10, WHITE)
    elif kind == "Charges":  # three stacked bars
        for k in range(3):
            cv.rounded_rect(12, 10 + k * 16, 40, 11, 4, hex_colour("#3FD0C9"))
    return cv


# By the stat's name key; the cost and the mana take the mana icon every screen shows.
STAT_PICTURES = {"STAT_HEALTH": "Health", "STAT_REGEN": "Regen", "STAT_ARMOR": "Armor",
                 "STAT_ARMOR_HEALTH": "ArmorHealth", "STAT_DAMAGE": "Damage",
                 "STAT_EXPLOSION_DAMAGE": "ExplosionDamage", "STAT_SHOT_DAMAGE": "ShotDamage",
                 "STAT_HEAL": "Heal", "STAT_CHARGES": "Charges"}
STAT_SHARED = {"STAT_COST": "Art/Icons/Mana", "STAT_MANA": "Art/Icons/Mana"}


def stat_art():
    os.makedirs(STATS, exist_ok=True)
    for kind in sorted(set(STAT_PICTURES.values())):
        stat_icon(kind).write(os.path.join(STATS, kind + ".png"))
    path = os.path.join(RESOURCES, "UI", "UIEditableData.json")
    with open(path) as f:
        doc = json.load(f)
    for gauges in ("m_heroesStatsGaugesInfo", "m_cardsStatsGaugesInfo"):
        for gauge in doc.get(gauges, []):
            key = gauge.get("m_statName_key", {}).get("_key", "")
            if key in STAT_PICTURES:
                gauge["m_statImage"] = "Art/Icons/Stats/" + STAT_PICTURES[key]
            elif key in STAT_SHARED:
                gauge["m_statImage"] = STAT_SHARED[key]
    write_json(path, doc)


def main():
    chest_skeleton()
    particle_art()
    stat_art()
    os.makedirs(OUT, exist_ok=True)
    for name in sorted(os.listdir(CONFIGS)):
        if not name.endswith(".json"):
            continue
        config = name[:-5]
        path = os.path.join(CONFIGS, name)
        with open(path) as f:
            doc = json.load(f)
        if config in HEROES:
            hero_art(config, doc)
            write_json(path, doc)
            continue
        if config not in PICTURES:
            continue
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
