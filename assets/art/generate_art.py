#!/usr/bin/env python3
"""Draws the game's pictures as SVG files beside this script, one per sprite path.

One palette and one style for everything: flat shapes with a dark plum outline, a soft light patch on
top and a shade underneath. Frames (buttons, panels, cards, bars) carry data-slice, the border in
pixels that keeps its size when the front end stretches them.

    python3 assets/art/generate_art.py              # rewrites the pictures beside this script
    python3 assets/art/generate_art.py --out DIR    # writes them into DIR instead
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# --- palette ---
INK = "#3b2a55"
WHITE = "#ffffff"
CREAM = "#fff6e3"
SKY = "#8edcff"
SKY_DEEP = "#4fb8f0"
SEA = "#1fa6e0"
SEA_DEEP = "#127fc0"
SAND = "#ffdc8f"
SAND_DEEP = "#f0b95c"
GRASS = "#7ed957"
GRASS_DEEP = "#4fae3a"
SOIL = "#c8864e"
SOIL_DEEP = "#8e5a34"
ROCK = "#9b88b3"
ROCK_DEEP = "#6d5a8a"
WATER = "#52c8ff"
BERRY = "#c44fe0"
BERRY_DEEP = "#8a2fb0"
CASH = "#5cc94a"
CASH_DEEP = "#389a2e"
CAP = "#f0473f"
CAP_DEEP = "#b72a2a"
GOLD = "#ffc834"
GOLD_DEEP = "#e59a13"
SILVER = "#d9dde8"
BRONZE = "#e0945a"
BLUE = "#3d9bff"
BLUE_DEEP = "#2367c9"
GREEN = "#5fd35a"
GREEN_DEEP = "#35a03a"
RED = "#ff5a4f"
RED_DEEP = "#c9302f"
YELLOW = "#ffd23f"
YELLOW_DEEP = "#e6a417"
ORANGE = "#ff9a2e"
ORANGE_DEEP = "#d66a10"
PINK = "#ff8fc0"
GREY = "#b9b4c9"
GREY_DEEP = "#847d99"
DARK = "#2c2442"
SKIN = "#ffcf9e"
SKIN_DEEP = "#e3a373"
STEEL = "#a9c2d6"
STEEL_DEEP = "#6f8ca6"

SW = 4  # outline width at 100 px


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def svg(w, h, body, slice_=None):
    extra = ' data-slice="%d"' % slice_ if slice_ else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>\n%s\n</svg>\n'
            % (w, h, w, h, extra, body))


def style(fill, stroke=INK, sw=SW, opacity=None):
    s = ' fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
    if opacity is not None:
        s += ' opacity="%s"' % f(opacity)
    return s


def rect(x, y, w, h, r, fill, stroke=INK, sw=SW, opacity=None):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (
        f(x), f(y), f(w), f(h), f(r), style(fill, stroke, sw, opacity))


def circle(cx, cy, r, fill, stroke=INK, sw=SW, opacity=None):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), style(fill, stroke, sw, opacity))


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=SW, opacity=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), style(fill, stroke, sw, opacity))


def poly(points, fill, stroke=INK, sw=SW, opacity=None):
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return '<polygon points="%s"%s/>' % (pts, style(fill, stroke, sw, opacity))


def line(points, stroke=INK, sw=SW, opacity=None):
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return '<polyline points="%s"%s/>' % (pts, style("none", stroke, sw, opacity))


def path(d, fill, stroke=INK, sw=SW, opacity=None):
    return '<path d="%s"%s/>' % (d, style(fill, stroke, sw, opacity))


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def shine(x, y, w, h, r):
    """The soft light patch on the upper part of a shape."""
    return rect(x, y, w, h, r, WHITE, None, opacity=0.35)


# --- frames (stretched with a fixed border) ---

def button(color, deep, w=120, h=80):
    body = (rect(2, 8, w - 4, h - 10, 22, deep) +
            rect(2, 2, w - 4, h - 14, 22, color) +
            shine(12, 8, w - 24, (h - 14) * 0.35, 10))
    return svg(w, h, body, 28)


def button_top(color):
    return svg(120, 72, rect(2, 2, 116, 68, 22, color) + shine(12, 8, 96, 22, 10), 28)


def button_bottom(deep):
    return svg(120, 80, rect(2, 2, 116, 76, 22, deep), 28)


def panel(fill=CREAM, edge=INK, w=160, h=160, r=30, band=None):
    body = rect(3, 3, w - 6, h - 6, r, fill, edge, 6)
    if band:
        body += rect(10, 10, w - 20, 34, 18, band, None)
    return svg(w, h, body, 40)


def flat(fill, w=120, h=120, r=20, stroke=INK, opacity=None, sw=SW, slice_=32):
    return svg(w, h, rect(sw / 2 + 1, sw / 2 + 1, w - sw - 2, h - sw - 2, r, fill, stroke, sw, opacity), slice_)


def pill(fill, deep=None, w=120, h=60):
    body = ""
    if deep:
        body += rect(2, 6, w - 4, h - 8, (h - 8) / 2, deep)
    body += rect(2, 2, w - 4, h - 10 if deep else h - 4, (h - 10) / 2, fill) + shine(14, 7, w - 28, 12, 6)
    return svg(w, h, body, 28)


def bar(fill, deep, ghost=False):
    body = rect(2, 2, 116, 36, 18, fill, INK if not ghost else None, 4, 0.45 if ghost else None)
    if not ghost:
        body += rect(10, 7, 96, 9, 4.5, WHITE, None, opacity=0.4) + rect(4, 26, 112, 10, 5, deep, None, opacity=0.5)
    return svg(120, 40, body, 20)


def bar_background(fill):
    return svg(120, 40, rect(2, 2, 116, 36, 18, fill, INK, 3) + rect(8, 8, 104, 8, 4, DARK, None, opacity=0.12), 20)


# --- icons (100 x 100) ---

def icon(body):
    return svg(100, 100, body)


def coin(fill=GOLD, deep=GOLD_DEEP, mark=None):
    body = circle(50, 54, 38, deep) + circle(50, 48, 38, fill) + circle(50, 48, 27, "none", deep, 4)
    body += mark if mark is not None else rect(45, 30, 10, 36, 4, deep, None)
    return body + ellipse(38, 32, 12, 6, WHITE, None, opacity=0.5)


def coin_at(cx, cy, r):
    return (circle(cx, cy + r * 0.15, r, GOLD_DEEP) + circle(cx, cy, r, GOLD) + circle(cx, cy, r * 0.7, "none", GOLD_DEEP, 3) +
            rect(cx - r * 0.13, cy - r * 0.45, r * 0.26, r * 0.9, 2, GOLD_DEEP, None))


def banknote(x=10, y=26, w=80, h=48, fill=CASH, deep=CASH_DEEP):
    return (rect(x, y + 4, w, h, 8, deep) + rect(x, y, w, h, 8, fill) +
            circle(x + w / 2, y + h / 2, h * 0.3, deep, None) +
            rect(x + w / 2 - 3, y + h / 2 - 10, 6, 20, 2, fill, None) +
            circle(x + 12, y + 12, 4, deep, None) + circle(x + w - 12, y + h - 12, 4, deep, None))


def cash_icon():
    return icon(banknote(6, 34, 76, 44, CASH_DEEP, CASH_DEEP) + banknote(16, 20, 76, 44))


def bottle_cap(cx=50, cy=50, r=36, fill=CAP, deep=CAP_DEEP):
    crimp = star_points(cx, cy + 3, r + 6, r - 1, 14)
    top = star_points(cx, cy, r + 6, r - 1, 14)
    return (poly(crimp, deep) + poly(top, fill) + circle(cx, cy, r * 0.62, deep, None, opacity=0.5) +
            circle(cx, cy, r * 0.5, fill, WHITE, 4) + ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.14, WHITE, None, opacity=0.5))


def chip(cx=50, cy=50, r=38, fill=BLUE, deep=BLUE_DEEP):
    body = circle(cx, cy + 5, r, deep) + circle(cx, cy, r, fill)
    for i in range(6):
        a = math.radians(i * 60)
        body += rect(cx + math.cos(a) * r * 0.78 - 6, cy + math.sin(a) * r * 0.78 - 6, 12, 12, 3, WHITE, None)
    return body + circle(cx, cy, r * 0.52, WHITE, deep, 4) + circle(cx, cy, r * 0.32, fill, None)


def star(fill, deep, shadow=False):
    if shadow:
        return icon(poly(star_points(50, 54, 44, 20), GREY, GREY_DEEP, 4, 0.8))
    return icon(poly(star_points(50, 58, 44, 20), deep) + poly(star_points(50, 52, 44, 20), fill) +
                poly(star_points(50, 52, 22, 10), WHITE, None, opacity=0.35))


def glyph_circle(fill, deep, glyph):
    return icon(circle(50, 54, 42, deep) + circle(50, 50, 42, fill) + glyph + ellipse(34, 26, 14, 7, WHITE, None, opacity=0.4))


def check_glyph(color=WHITE, s=1.0, dx=0, dy=0):
    pts = [(30, 52), (45, 66), (72, 36)]
    return line([(dx + 50 + (x - 50) * s, dy + 50 + (y - 50) * s) for x, y in pts], color, 12 * s)


def cross_glyph(color=WHITE, s=1.0):
    a, b = 50 - 16 * s, 50 + 16 * s
    return line([(a, a), (b, b)], color, 12 * s) + line([(a, b), (b, a)], color, 12 * s)


def plus_glyph(color=WHITE, s=1.0):
    a, b = 50 - 20 * s, 50 + 20 * s
    return line([(a, 50), (b, 50)], color, 12 * s) + line([(50, a), (50, b)], color, 12 * s)


def arrow_glyph(direction, color=WHITE):
    pts = [(58, 28), (36, 50), (58, 72)] if direction < 0 else [(42, 28), (64, 50), (42, 72)]
    return line(pts, color, 12)


def tv(broken=False):
    body = (rect(12, 24, 76, 56, 10, DARK) + rect(19, 31, 62, 42, 6, SKY_DEEP if not broken else GREY_DEEP, None) +
            line([(38, 10), (50, 24), (62, 10)], INK, 4) + rect(26, 80, 10, 8, 2, INK, None) + rect(64, 80, 10, 8, 2, INK, None))
    if broken:
        body += line([(30, 36), (46, 52), (38, 58), (60, 70)], WHITE, 4)
    else:
        body += poly([(42, 40), (62, 52), (42, 64)], WHITE, None)
    return icon(body)


def clock():
    return icon(circle(50, 54, 40, BLUE_DEEP) + circle(50, 50, 40, WHITE) + circle(50, 50, 33, "none", BLUE, 5) +
                line([(50, 50), (50, 28)], INK, 6) + line([(50, 50), (66, 58)], INK, 6) + circle(50, 50, 5, INK, None))


def rocket():
    return icon(poly([(50, 6), (68, 34), (68, 70), (32, 70), (32, 34)], SILVER) +
                poly([(32, 48), (16, 72), (32, 70)], RED) + poly([(68, 48), (84, 72), (68, 70)], RED) +
                circle(50, 40, 9, SKY, INK, 4) + poly([(40, 72), (50, 96), (60, 72)], ORANGE, ORANGE_DEEP, 3))


def gift():
    return icon(rect(14, 40, 72, 50, 8, RED) + rect(8, 28, 84, 18, 6, RED_DEEP) + rect(44, 28, 12, 62, 2, GOLD, None) +
                ellipse(38, 22, 13, 8, GOLD) + ellipse(62, 22, 13, 8, GOLD))


def info():
    return glyph_circle(BLUE, BLUE_DEEP, circle(50, 30, 6, WHITE, None) + rect(44, 42, 12, 32, 5, WHITE, None))


def social(fill, deep, glyph):
    return icon(rect(10, 14, 80, 80, 22, deep) + rect(10, 8, 80, 80, 22, fill) + glyph)


def mail():
    return icon(rect(10, 24, 80, 56, 10, WHITE) + line([(12, 28), (50, 56), (88, 28)], INK, 4) + rect(10, 24, 80, 56, 10, "none"))


def vip():
    crown = [(14, 76), (14, 32), (32, 50), (50, 22), (68, 50), (86, 32), (86, 76)]
    return icon(poly([(x, y + 4) for x, y in crown], GOLD_DEEP) + poly(crown, GOLD) + rect(14, 66, 72, 10, 3, GOLD_DEEP, None) +
                circle(50, 52, 6, CAP, None) + circle(14, 32, 5, CAP) + circle(50, 22, 5, CAP) + circle(86, 32, 5, CAP))


def watering_can():
    return icon(path("M20 40 H64 V80 Q64 86 58 86 H26 Q20 86 20 80 Z", BLUE) +
                poly([(64, 50), (88, 30), (92, 36), (64, 66)], BLUE_DEEP) + path("M26 40 Q42 14 58 40", "none", INK, 5) +
                rect(84, 26, 12, 8, 3, BLUE_DEEP) + shine(26, 46, 30, 10, 4))


def person(shirt, hair=SOIL_DEEP, skin=SKIN, hat=None, x=50, y=0, s=1.0):
    def P(px, py):
        return x + (px - 50) * s, y + py * s
    cx, cy = P(50, 30)
    body = path("M%s %s Q%s %s %s %s L%s %s L%s %s Z" % (
        f(P(24, 96)[0]), f(P(24, 96)[1]), f(P(24, 56)[0]), f(P(24, 56)[1]), f(P(50, 56)[0]), f(P(50, 56)[1]),
        f(P(76, 56)[0] if False else P(76, 96)[0]), f(P(76, 96)[1]), f(P(24, 96)[0]), f(P(24, 96)[1])), shirt, INK, SW * s)
    body = rect(P(24, 56)[0], P(24, 56)[1], 52 * s, 44 * s, 20 * s, shirt, INK, SW * s)
    body += circle(cx, cy, 22 * s, skin, INK, SW * s)
    body += path("M%s %s Q%s %s %s %s Z" % (f(P(28, 28)[0]), f(P(28, 28)[1]), f(P(50, 0)[0]), f(P(50, 0)[1]),
                                             f(P(72, 28)[0]), f(P(72, 28)[1])), hair, INK, SW * s)
    if hat:
        body += ellipse(cx, P(50, 14)[1], 30 * s, 7 * s, hat, INK, SW * s) + rect(P(36, 0)[0], P(36, 0)[1], 28 * s, 14 * s, 6 * s, hat, INK, SW * s)
    body += circle(P(42, 32)[0], P(42, 32)[1], 3 * s, INK, None) + circle(P(58, 32)[0], P(58, 32)[1], 3 * s, INK, None)
    body += path("M%s %s Q%s %s %s %s" % (f(P(42, 41)[0]), f(P(42, 41)[1]), f(P(50, 47)[0]), f(P(50, 47)[1]),
                                          f(P(58, 41)[0]), f(P(58, 41)[1])), "none", INK, 3 * s)
    return body


def fruit(kind, cx=50, cy=52, r=30, inactive=False):
    g = GREY if inactive else None
    gd = GREY_DEEP if inactive else None
    if kind == "glimberry":
        body = ""
        for dx, dy in ((-14, 8), (14, 8), (0, -6), (0, 20)):
            body += circle(cx + dx * r / 30, cy + dy * r / 30, r * 0.5, g or BERRY)
            body += circle(cx + dx * r / 30 - r * 0.15, cy + dy * r / 30 - r * 0.15, r * 0.12, WHITE, None, opacity=0.6)
        return body + poly([(cx, cy - r * 0.7), (cx - r * 0.4, cy - r * 1.05), (cx + r * 0.3, cy - r * 1.1)], gd or GREEN)
    if kind == "cherry":
        return (path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (f(cx - r * 0.5), f(cy + r * 0.1), f(cx), f(cy - r), f(cx + r * 0.3), f(cy - r * 1.1),
                                                          f(cx + r * 0.1), f(cy - r * 0.4), f(cx + r * 0.5), f(cy + r * 0.2)), "none", gd or GREEN_DEEP, 4) +
                circle(cx - r * 0.5, cy + r * 0.35, r * 0.5, g or RED) + circle(cx + r * 0.5, cy + r * 0.45, r * 0.5, g or RED) +
                circle(cx - r * 0.65, cy + r * 0.2, r * 0.12, WHITE, None, opacity=0.6))
    if kind == "orange":
        return (circle(cx, cy + 4, r, g or ORANGE) + ellipse(cx + r * 0.2, cy - r * 0.95, r * 0.35, r * 0.16, gd or GREEN) +
                circle(cx - r * 0.35, cy - r * 0.3, r * 0.18, WHITE, None, opacity=0.5))
    if kind == "raspberry":
        body = ""
        for row, n in ((-0.4, 3), (0.1, 4), (0.6, 3), (1.0, 2)):
            for i in range(n):
                body += circle(cx + (i - (n - 1) / 2) * r * 0.42, cy + row * r * 0.8, r * 0.26, g or "#ff4f7b", INK, 3)
        return body + poly([(cx - r * 0.5, cy - r * 0.7), (cx, cy - r * 0.95), (cx + r * 0.5, cy - r * 0.7), (cx, cy - r * 0.5)], gd or GREEN)
    if kind == "dragonfruit":
        body = ellipse(cx, cy + 4, r * 0.85, r, g or "#ff4fa3")
        for a in (-60, -20, 20, 60):
            x = cx + math.sin(math.radians(a)) * r * 0.7
            body += poly([(x - 6, cy + 6), (x + 14 * (1 if a > 0 else -1), cy - 8), (x + 6, cy + 10)], gd or GREEN)
        return body + poly([(cx - 8, cy - r * 0.8), (cx, cy - r * 1.3), (cx + 8, cy - r * 0.8)], gd or GREEN)
    # question mark
    return (circle(cx, cy, r, g or SKY) + path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
        f(cx - 10), f(cy - 8), f(cx), f(cy - 26), f(cx + 12), f(cy - 10), f(cx + 14), f(cy), f(cx), f(cy + 6)), "none", WHITE, 8) +
            circle(cx, cy + 18, 5, WHITE, None))


def pump_glyph():
    return (rect(30, 30, 40, 56, 8, BLUE) + rect(40, 14, 20, 18, 4, STEEL) + rect(70, 44, 18, 10, 3, STEEL) +
            path("M84 56 Q88 70 84 76 Q80 70 84 56 Z", WATER, INK, 3))


def factory_glyph():
    return (poly([(12, 88), (12, 46), (34, 58), (34, 46), (56, 58), (56, 30), (88, 30), (88, 88)], ORANGE) +
            rect(64, 12, 14, 20, 3, GREY) + rect(22, 68, 12, 12, 2, SKY, INK, 3) + rect(46, 68, 12, 12, 2, SKY, INK, 3) +
            rect(68, 68, 12, 20, 2, SOIL, INK, 3))


def truck_glyph(fill=ORANGE, x=0, y=0, s=1.0):
    def R(a, b, w, h, r, c):
        return rect(x + a * s, y + b * s, w * s, h * s, r * s, c, INK, SW * s)
    return (R(6, 30, 58, 42, 6, fill) + R(62, 42, 32, 30, 8, BLUE) + R(70, 48, 16, 12, 3, SKY) +
            circle(x + 24 * s, y + 76 * s, 10 * s, DARK, INK, SW * s) + circle(x + 76 * s, y + 76 * s, 10 * s, DARK, INK, SW * s) +
            circle(x + 24 * s, y + 76 * s, 4 * s, GREY, None) + circle(x + 76 * s, y + 76 * s, 4 * s, GREY, None))


def bottle(x=50, y=0, s=1.0, fill=BERRY):
    def P(px, py):
        return "%s %s" % (f(x + (px - 50) * s), f(y + py * s))
    return (path("M%s L%s L%s Q%s %s L%s Q%s %s L%s L%s Z" % (
        P(42, 8), P(58, 8), P(58, 26), P(72, 34), P(72, 48), P(72, 88), P(72, 94), P(64, 94), P(36, 94),
        P(28, 88)) + " L%s Q%s %s Z" % (P(28, 48), P(28, 34), P(42, 26)), fill, INK, SW * s) +
            rect(x - 10 * s, y + 2 * s, 20 * s, 8 * s, 3 * s, CAP, INK, SW * s) +
            rect(x - 22 * s, y + 50 * s, 44 * s, 22 * s, 4 * s, CREAM, INK, 3 * s) +
            rect(x - 16 * s, y + 34 * s, 6 * s, 50 * s, 3 * s, WHITE, None, opacity=0.35))


def farmer_glyph():
    return person(GREEN, SOIL_DEEP, SKIN, hat=YELLOW)


def parameter(name):
    G = {
        "batch_size": rect(14, 50, 32, 34, 4, BERRY) + rect(54, 50, 32, 34, 4, BERRY) + rect(34, 16, 32, 34, 4, BERRY_DEEP),
        "farmers": person(GREEN, hat=YELLOW, s=0.9, y=6),
        "filling_time": bottle(40, 4, 0.8) + circle(72, 70, 20, WHITE) + line([(72, 70), (72, 58)], INK, 4) + line([(72, 70), (80, 74)], INK, 4),
        "harvest_speed": fruit("glimberry", 56, 56, 26) + line([(8, 40), (26, 40)], INK, 5) + line([(4, 56), (22, 56)], INK, 5) + line([(8, 72), (26, 72)], INK, 5),
        "harvest_volume": rect(14, 48, 72, 40, 10, SOIL) + fruit("glimberry", 50, 36, 22),
        "load_capacity": rect(10, 30, 80, 50, 6, SOIL) + line([(10, 46), (90, 46)], SOIL_DEEP, 4) + line([(10, 62), (90, 62)], SOIL_DEEP, 4),
        "loading_speed": rect(30, 34, 50, 42, 6, SOIL) + line([(6, 42), (22, 42)], INK, 5) + line([(2, 56), (18, 56)], INK, 5) + line([(6, 70), (22, 70)], INK, 5),
        "mixing_time": rect(24, 30, 52, 60, 10, STEEL) + path("M34 52 Q50 40 66 52 Q50 64 34 52 Z", BERRY, INK, 3) + rect(44, 10, 12, 22, 3, GREY),
        "money_discount": banknote(8, 24, 70, 42) + circle(72, 70, 18, RED) + line([(64, 78), (80, 62)], WHITE, 5),
        "pump_rotations_speed": circle(50, 50, 34, STEEL) + circle(50, 50, 12, GREY) + path("M50 16 A34 34 0 0 1 84 50", "none", BLUE, 8),
        "pump_volume": path("M50 10 Q80 52 76 66 Q70 90 50 90 Q30 90 24 66 Q20 52 50 10 Z", WATER) + shine(34, 50, 14, 22, 7),
        "total_performance": rect(14, 60, 18, 28, 3, GREEN) + rect(40, 40, 18, 48, 3, YELLOW) + rect(66, 18, 18, 70, 3, RED),
        "transport_speed": truck_glyph(ORANGE, 0, 0, 0.9),
        "upgrade_costs": coin() ,
        "walking_speed": path("M30 86 Q24 60 40 46 Q60 30 62 14", "none", INK, 6) + ellipse(34, 84, 14, 8, SOIL) + ellipse(66, 64, 14, 8, SOIL),
    }
    return icon(G.get(name, coin()))


def badge(name):
    """A parameter's picture small on a round yellow badge."""
    inner = parameter(name)
    body = inner[inner.index(">", inner.index("<svg")) + 1:inner.rindex("</svg>")]
    return icon(circle(50, 54, 46, YELLOW_DEEP) + circle(50, 50, 46, YELLOW) +
                '<g transform="translate(18 18) scale(0.64)">%s</g>' % body)


