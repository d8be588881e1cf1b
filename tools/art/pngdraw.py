"""A small RGBA canvas with antialiased shapes and a block font, written as PNG with the standard library.

Shapes are drawn from signed distances (negative inside), so edges are smooth at any size; colours are
(r, g, b, a) tuples of 0..255.
"""
import math
import struct
import zlib


def hex_colour(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def shade(colour, factor):
    """Lighter (factor > 1) or darker (< 1), alpha kept."""
    if factor >= 1:
        return mix(colour, (255, 255, 255, colour[3]), min(factor - 1, 1))
    return (int(colour[0] * factor), int(colour[1] * factor), int(colour[2] * factor), colour[3])


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.px = [list(fill) for _ in range(width * height)]

    def blend(self, x, y, colour, coverage=1.0):
        if coverage <= 0 or x < 0 or y < 0 or x >= self.width or y >= self.height:
            return
        a = colour[3] / 255.0 * min(coverage, 1.0)
        if a <= 0:
            return
        p = self.px[y * self.width + x]
        da = p[3] / 255.0
        out_a = a + da * (1 - a)
        for i in range(3):
            p[i] = int(round((colour[i] * a + p[i] * da * (1 - a)) / out_a)) if out_a > 0 else 0
        p[3] = int(round(out_a * 255))

    def shape(self, distance, colour, box=None, paint=None):
        """Fills where distance(x, y) < 0 (pixel centres), antialiased over one pixel. `paint(x, y)` gives a
        colour per pixel instead of `colour`."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        x0, y0 = max(0, int(x0) - 1), max(0, int(y0) - 1)
        x1, y1 = min(self.width, int(math.ceil(x1)) + 1), min(self.height, int(math.ceil(y1)) + 1)
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = distance(x + 0.5, y + 0.5)
                if d < 0.5:
                    self.blend(x, y, paint(x, y) if paint else colour, 0.5 - d)

    def rounded_rect(self, x, y, w, h, r, colour, paint=None):
        cx, cy, hx, hy = x + w / 2, y + h / 2, w / 2, h / 2

        def d(px, py):
            qx, qy = abs(px - cx) - hx + r, abs(py - cy) - hy + r
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r

        self.shape(d, colour, (x, y, x + w, y + h), paint)

    def circle(self, cx, cy, r, colour, paint=None):
        self.shape(lambda px, py: math.hypot(px - cx, py - cy) - r, colour, (cx - r, cy - r, cx + r, cy + r),
                   paint)

    def ring(self, cx, cy, r, width, colour):
        self.shape(lambda px, py: abs(math.hypot(px - cx, py - cy) - r) - width / 2, colour,
                   (cx - r - width, cy - r - width, cx + r + width, cy + r + width))

    def polygon(self, points, colour, paint=None):
        xs, ys = [p[0] for p in points], [p[1] for p in points]

        def d(px, py):
            best = 1e9
            inside = False
            n = len(points)
            for i in range(n):
                ax, ay = points[i]
                bx, by = points[(i + 1) % n]
                ex, ey = bx - ax, by - ay
                wx, wy = px - ax, py - ay
                t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey or 1)))
                best = min(best, math.hypot(wx - ex * t, wy - ey * t))
                if (ay > py) != (by > py) and px < ax + (py - ay) * ex / (ey or 1e-9):
                    inside = not inside
            return -best if inside else best

        self.shape(d, colour, (min(xs), min(ys), max(xs), max(ys)), paint)

    def line(self, ax, ay, bx, by, width, colour):
        ex, ey = bx - ax, by - ay

        def d(px, py):
            wx, wy = px - ax, py - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey or 1)))
            return math.hypot(wx - ex * t, wy - ey * t) - width / 2

        self.shape(d, colour, (min(ax, bx) - width, min(ay, by) - width, max(ax, bx) + width,
                               max(ay, by) + width))

    def star(self, cx, cy, outer, inner, colour, points=5, turn=-math.pi / 2):
        pts = []
        for i in range(points * 2):
            r = outer if i % 2 == 0 else inner
            a = turn + i * math.pi / points
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(pts, colour)

    def vertical_gradient(self, top, bottom, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        for y in range(y0, y1):
            c = mix(top, bottom, (y - y0) / max(1, y1 - y0 - 1))
            for x in range(x0, x1):
                self.blend(x, y, c)

    def text(self, x, y, text, scale, colour, outline=None):
        """Block letters (5 x 7 cells of `scale` pixels, one cell apart); (x, y) is the top left."""
        if outline:
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, 1), (-1, 1), (1, -1)):
                self._text(x + dx * max(1, scale // 2), y + dy * max(1, scale // 2), text, scale, outline)
        self._text(x, y, text, scale, colour)

    def _text(self, x, y, text, scale, colour):
        for ch in text.upper():
            base, mark = ACCENTED.get(ch, (ch, None))
            rows, top = FONT.get(base, FONT["?"]), 0
            # An accent stands over the full-height letter and a cedilla under it, outside the cell, so an
            # accented capital reads as a capital.
            if mark == "cedilla":
                rows = rows + MARKS[mark]
            elif mark:
                rows, top = MARKS[mark] + rows, -len(MARKS[mark])
            for j, row in enumerate(rows):
                for i, bit in enumerate(row):
                    if bit == "#":
                        self.rounded_rect(x + i * scale, y + (j + top) * scale, scale, scale, scale * 0.2, colour)
            x += 6 * scale

    @staticmethod
    def text_width(text, scale):
        return max(0, len(text) * 6 * scale - scale)

    def write(self, path):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for p in self.px[y * self.width:(y + 1) * self.width]:
                raw.extend(bytes(max(0, min(255, v)) for v in p))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


_GLYPHS = {
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "G": [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "I": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"],
    "J": ["  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "Q": [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    "Z": ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#### ", "    #", "    #", " ### ", "    #", "    #", "#### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": [" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "],
    " ": ["     "] * 7,
    "?": [" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "],
    "!": ["  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "],
    "-": ["     ", "     ", "     ", "#####", "     ", "     ", "     "],
    "+": ["     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "],
    ".": ["     ", "     ", "     ", "     ", "     ", "     ", "  #  "],
    "'": ["  #  ", "  #  ", "     ", "     ", "     ", "     ", "     "],
    "_": ["     ", "     ", "     ", "     ", "     ", "     ", "#####"],
    ":": ["     ", "  #  ", "     ", "     ", "     ", "  #  ", "     "],
    "/": ["    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "],
}
FONT = _GLYPHS
# Accented capitals: the plain letter with its mark.
MARKS = {"grave": [" #   ", "  #  "], "acute": ["   # ", "  #  "], "circumflex": ["  #  ", " # # "],
         "diaeresis": [" # # ", "     "], "cedilla": ["  #  ", " #   "]}
ACCENTED = {"\u00c0": ("A", "grave"), "\u00c2": ("A", "circumflex"), "\u00c7": ("C", "cedilla"),
            "\u00c8": ("E", "grave"), "\u00c9": ("E", "acute"), "\u00ca": ("E", "circumflex"),
            "\u00cb": ("E", "diaeresis"), "\u00ce": ("I", "circumflex"), "\u00cf": ("I", "diaeresis"),
            "\u00d4": ("O", "circumflex"), "\u00d9": ("U", "grave"), "\u00db": ("U", "circumflex"),
            "\u00dc": ("U", "diaeresis")}


def read_png(path):
    """A Canvas from an 8-bit RGBA or RGB PNG (what make_art writes and the client's screenshots are)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, kind = 8, b"", 0, 0, 6
    while pos < len(data):
        length, = struct.unpack(">I", data[pos:pos + 4])
        tag, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
            if depth != 8 or kind not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB or RGBA")
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 4 if kind == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        ftype, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if ftype == 1:
                line[x] = (line[x] + a) & 255
            elif ftype == 2:
                line[x] = (line[x] + b) & 255
            elif ftype == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    canvas = Canvas(width, height)
    for y, line in enumerate(rows):
        for x in range(width):
            p = line[x * channels:(x + 1) * channels]
            canvas.px[y * width + x] = list(p) + ([255] if channels == 3 else [])
    return canvas


def scaled(src, width, height):
    """Nearest-pixel resize (box-averaged when shrinking by a whole factor or more)."""
    out = Canvas(width, height)
    fx, fy = src.width / width, src.height / height
    for y in range(height):
        for x in range(width):
            x0, y0 = int(x * fx), int(y * fy)
            x1, y1 = max(x0 + 1, int((x + 1) * fx)), max(y0 + 1, int((y + 1) * fy))
            acc, n = [0, 0, 0, 0], 0
            for yy in range(y0, min(y1, src.height), max(1, (y1 - y0) // 3)):
                for xx in range(x0, min(x1, src.width), max(1, (x1 - x0) // 3)):
                    p = src.px[yy * src.width + xx]
                    for k in range(4):
                        acc[k] += p[k]
                    n += 1
            out.px[y * width + x] = [v // max(n, 1) for v in acc]
    return out


def paste(dst, src, x0, y0):
    for y in range(src.height):
        for x in range(src.width):
            p = src.px[y * src.width + x]
            dst.blend(x0 + x, y0 + y, p, 1.0)
