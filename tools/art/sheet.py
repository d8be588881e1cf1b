#!/usr/bin/env python3
"""docs/visual-design.png: the palette's swatches with their names and contrast, and the stand-in art.

    tools/art/sheet.py [--art assets/resources/Art] [--out docs/visual-design.png]
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import palette  # noqa: E402
from pngdraw import Canvas, hex_colour, paste, read_png, scaled  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--art", default=os.path.join(ROOT, "assets", "resources", "Art"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "visual-design.png"))
    args = parser.parse_args()
    W = 1280
    names = list(palette.COLOURS)
    cols, sw, sh = 4, 300, 64
    rows = (len(names) + cols - 1) // cols
    art = []
    for folder in ("Cards", "Heroes", "Powers", "Arenas", "Icons", "UI"):
        path = os.path.join(args.art, folder)
        for file in sorted(os.listdir(path)):
            if file.endswith(".png"):
                art.append(os.path.join(path, file))
    for file in sorted(os.listdir(os.path.join(args.art, "UI", "Textures"))):
        art.append(os.path.join(args.art, "UI", "Textures", file))
    # The match's objects (not their badges) and, of each level-art set, a platform, its prop and its sky.
    objects = os.path.join(args.art, "Objects")
    art += [os.path.join(objects, f) for f in sorted(os.listdir(objects))
            if f.endswith(".png") and not f.endswith(("_Round.png", "_Box.png"))]
    sets = os.path.join(args.art, "Levels", "Sets")
    for code in sorted(os.listdir(sets)):
        for part in ("Platform4", "Prop", "BackgroundBack"):
            art.append(os.path.join(sets, code, "Textures", "%s_%s.png" % (code, part)))
    thumb, per_row = 96, W // 104
    H = 40 + rows * (sh + 12) + 40 + ((len(art) + per_row - 1) // per_row) * 128 + 20
    c = Canvas(W, H, list(hex_colour(palette.COLOURS["background"])))
    text = hex_colour(palette.COLOURS["text"])
    c.text(16, 12, "PALETTE", 3, text)
    for i, name in enumerate(names):
        x, y = 16 + (i % cols) * (sw + 12), 40 + (i // cols) * (sh + 12)
        fill = hex_colour(palette.COLOURS[name])
        c.rounded_rect(x, y, sw, sh, 10, fill)
        on = palette.TEXT_ON.get(name)
        dark = hex_colour(palette.COLOURS["text-dark"])
        ink = hex_colour(palette.COLOURS[on]) if on else max(
            (text, dark), key=lambda i: palette.contrast(i, fill))
        label = name.upper()
        c.text(x + 10, y + 12, label, 2, ink)
        ratio = palette.contrast(ink, fill)
        c.text(x + 10, y + 36, f"{palette.COLOURS[name][1:]} {ratio:.1f}", 2, ink)
    y0 = 40 + rows * (sh + 12) + 12
    c.text(16, y0, "STAND-IN ART", 3, text)
    y0 += 28
    for i, path in enumerate(art):
        src = read_png(path)
        k = min(thumb / src.width, thumb / src.height)
        small = scaled(src, max(1, int(src.width * k)), max(1, int(src.height * k)))
        x, y = 16 + (i % per_row) * 104, y0 + (i // per_row) * 128
        c.rounded_rect(x - 2, y - 2, thumb + 4, thumb + 4, 6, hex_colour(palette.COLOURS["panel"]))
        paste(c, small, x + (thumb - small.width) // 2, y + (thumb - small.height) // 2)
        label = os.path.splitext(os.path.basename(path))[0][:16]
        c.text(x, y + thumb + 8, label, 1, text)
    c.write(args.out)
    print("sheet:", os.path.relpath(args.out, ROOT))


if __name__ == "__main__":
    main()