def supervisor(i):
    shirts = [BLUE, RED, GREEN, ORANGE, BERRY, YELLOW, SKY_DEEP, PINK]
    hairs = [SOIL_DEEP, DARK, GOLD_DEEP, "#a34a2a", GREY_DEEP]
    skins = [SKIN, "#e8b48a", "#c98a5c", "#8d5a3b"]
    female = i % 2 == 1
    body = person(shirts[i % len(shirts)], hairs[i % len(hairs)], skins[(i // 2) % len(skins)])
    if female:
        body += path("M28 30 Q26 62 20 70 L34 66 Z", hairs[i % len(hairs)]) + path("M72 30 Q74 62 80 70 L66 66 Z", hairs[i % len(hairs)])
    body += rect(38, 66, 24, 6, 3, WHITE, None, opacity=0.6)
    return icon(body)


def small_flame(cx, base, h, outer=ORANGE, inner=YELLOW):
    w = h * 0.45
    return (path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx), f(base), f(cx - w), f(base), f(cx - w * 0.8), f(base - h * 0.4), f(cx - w * 0.4), f(base - h * 0.7), f(cx), f(base - h),
        f(cx + w * 0.4), f(base - h * 0.7), f(cx + w * 0.8), f(base - h * 0.4), f(cx + w), f(base), f(cx), f(base)), outer, RED_DEEP, 3) +
            ellipse(cx, base - h * 0.25, w * 0.45, h * 0.25, inner, None))


