"""The client's visual design in one place: colours, type sizes and spacing. The art generator, the
styling script and docs/visual-design.md all read it."""

COLOURS = {
    # Surfaces, darkest first.
    "background": "#121A2E",
    "background-light": "#1F2C4C",
    "panel": "#22304F",
    "panel-raised": "#2C3C62",
    "panel-outline": "#51648F",
    "overlay": "#05080F",  # drawn at OVERLAY_ALPHA over what lies below a popup
    # Controls.
    "button": "#2A5BBE",
    "button-pressed": "#1E4490",
    "button-disabled": "#4A5266",
    "accent": "#F2B233",  # the main action of a screen; dark text on it
    "accent-pressed": "#C98E1C",
    "close": "#B8303A",
    # Text.
    "text": "#F6F4EE",
    "text-muted": "#C3CADB",
    "text-dark": "#1A140A",
    # Meaning.
    "positive": "#237A45",
    "negative": "#BC3039",
    "soft-currency": "#F5C542",
    "hard-currency": "#3FD0C9",
    "trophy": "#F0A830",
    "experience": "#8C6CF0",
    # Card rarities.
    "rarity-common": "#9AA5B1",
    "rarity-rare": "#3D8BFF",
    "rarity-epic": "#A458F0",
    "rarity-legendary": "#FF9F1A",
}
OVERLAY_ALPHA = 0.7

# Units of the 1080 x 1920 canvas every screen is laid out on (a 1920 x 1080 window shows them at 0.5625:
# body text 40 is 22.5 pixels there).
TYPE_SIZES = {"title": 80, "heading": 60, "button": 48, "body": 40, "number": 46, "small": 32}
# Below this a label is shrunk to fit its rectangle no further.
MIN_TEXT_SIZE = 28
SPACING = [8, 16, 24, 32, 48]

# Contrast between text and what lies behind it: body text and text of 24 px and more.
CONTRAST_BODY = 4.5
CONTRAST_LARGE = 3.0
LARGE_TEXT = 24

RARITIES = ["rarity-common", "rarity-rare", "rarity-epic", "rarity-legendary"]


def rgb(name):
    h = COLOURS[name].lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def unity_colour(name, alpha=1.0):
    r, g, b = rgb(name)
    return {"r": round(r / 255, 4), "g": round(g / 255, 4), "b": round(b / 255, 4), "a": alpha}


def luminance(c):
    def lin(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4

    return 0.2126 * lin(c[0]) + 0.7152 * lin(c[1]) + 0.0722 * lin(c[2])


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


# Which text colour goes on which surface; every pair is checked below and in docs.
TEXT_ON = {
    "background": "text", "background-light": "text", "panel": "text", "panel-raised": "text",
    "button": "text", "button-pressed": "text", "button-disabled": "text", "accent": "text-dark",
    "accent-pressed": "text-dark", "close": "text", "positive": "text", "negative": "text",
    "overlay": "text",
}

if __name__ == "__main__":
    for surface, text in TEXT_ON.items():
        print(f"{text:10} on {surface:16} {contrast(rgb(text), rgb(surface)):5.2f}")