def aura(level):
    """Flames around a figure's feet, more and taller with the level; the figure itself stays clear."""
    if level == 0:
        return icon(ellipse(50, 92, 34, 6, GREY_DEEP, None, opacity=0.35))
    body = ellipse(50, 92, 40, 7, ORANGE, None, opacity=0.45)
    spots = [(14, 0.8), (86, 0.8), (28, 0.55), (72, 0.55)][:1 + level]
    for x, k in spots:
        body += small_flame(x, 96, (16 + 8 * level) * k)
    return icon(body)


def flame(on=True, size=1.0):
    if not on:
        return icon(path("M50 92 Q24 90 26 64 Q30 44 50 20 Q70 44 74 64 Q76 90 50 92 Z", GREY, GREY_DEEP))
    s = size
    outer = "M50 %s Q%s 90 %s 64 Q%s 44 50 %s Q%s 44 %s 64 Q%s 90 50 %s Z" % (
        f(92), f(50 - 28 * s), f(50 - 26 * s), f(50 - 22 * s), f(92 - 76 * s), f(50 + 22 * s), f(50 + 26 * s), f(50 + 28 * s), f(92))
    inner = "M50 88 Q36 86 38 70 Q42 58 50 %s Q58 58 62 70 Q64 86 50 88 Z" % f(88 - 46 * s)
    return icon(path(outer, ORANGE, RED_DEEP) + path(inner, YELLOW, None))


# --- scenery ---

def sky_sea_background():
    return svg(200, 200, rect(0, 0, 200, 200, 0, SKY, None) + rect(0, 0, 200, 60, 0, "#b6ebff", None))


def white_background():
    """Tinted by the game (sky, floors by depth, the factory): white with soft shading only."""
    body = rect(0, 0, 300, 200, 0, WHITE, None) + rect(0, 0, 300, 10, 0, WHITE, None)
    for x, y, rx in ((40, 70, 22), (130, 130, 30), (220, 80, 18), (265, 160, 24), (80, 170, 16), (175, 45, 14)):
        body += ellipse(x, y, rx, rx * 0.45, "#000000", None, opacity=0.05)
    body += rect(0, 186, 300, 14, 0, "#000000", None, 0.12)
    return svg(300, 200, body)


def tree(shape_only=False):
    if shape_only:
        return svg(120, 140, ellipse(60, 56, 50, 46, GREEN, INK))
    body = (rect(50, 80, 20, 54, 6, SOIL_DEEP) + ellipse(60, 56, 50, 46, GRASS_DEEP) + ellipse(60, 50, 46, 40, GRASS, None) +
            ellipse(60, 56, 50, 46, "none"))
    for x, y in ((36, 44), (64, 30), (82, 60), (50, 70), (28, 66)):
        body += circle(x, y, 8, BERRY, INK, 3) + circle(x - 2, y - 2, 2, WHITE, None)
    return svg(120, 140, body)


def basket(level):
    """The floor's crate in its lower right corner, fuller with the level."""
    body = ""
    for i in range(min(level, 4)):
        body += circle(70 + i * 6, 76 - (i % 2) * 3, 5, BERRY, INK, 2)
    body += path("M64 76 H96 L93 94 Q92 97 89 97 H71 Q68 97 67 94 Z", SOIL, INK, 2.5)
    body += line([(66, 84), (94, 84)], SOIL_DEEP, 2) + line([(68, 91), (92, 91)], SOIL_DEEP, 2)
    return icon(body)


def count_badge(n):
    dots = ""
    for i in range(n):
        dots += circle(22 + i * 14, 50, 5, WHITE, None)
    return svg(100, 100, circle(50, 50, 44, BERRY) + dots if n else circle(50, 50, 44, GREY, GREY_DEEP))


def farmer_figure(carry):
    body = person(GREEN, SOIL_DEEP, SKIN, hat=YELLOW, y=2, s=0.95)
    if carry:
        body += rect(58, 60, 32, 24, 6, SOIL) + circle(66, 58, 7, BERRY, INK, 3) + circle(80, 58, 7, BERRY, INK, 3)
    return icon(body)


def cave_background():
    body = rect(0, 0, 300, 200, 0, ROCK_DEEP, None)
    for x, y, r in ((40, 60, 30), (140, 150, 40), (250, 70, 34), (90, 180, 20)):
        body += circle(x, y, r, ROCK, None, opacity=0.6)
    return svg(300, 200, body)


def pump(frame=0):
    a = frame * 45
    body = rect(18, 36, 64, 58, 10, BLUE) + rect(30, 14, 40, 24, 6, STEEL) + shine(24, 42, 52, 12, 6)
    body += circle(50, 64, 18, STEEL) + line([(50 + 16 * math.cos(math.radians(a)), 64 + 16 * math.sin(math.radians(a))),
                                           (50 - 16 * math.cos(math.radians(a)), 64 - 16 * math.sin(math.radians(a)))], INK, 5)
    return icon(body)


def water_drop(scale=1.0):
    return icon(path("M50 10 Q84 52 80 66 Q74 92 50 92 Q26 92 20 66 Q16 52 50 10 Z", WATER) + shine(32, 52, 14, 22, 7))


def carriage(level):
    body = rect(10, 30, 80, 44, 8, [ORANGE, RED, BLUE, GREEN, BERRY][level % 5]) + rect(18, 38, 64, 14, 4, WHITE, None, opacity=0.35)
    body += circle(28, 80, 10, DARK) + circle(72, 80, 10, DARK) + rect(4, 18, 92, 14, 5, STEEL)
    return icon(body)


def wheelbarrow_guy(level):
    body = person([BLUE, ORANGE, GREEN, RED, BERRY][level % 5], SOIL_DEEP, SKIN, hat=RED, x=30, s=0.7, y=20)
    body += path("M44 62 H92 L82 82 H52 Z", STEEL) + circle(66, 88, 8, DARK) + circle(60, 58, 8, BERRY, INK, 3) + circle(76, 58, 8, BERRY, INK, 3)
    return icon(body)


def gate_bar():
    """A barrier across the middle of the rectangle it is given."""
    body = rect(2, 45, 96, 10, 5, WHITE, INK, 2.5)
    for x in range(10, 92, 20):
        body += rect(x, 47, 9, 6, 0, RED, None)
    return icon(body + rect(2, 45, 96, 10, 5, "none", INK, 2.5))


# --- factory ---

def factory_hall():
    body = rect(0, 30, 300, 170, 0, "#ffe6b8", None) + rect(0, 30, 300, 12, 0, ORANGE, None)
    for x in range(20, 300, 70):
        body += rect(x, 56, 40, 40, 6, SKY, INK, 4) + line([(x + 20, 56), (x + 20, 96)], INK, 3)
    body += rect(0, 186, 300, 14, 0, GREY, None)
    return svg(300, 200, body)


def blender():
    return icon(rect(24, 8, 52, 60, 10, SKY, INK) + rect(30, 34, 40, 30, 6, BERRY, None, opacity=0.85) +
                shine(30, 14, 12, 40, 5) + rect(18, 66, 64, 28, 8, STEEL) + circle(50, 80, 7, CAP, INK, 3))


def pipe(vertical=True, colour=STEEL, liquid=None):
    if vertical:
        body = rect(34, 0, 32, 100, 6, colour) + rect(28, 0, 44, 10, 3, STEEL_DEEP) + rect(28, 90, 44, 10, 3, STEEL_DEEP)
        if liquid:
            body += rect(42, 10, 16, 80, 6, liquid, None)
    else:
        body = rect(0, 34, 100, 32, 6, colour) + rect(0, 28, 10, 44, 3, STEEL_DEEP) + rect(90, 28, 10, 44, 3, STEEL_DEEP)
        if liquid:
            body += rect(10, 42, 80, 16, 6, liquid, None)
    return icon(body)


def conveyor(frame):
    body = rect(2, 30, 196, 40, 20, DARK) + rect(10, 36, 180, 10, 5, GREY_DEEP, None)
    for i in range(6):
        x = 22 + i * 32 + (frame % 4) * 8
        body += circle(min(x, 180), 56, 9, GREY, INK, 3)
    return svg(200, 100, body)


def funnel():
    return icon(poly([(8, 12), (92, 12), (60, 58), (60, 94), (40, 94), (40, 58)], STEEL) + rect(8, 8, 84, 10, 4, STEEL_DEEP) +
                poly([(20, 18), (80, 18), (56, 52), (44, 52)], BERRY, None, opacity=0.8))


def stream(frame):
    body = ""
    for i in range(4):
        y = 8 + i * 24 + (frame % 3) * 6
        body += ellipse(50, y, 10, 12, BERRY, None, opacity=0.9)
    return icon(rect(40, 0, 20, 100, 10, BERRY, None, opacity=0.5) + body)


def graffiti(i):
    colours = [PINK, YELLOW, SKY_DEEP, GREEN, ORANGE]
    c = colours[i % len(colours)]
    return svg(200, 100, path("M10 70 Q40 10 70 60 T130 50 T190 40", "none", c, 14) +
               poly(star_points(160, 70, 20, 9), YELLOW, INK, 3) + circle(30, 30, 10, c, None))


def input_count(n):
    body = rect(4, 4, 92, 92, 18, CREAM)
    for i in range(n):
        body += circle(24 + (i % 3) * 26, 32 + (i // 3) * 30, 10, BERRY, INK, 3)
    return icon(body)


def lab_table():
    return svg(200, 100, rect(6, 40, 188, 18, 5, SOIL) + rect(16, 56, 12, 42, 3, SOIL_DEEP) + rect(172, 56, 12, 42, 3, SOIL_DEEP) +
               rect(40, 12, 20, 30, 6, SKY) + rect(44, 24, 12, 16, 3, BERRY, None) + circle(110, 26, 14, GREEN, INK, 4) +
               rect(104, 4, 12, 10, 2, WHITE) + rect(146, 14, 16, 28, 4, YELLOW))


def output_icon(i):
    return icon(bottle(50, 2, 0.95, [BERRY, RED, ORANGE, PINK, "#ff4fa3"][i % 5]))


def recipe_pipes():
    return svg(200, 100, rect(0, 40, 200, 20, 6, STEEL) + rect(40, 0, 20, 60, 6, STEEL) + rect(140, 0, 20, 60, 6, STEEL) +
               circle(50, 50, 14, STEEL_DEEP) + circle(150, 50, 14, STEEL_DEEP))


def tower():
    return svg(100, 200, rect(24, 40, 52, 150, 10, STEEL) + ellipse(50, 40, 32, 16, STEEL_DEEP) +
               rect(34, 70, 32, 100, 8, WATER, None, opacity=0.8) + shine(30, 50, 10, 120, 5) +
               line([(24, 190), (10, 198)], INK, 5) + line([(76, 190), (90, 198)], INK, 5))


def big_truck():
    body = rect(4, 24, 130, 64, 8, WHITE) + rect(14, 34, 110, 44, 6, BERRY, None, opacity=0.9)
    body += bottle(48, 34, 0.42) + bottle(80, 34, 0.42) + bottle(112, 34, 0.42)
    body += path("M134 44 H170 Q184 44 188 64 L192 88 H134 Z", ORANGE) + rect(146, 52, 28, 18, 4, SKY)
    body += circle(36, 92, 14, DARK) + circle(36, 92, 5, GREY, None) + circle(160, 92, 14, DARK) + circle(160, 92, 5, GREY, None)
    return svg(200, 110, body)


def water_feeder():
    return icon(rect(20, 20, 60, 70, 10, BLUE) + rect(28, 30, 44, 40, 6, WATER, None) + shine(28, 30, 10, 36, 5) +
                rect(36, 6, 28, 16, 4, STEEL))


def cash_popup():
    return svg(160, 80, rect(4, 8, 152, 64, 32, WHITE) + circle(40, 40, 20, CASH) + rect(36, 28, 8, 24, 3, WHITE, None) +
               rect(70, 30, 70, 10, 5, CASH_DEEP, None) + rect(70, 46, 46, 8, 4, CASH, None))


# --- beach ---

def sand():
    body = rect(0, 0, 300, 200, 0, SAND, None) + rect(0, 0, 300, 16, 0, SAND_DEEP, None, 0.6)
    for x, y in ((40, 60), (130, 120), (220, 70), (260, 160), (80, 170)):
        body += ellipse(x, y, 10, 4, SAND_DEEP, None, opacity=0.6)
    return svg(300, 200, body)


def sea():
    body = rect(0, 0, 300, 200, 0, SEA, None) + rect(0, 120, 300, 80, 0, SEA_DEEP, None, 0.5)
    for x, y in ((30, 40), (130, 80), (220, 30), (70, 150), (240, 130)):
        body += path("M%d %d q12 -10 24 0 q12 10 24 0" % (x, y), "none", WHITE, 5, 0.7)
    return svg(300, 200, body)


def waves():
    return svg(200, 60, path("M0 30 q25 -22 50 0 t50 0 t50 0 t50 0 V60 H0 Z", WHITE, None, opacity=0.8) +
               path("M0 44 q25 -16 50 0 t50 0 t50 0 t50 0 V60 H0 Z", SKY, None))


def seller():
    return icon(person(RED, DARK, "#e8b48a", hat=WHITE) + rect(30, 72, 40, 8, 3, WHITE, None, opacity=0.8))


def beach_kid(i, girl):
    shirts = [YELLOW, PINK, SKY_DEEP, GREEN, ORANGE]
    body = person(shirts[(i + (2 if girl else 0)) % 5], [SOIL_DEEP, GOLD_DEEP, DARK][i % 3], [SKIN, "#e8b48a", "#c98a5c"][i % 3])
    if girl:
        body += circle(24, 28, 10, [SOIL_DEEP, GOLD_DEEP, DARK][i % 3]) + circle(76, 28, 10, [SOIL_DEEP, GOLD_DEEP, DARK][i % 3])
    return icon(body + bottle(84, 58, 0.35))


def beach_table(i):
    body = rect(8, 40, 184, 18, 6, WHITE) + rect(20, 56, 160, 40, 6, [RED, BLUE, GREEN, ORANGE, BERRY][i % 5])
    for k in range(min(i + 1, 5)):
        body += bottle(30 + k * 34, 6, 0.36)
    return svg(200, 100, body + rect(20, 64, 160, 8, 0, WHITE, None, opacity=0.6))


def sign():
    return icon(rect(44, 40, 12, 56, 3, SOIL_DEEP) + rect(8, 10, 84, 40, 8, SOIL) + rect(18, 22, 64, 6, 3, CREAM, None) +
                rect(18, 34, 44, 6, 3, CREAM, None))


def sunshades():
    body = ""
    for x, c in ((50, RED), (150, YELLOW)):
        body += rect(x - 3, 40, 6, 56, 3, WHITE) + path("M%d 44 Q%d 0 %d 44 Z" % (x - 44, x, x + 44), c)
        body += path("M%d 44 Q%d 8 %d 44" % (x - 14, x, x + 14), "none", WHITE, 4)
    return svg(200, 100, body)


def street_lamps():
    body = ""
    for x in (30, 170):
        body += rect(x - 4, 20, 8, 78, 3, DARK) + circle(x, 18, 12, YELLOW) + circle(x, 18, 20, YELLOW, None, opacity=0.3)
    return svg(200, 100, body)


def ball():
    return icon(circle(50, 50, 40, WHITE) + path("M50 10 A40 40 0 0 1 90 50 L50 50 Z", RED, None) +
                path("M50 90 A40 40 0 0 1 10 50 L50 50 Z", BLUE, None) + circle(50, 50, 40, "none") + circle(50, 50, 8, YELLOW))


def rocket_launcher():
    return icon(rect(18, 70, 64, 24, 6, GREY) + poly([(40, 70), (30, 40), (70, 40), (60, 70)], STEEL) +
                poly([(50, 4), (62, 24), (62, 44), (38, 44), (38, 24)], RED) + circle(50, 26, 5, SKY, INK, 3))


def slot_machine():
    body = rect(14, 14, 72, 80, 12, RED) + rect(22, 30, 56, 30, 6, WHITE)
    for i, c in enumerate((BERRY, ORANGE, CAP)):
        body += circle(33 + i * 17, 45, 6, c, None)
    return icon(body + rect(84, 30, 8, 30, 3, STEEL) + circle(88, 26, 7, YELLOW) + rect(26, 68, 48, 16, 5, GOLD))


# --- map and people ---

def land_cover():
    return svg(200, 200, path("M30 110 Q20 50 80 40 Q150 20 170 80 Q190 150 120 170 Q40 180 30 110 Z", GRASS, GRASS_DEEP, 6) +
               ellipse(90, 90, 30, 20, GRASS_DEEP, None, opacity=0.5) + circle(130, 120, 14, BERRY, INK, 3))


def land_card():
    return flat(CREAM, 160, 200, 26, INK, sw=5, slice_=40)


def hand():
    return icon(path("M36 92 Q22 72 22 58 Q22 50 30 52 L38 60 V18 Q38 10 45 10 Q52 10 52 18 V46 Q60 42 66 48 Q74 46 78 54 Q86 54 86 64 V74 Q86 88 74 94 Z",
                     WHITE, INK, 5) + line([(52, 46), (52, 58)], INK, 3) + line([(66, 48), (66, 60)], INK, 3))


def focus_ring():
    """A bright ring round what the tutorial points at, with a soft dark halo outside it."""
    return icon(circle(50, 50, 44, "none", INK, 8, opacity=0.35) + circle(50, 50, 40, "none", YELLOW, 7) +
                circle(50, 50, 36, "none", WHITE, 2.5))


def granny():
    body = person(PINK, GREY, SKIN) + circle(50, 10, 10, GREY) + circle(42, 32, 7, "none", INK, 2.5) + circle(58, 32, 7, "none", INK, 2.5)
    return icon(body)


def speech_bubble():
    return svg(160, 120, path("M20 6 H140 Q154 6 154 20 V80 Q154 94 140 94 H38 L14 116 L20 94 Q6 94 6 80 V20 Q6 6 20 6 Z", WHITE, INK, 5), 40)


def touch_circle():
    return icon(circle(50, 50, 40, "none", WHITE, 6, 0.9) + circle(50, 50, 30, WHITE, None, opacity=0.25))


def pointer():
    return icon(poly([(50, 94), (14, 40), (36, 40), (36, 6), (64, 6), (64, 40), (86, 40)], YELLOW) +
                rect(42, 12, 8, 24, 3, WHITE, None, opacity=0.5))


def loading():
    body = ""
    for i in range(8):
        a = math.radians(i * 45)
        body += circle(50 + 32 * math.cos(a), 50 + 32 * math.sin(a), 4 + i * 0.9, BLUE, None, opacity=0.3 + i * 0.08)
    return icon(body)


# --- the catalogue ---

def catalogue():
    A = {}
    # buttons
    for name, c, d in (("blue", BLUE, BLUE_DEEP), ("green", GREEN, GREEN_DEEP), ("red", RED, RED_DEEP),
                       ("yellow", YELLOW, YELLOW_DEEP), ("plain", CREAM, GREY)):
        A["Buttons/button_" + name] = button(c, d)
        A["Buttons/button_%s_top" % name] = button_top(c)
        A["Buttons/button_%s_bottom" % name] = button_bottom(d)
    A["Buttons/close_button"] = glyph_circle(RED, RED_DEEP, cross_glyph())
    A["Buttons/arrow_left"] = glyph_circle(YELLOW, YELLOW_DEEP, arrow_glyph(-1))
    A["Buttons/arrow_right"] = glyph_circle(YELLOW, YELLOW_DEEP, arrow_glyph(1))
    A["Buttons/pill"] = pill(WHITE)
    A["Buttons/pill_button"] = pill(GREEN, GREEN_DEEP)
    A["Buttons/pill_highlight_enabled"] = pill(YELLOW, YELLOW_DEEP)
    A["Buttons/pill_highlight_disabled"] = pill(GREY, GREY_DEEP)
    # Seen by nobody, yet a picture: it still takes taps where it lies.
    A["Buttons/Template/transparent"] = svg(100, 100, rect(0, 0, 100, 100, 0, WHITE, None, opacity=0.06))
    for name, c, d in (("green", GREEN, GREEN_DEEP), ("orange", ORANGE, ORANGE_DEEP), ("blue", BLUE, BLUE_DEEP),
                       ("grey", GREY, GREY_DEEP), ("red", RED, RED_DEEP), ("slot_red", RED, RED_DEEP),
                       ("slot_yellow", YELLOW, YELLOW_DEEP)):
        A["Buttons/Template/%s_top" % name] = button_top(c)
        A["Buttons/Template/%s_selected" % name] = button_top(d)
        A["Buttons/Template/%s_shadow" % name] = button_bottom(d)
    A["Buttons/Template/basic_grey"] = button(GREY, GREY_DEEP)
    A["Buttons/Template/worldswitch_ellipse_top"] = svg(160, 80, ellipse(80, 40, 76, 36, BLUE) + ellipse(80, 22, 52, 10, WHITE, None, opacity=0.35))
    A["Buttons/Template/worldswitch_ellipse_inactive_top"] = svg(160, 80, ellipse(80, 40, 76, 36, GREY, GREY_DEEP) + ellipse(80, 22, 52, 10, WHITE, None, opacity=0.3))
    A["Buttons/Template/bubble_corner_shadow"] = icon(circle(50, 54, 40, DARK, None, opacity=0.3))
    A["Buttons/Template/bubble_corner_top"] = icon(circle(50, 50, 40, RED) + shine(30, 20, 40, 16, 8))
    A["Buttons/Template/corner_circle_green"] = icon(circle(50, 50, 40, GREEN) + shine(30, 20, 40, 16, 8))
    A["Buttons/Template/corner_circle_yellow"] = icon(circle(50, 50, 40, YELLOW) + shine(30, 20, 40, 16, 8))
    # frames
    A["Modals/panel"] = panel()
    A["Modals/fullscreen_background"] = svg(100, 100, rect(0, 0, 100, 100, 0, DARK, None, opacity=0.6))
    A["Modals/info_banner"] = svg(200, 80, rect(3, 3, 194, 74, 20, BLUE_DEEP, INK, 5) + shine(14, 10, 172, 20, 10), 30)
    A["Modals/input_field"] = flat(WHITE, 120, 60, 14, GREY_DEEP, sw=4, slice_=20)
    A["Snackbar/snackbar_dark"] = flat(DARK, 160, 80, 24, None, opacity=0.9, slice_=30)
    A["Snackbar/snackbar_light"] = flat(CREAM, 160, 80, 24, INK, slice_=30)
    A["Settings/toggle_background"] = pill(GREY, GREY_DEEP, 120, 60)
    A["Settings/toggle_on"] = pill(GREEN, GREEN_DEEP, 120, 60)
    A["Backgrounds/white_background"] = white_background()
    A["Statistics/tile_normal"] = flat(WHITE, slice_=30)
    A["Statistics/tile_boosted"] = flat("#fff0b3", slice_=30)
    A["Statistics/row_normal"] = flat(CREAM, 160, 60, 16, INK, slice_=22)
    A["Statistics/row_boosted"] = flat("#fff0b3", 160, 60, 16, ORANGE, slice_=22)
    A["Statistics/indicator_on"] = icon(circle(50, 50, 30, GREEN) + shine(36, 30, 28, 10, 5))
    A["Statistics/indicator_off"] = icon(circle(50, 50, 30, GREY, GREY_DEEP))
    A["Statistics/bubble_shadow"] = icon(ellipse(50, 60, 44, 30, DARK, None, opacity=0.25))
    A["UpgradeModal/row_highlight"] = flat("#fff0b3", 160, 60, 16, GOLD_DEEP, slice_=22)
    A["UpgradeModal/slider_track"] = svg(200, 40, rect(2, 10, 196, 20, 10, GREY, GREY_DEEP, 3), 16)
    A["UpgradeModal/slider_handle"] = icon(circle(50, 50, 34, ORANGE) + shine(32, 26, 36, 12, 6))
    for i in range(1, 6):
        A["UpgradeModal/bubble_%d" % i] = icon(circle(50, 50, 40, [GREEN, YELLOW, ORANGE, RED, BERRY][i - 1]) + shine(30, 20, 40, 14, 7))
    A["UpgradeModal/notification_positive"] = glyph_circle(GREEN, GREEN_DEEP, poly([(50, 24), (74, 56), (58, 56), (58, 76), (42, 76), (42, 56), (26, 56)], WHITE, None))
    A["UpgradeModal/notification_negative"] = glyph_circle(RED, RED_DEEP, poly([(50, 76), (74, 44), (58, 44), (58, 24), (42, 24), (42, 44), (26, 44)], WHITE, None))
    A["Timer/background_normal_left"] = svg(60, 60, rect(3, 3, 90, 54, 27, BLUE), 26)
    A["Timer/background_normal_right"] = svg(60, 60, rect(-33, 3, 90, 54, 27, SKY), 26)
    A["Timer/background_warning_left"] = svg(60, 60, rect(3, 3, 90, 54, 27, RED), 26)
    A["Timer/background_warning_right"] = svg(60, 60, rect(-33, 3, 90, 54, 27, "#ffb0a8"), 26)
    A["Timer/cell"] = flat(WHITE, 60, 60, 12, INK, slice_=18)
    # progress bars
    A["Progressbar/beautiful_background"] = svg(120, 40, rect(2, 2, 116, 36, 18, DARK, None, opacity=0.35) +
                                                rect(8, 26, 104, 8, 4, WHITE, None, opacity=0.15), 20)
    A["Progressbar/basic_background"] = bar_background(GREY)
    for name, c, d in (("beautiful_orange", ORANGE, ORANGE_DEEP), ("basic_blue", BLUE, BLUE_DEEP),
                       ("basic_green", GREEN, GREEN_DEEP), ("basic_dark_orange", ORANGE_DEEP, RED_DEEP)):
        A["Progressbar/%s_highlight" % name] = bar(c, d)
        A["Progressbar/%s_ghost" % name] = bar(c, d, True)
    A["Progressbar/target_star"] = star(GOLD, GOLD_DEEP)
    # cards
    for name, c in (("background_blue", SKY), ("background_premium_black", DARK), ("background_premium_blue", BLUE),
                    ("background_premium_green", GREEN), ("background_premium_plain_light_blue", "#bfe9ff"),
                    ("background_premium_plain_red", "#ffb6ad"), ("background_premium_plain_yellow", "#ffe79a"),
                    ("background_premium_red", RED)):
        A["Cards/" + name] = panel(c, INK, 160, 200, 26)
    A["Cards/corner_green"] = svg(60, 60, poly([(0, 0), (60, 0), (0, 60)], GREEN, None))
    A["Cards/corner_grey"] = svg(60, 60, poly([(0, 0), (60, 0), (0, 60)], GREY, None))
    A["Cards/count_badge"] = icon(circle(50, 50, 38, RED) + shine(32, 24, 36, 12, 6))
    A["Cards/discount"] = icon(poly(star_points(50, 50, 46, 36, 12), YELLOW) + rect(30, 44, 40, 12, 4, RED, None))
    A["Cards/dashes_premium_green"] = svg(200, 20, "".join(rect(x, 6, 16, 8, 4, GREEN_DEEP, None) for x in range(4, 196, 26)))
    A["Cards/dashes_premium_orange"] = svg(200, 20, "".join(rect(x, 6, 16, 8, 4, ORANGE_DEEP, None) for x in range(4, 196, 26)))
    for name, c, d in (("green", GREEN, GREEN_DEEP), ("red", RED, RED_DEEP), ("yellow", YELLOW, YELLOW_DEEP)):
        A["Cards/ribbon_" + name] = svg(200, 60, poly([(0, 10), (200, 10), (186, 30), (200, 50), (0, 50), (14, 30)], c) +
                                        rect(16, 16, 168, 8, 4, WHITE, None, opacity=0.35), 30)
    for n in (5, 21, 28, 100):
        A["Cards/strips_%d" % n] = svg(200, 200, "".join(
            poly([(x, 0), (x + 20, 0), (x - 80, 200), (x - 100, 200)], WHITE, None, opacity=0.15) for x in range(0, 320, 40)))
    for fam, draw in (("caps", lambda k: bottle_cap(50, 52, 22 + k * 5)), ("coins", lambda k: coin()),
                      ("chips", lambda k: chip(50, 50, 24 + k * 5))):
        for k in range(6):
            A["Cards/%s_%d" % (fam, k)] = icon(draw(min(k, 3)) if fam != "coins" else
                                               "".join(coin_at(50 + (j - k / 2) * 9, 58 - j * 5, 26) for j in range(k + 1)))
    boosts = [rocket, lambda: flame(True), clock, gift, lambda: icon(coin()), lambda: icon(bottle_cap())]
    for k in range(6):
        A["Cards/boost_%d" % k] = boosts[k]()
    # icons
    A["Icons/cash_icon"] = cash_icon()
    A["Sprites/Icons/cash"] = cash_icon()
    A["Icons/coin_icon"] = icon(coin())
    A["Icons/idle_income_icon"] = icon(banknote(8, 30, 64, 40) + circle(70, 66, 22, WHITE) + line([(70, 66), (70, 52)], INK, 4) + line([(70, 66), (80, 70)], INK, 4))
    A["Icons/Icon_Diamond2"] = icon(bottle_cap())
    A["Icons/bottle_caps_icon"] = icon(bottle_cap())
    A["Icons/chips_icon"] = icon(chip())
    A["Icons/rocket_icon"] = rocket()
    A["Icons/reward_icon"] = gift()
    A["Icons/daily_reward"] = gift()
    A["Icons/info_icon"] = info()
    A["Icons/facebook_icon"] = social(BLUE, BLUE_DEEP, rect(46, 26, 12, 56, 4, WHITE, None) + rect(36, 44, 30, 10, 4, WHITE, None) + path("M52 30 Q54 22 66 22", "none", WHITE, 10))
    A["Icons/instagram_icon"] = social(PINK, BERRY_DEEP, rect(26, 22, 48, 48, 14, "none", WHITE, 7) + circle(50, 46, 11, "none", WHITE, 7))
    A["Icons/twitter_icon"] = social(SKY_DEEP, BLUE_DEEP, path("M24 60 Q40 66 56 52 Q70 40 70 28 L78 24 Q70 20 62 26 Q50 20 44 34 Q32 34 26 28 Q24 44 38 50 Q30 56 24 60 Z", WHITE, None))
    A["Icons/reddit_icon"] = social(ORANGE, ORANGE_DEEP, ellipse(50, 54, 26, 18, WHITE, None) + circle(42, 52, 4, ORANGE, None) + circle(58, 52, 4, ORANGE, None) + circle(66, 26, 6, WHITE, None))
    A["Icons/mail_icon"] = mail()
    A["Icons/app_store_icon"] = social(BLUE, BLUE_DEEP, poly(star_points(50, 48, 26, 11), WHITE, None))
    A["Icons/check_icon"] = glyph_circle(GREEN, GREEN_DEEP, check_glyph())
    A["Icons/clock_icon"] = clock()
    A["Icons/star_shadow"] = star(GREY, GREY_DEEP, True)
    A["Icons/star_bronze"] = star(BRONZE, SOIL_DEEP)
    A["Icons/star_silver"] = star(SILVER, GREY_DEEP)
    A["Icons/star_golden"] = star(GOLD, GOLD_DEEP)
    A["Icons/vip_icon"] = vip()
    A["Icons/tv_icon"] = tv()
    A["Icons/broken_tv"] = tv(True)
    A["Icons/watering_can"] = watering_can()
    A["Icons/watering_can_icon"] = watering_can()
    A["Trees/watering_can"] = watering_can()
    A["Icons/plus_icon"] = glyph_circle(GREEN, GREEN_DEEP, plus_glyph())
    A["Icons/manager_cash_icon"] = icon(person(BLUE, s=0.8, y=4) + circle(76, 72, 18, CASH) + rect(72, 62, 8, 20, 3, WHITE, None))
    A["Icons/manager_supercash_icon"] = icon(person(BLUE, s=0.8, y=4) + bottle_cap(76, 72, 14))
    A["Icons/loading_icon"] = loading()
    A["Icons/seller_icon"] = seller()
    A["Icons/vip_farmer_icon"] = icon(person(GREEN, hat=GOLD, s=0.9, y=8) + poly(star_points(78, 22, 16, 7), GOLD))
    A["Icons/easter_pack_icon"] = icon(ellipse(50, 56, 30, 38, PINK) + path("M22 50 Q36 40 50 50 Q64 60 78 50", "none", WHITE, 6) + circle(38, 70, 5, YELLOW, None) + circle(62, 70, 5, SKY, None))
    for i in range(1, 4):
        A["Icons/manager_%d" % i] = supervisor(i - 1)
    for size, k in (("small", 0), ("medium", 1), ("large", 2)):
        caps = "".join(bottle_cap(50 + (j - k / 2) * 18, 58 - (j % 2) * 14, 22) for j in range(k + 1))
        A["Icons/Packages/bottle_caps_" + size] = icon(caps)
        notes = "".join(banknote(8 + j * 6, 40 - j * 12, 76, 40) for j in range(k + 1))
        A["Icons/Packages/cash_" + size] = icon(notes)
    A["Icons/Packages/chips_small"] = icon(chip(50, 54, 32))
    A["Icons/Packages/chips_large"] = icon(chip(36, 60, 28) + chip(64, 44, 28))
    A["Icons/fire_boost_icon"] = flame(True)
    A["Icons/special_offer_1"] = icon(poly(star_points(50, 50, 46, 34, 14), RED) + poly(star_points(50, 50, 22, 10), YELLOW, None))
    A["Icons/special_offer_2"] = icon(poly(star_points(50, 50, 46, 34, 14), BERRY) + bottle_cap(50, 50, 18))
    A["Icons/list_point"] = icon(circle(50, 50, 22, BERRY) + circle(44, 44, 6, WHITE, None, opacity=0.6))
    A["Icons/glimberry_icon"] = icon(fruit("glimberry"))
    A["Icons/fruit_icon"] = icon(fruit("glimberry"))
    A["Icons/water_icon"] = water_drop()
    A["Icons/factory_icon"] = icon(factory_glyph())
    A["Icons/transport_icon"] = icon(truck_glyph())
    A["Icons/pump_icon"] = icon(pump_glyph())
    A["Icons/farm_icon"] = icon(farmer_glyph())
    A["Icons/bottleneck_icon"] = glyph_circle(ORANGE, ORANGE_DEEP, rect(44, 22, 12, 36, 5, WHITE, None) + circle(50, 72, 7, WHITE, None))
    A["Icons/bottleneck_2"] = glyph_circle(RED, RED_DEEP, rect(44, 22, 12, 36, 5, WHITE, None) + circle(50, 72, 7, WHITE, None))
    A["Icons/Icon_Music"] = glyph_circle(BERRY, BERRY_DEEP, circle(38, 68, 10, WHITE, None) + circle(64, 62, 10, WHITE, None) + poly([(44, 68), (44, 26), (74, 20), (74, 62), (70, 62), (70, 30), (48, 34), (48, 68)], WHITE, None))
    A["Icons/Icon_Volume"] = glyph_circle(BLUE, BLUE_DEEP, poly([(24, 42), (36, 42), (52, 28), (52, 72), (36, 58), (24, 58)], WHITE, None) + path("M60 38 Q68 50 60 62", "none", WHITE, 6) + path("M68 30 Q80 50 68 70", "none", WHITE, 6))
    A["Icons/inventory_icon"] = icon(rect(14, 34, 72, 56, 10, SOIL) + rect(10, 24, 80, 20, 6, SOIL_DEEP) + rect(42, 40, 16, 14, 4, GOLD))
    A["Icons/shop_icon"] = icon(rect(16, 40, 68, 50, 6, WHITE) + path("M10 40 L20 14 H80 L90 40 Z", RED) + rect(40, 58, 20, 32, 4, SKY))
    A["Icons/statistics_icon"] = icon(rect(14, 60, 18, 28, 3, GREEN) + rect(40, 40, 18, 48, 3, YELLOW) + rect(66, 18, 18, 70, 3, RED))
    A["Icons/trash_icon"] = icon(rect(24, 30, 52, 62, 8, GREY) + rect(16, 20, 68, 12, 4, GREY_DEEP) + rect(40, 10, 20, 12, 4, GREY_DEEP))
    A["Icons/world_icon"] = icon(circle(50, 50, 40, SEA) + path("M24 40 Q34 20 52 30 Q58 44 44 52 Q30 60 24 40 Z", GRASS, INK, 3) + path("M58 62 Q72 52 80 62 Q74 80 60 78 Z", GRASS, INK, 3))
    A["Icons/like"] = glyph_circle(BLUE, BLUE_DEEP, path("M30 48 H40 V74 H30 Z M44 48 L56 24 Q64 24 62 40 H74 Q80 42 76 52 L70 72 Q68 76 62 76 H44 Z", WHITE, None))
    A["Icons/menu"] = icon(rect(14, 14, 72, 72, 18, WHITE) + rect(28, 30, 44, 8, 4, INK, None) + rect(28, 46, 44, 8, 4, INK, None) + rect(28, 62, 44, 8, 4, INK, None))
    A["Icons/notification_circle"] = icon(circle(50, 50, 34, RED) + rect(45, 30, 10, 26, 4, WHITE, None) + circle(50, 66, 6, WHITE, None))
    A["Icons/pointer"] = pointer()
    for i in range(1, 7):
        glyphs = [rocket, lambda: flame(True), clock, gift, lambda: icon(coin()), lambda: icon(bottle_cap())]
        A["Icons/boost_%d" % i] = glyphs[(i - 1) % len(glyphs)]()
    for k in ("glimberry", "cherry", "orange", "raspberry", "dragonfruit", "question_mark"):
        A["Icons/Chains/" + k] = icon(fruit(k))
        A["Icons/Chains/%s_inactive" % k] = icon(fruit(k, inactive=True))
    A["Icons/Chains/glimberry_truck"] = icon(truck_glyph(BERRY))
    for p in ("batch_size", "farmers", "filling_time", "harvest_speed", "harvest_volume", "load_capacity", "loading_speed",
              "mixing_time", "money_discount", "pump_rotations_speed", "pump_volume", "total_performance", "transport_speed",
              "upgrade_costs", "walking_speed"):
        A["Icons/Parameters/" + p] = parameter(p)
    for p in ("money_discount", "walking_speed", "harvest_speed", "harvest_volume", "pump_rotations_speed", "pump_volume",
              "transport_speed", "loading_speed", "load_capacity", "mixing_time", "filling_time", "batch_size"):
        A["Supervisors/Boosts/" + p] = badge(p)
    for name in ("harvest_speed", "walking_speed", "upgrade_costs", "load_capacity"):
        A["UpgradeModal/notification_" + name] = parameter(name)
    # the world
    A["Trees/tree"] = tree()
    A["Trees/tree_shape"] = tree(True)
    A["Farmers/farmer"] = farmer_figure(False)
    A["Onboarding/farmer"] = farmer_figure(False)
    A["Farmers/flame_off"] = aura(0)
    A["Farmers/flame_on"] = aura(2)
    for i in range(5):
        A["Farmers/fruit_%d" % i] = icon(fruit(["glimberry", "cherry", "orange", "raspberry", "dragonfruit"][i]))
    for i in range(6):
        A["Farms/box_%d" % i] = basket(i)
        A["Farms/count_%d" % i] = count_badge(i)
        A["Transport/carriage_%d" % i] = carriage(i)
        A["Transport/wheelbarrow_guy_%d" % i] = wheelbarrow_guy(i)
        A["Factory/input_count_%d" % i] = input_count(i)
        A["Factory/output_icon_%d" % i] = output_icon(i)
        A["Factory/graffiti_%d" % i] = graffiti(i)
        A["Factory/conveyor_%d" % i] = conveyor(i)
        A["Factory/blender_pipe_%d" % i] = pipe(True, STEEL, BERRY if i % 2 else None)
        A["Factory/glimberry_stream_%d" % i] = stream(i)
        A["Beach/beach_boy_%d" % i] = beach_kid(i, False)
        A["Beach/beach_girl_%d" % i] = beach_kid(i, True)
        A["Beach/beach_table_%d" % i] = beach_table(i)
        A["Supervisors/body_%d" % i] = supervisor(i)
    A["Transport/gate_bar"] = gate_bar()
    A["Container/Conveyor"] = conveyor(0)
    A["Factory/factory_hall"] = factory_hall()
    A["Factory/blender"] = blender()
    A["Factory/cash_popup"] = cash_popup()
    A["Factory/funnel"] = funnel()
    A["Factory/funnel_pipe"] = pipe(True)
    A["Factory/glimberry_stream"] = stream(0)
    A["Factory/laboratory_table"] = lab_table()
    A["Factory/recipe_pipes"] = recipe_pipes()
    A["Factory/tower"] = tower()
    A["Factory/truck"] = big_truck()
    A["Factory/water_feeder"] = water_feeder()
    A["Factory/water_pipe"] = pipe(False, STEEL, WATER)
    A["Beach/ball"] = ball()
    A["Beach/beach_sign"] = sign()
    A["Beach/rocket_launcher"] = rocket_launcher()
    A["Beach/sand"] = sand()
    A["Beach/sea"] = sea()
    A["Beach/seller"] = seller()
    A["Beach/slot_machine"] = slot_machine()
    A["Beach/street_lamps"] = street_lamps()
    A["Beach/sunshades"] = sunshades()
    A["WorldMap/land_cover"] = land_cover()
    A["WorldMap/sea"] = sea()
    A["WorldMap/waves"] = waves()
    A["WorldOverview/land_card"] = land_card()
    A["Decorations/flower"] = icon(rect(83, 78, 3, 18, 1.5, GREEN_DEEP, None) + "".join(
        circle(84 + 6 * math.cos(math.radians(a)), 76 + 6 * math.sin(math.radians(a)), 5, PINK, INK, 2) for a in range(0, 360, 72)) +
        circle(84, 76, 4, YELLOW, INK, 2))
    A["Decorations/glimberry"] = icon(ellipse(14, 90, 12, 8, GRASS_DEEP, INK, 2) + fruit("glimberry", 14, 84, 7))
    A["Effects/touch_circle"] = touch_circle()
    A["GameImages/manager_placeholder_color"] = supervisor(0)
    A["GameImages/manager_placeholder_grey"] = icon(person(GREY, GREY_DEEP, SILVER))
    A["Supervisors/supervisor_placeholder"] = icon(person(GREY, GREY_DEEP, SILVER))
    A["Supervisors/flame_off"] = aura(0)
    A["Supervisors/flame_on"] = aura(2)
    for i in range(1, 4):
        A["Supervisors/flame_%d" % i] = aura(i)
    A["Onboarding/granny"] = granny()
    A["Onboarding/hand"] = hand()
    # What rides the belt to the truck.
    A["Factory/bottle"] = icon(bottle(50, 2, 0.95))
    A["Onboarding/focus_ring"] = focus_ring()
    A["Onboarding/speech_bubble"] = speech_bubble()
    return A


def main(argv):
    out = HERE
    if len(argv) == 2 and argv[0] == "--out":
        out = os.path.abspath(argv[1])
    elif argv:
        print("usage: generate_art.py [--out DIR]", file=sys.stderr)
        return 2
    pictures = catalogue()
    written = 0
    for name, text in sorted(pictures.items()):
        target = os.path.join(out, name + ".svg")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        old = None
        if os.path.exists(target):
            with open(target, encoding="utf-8") as fh:
                old = fh.read()
        if old != text:
            with open(target, "w", encoding="utf-8") as fh:
                fh.write(text)
            written += 1
    # Pictures no longer drawn go, so the folder holds exactly the catalogue.
    wanted = {os.path.join(out, n + ".svg") for n in pictures}
    for root, _, files in os.walk(out):
        for name in files:
            full = os.path.join(root, name)
            if name.endswith(".svg") and full not in wanted:
                os.remove(full)
    print("%d pictures, %d written" % (len(pictures), written))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
