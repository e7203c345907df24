#!/usr/bin/python3
"""Draws the program's pictures: background.jpg and splash-logo.gif with their @2x versions for
high-density screens, the icon at each size icon-sizes.txt lists, and icon.ico holding them all;
for the web edition, the icon at 192 and 512 pixels and a maskable one.

Run from anywhere with Debian's Python, python3-pil and fonts-dancingscript (the lettering's face):
    /usr/bin/python3 assets/make_assets.py
Every random choice comes from a fixed seed, so a re-run rewrites identical files.
"""

import math
import pathlib
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

kAssetDir = pathlib.Path(__file__).resolve().parent
kFontPath = pathlib.Path("/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf")
kSeed = 1402

# Shapes are drawn at this multiple of the final size and box-filtered down, which gives smooth
# edges while one-pixel lines that sit on the grid stay crisp.
kScale = 4
# Qt's high-density file name convention: "name@2x.ext" beside "name.ext", at twice the pixels.
# The 2x pictures are reduced from the same drawing as the 1x ones.
kDensities = ((1, ""), (2, "@2x"))
# The install rules and the package check read the icon's sizes from the same file.
kIconSizes = tuple(int(size) for size in (kAssetDir / "icon-sizes.txt").read_text().split())
# The web edition's icons beside them: the sizes an installed page asks for, and the one a home
# screen may crop to a circle or a rounded square, drawn within the circle that every crop keeps.
kWebIconSizes = (192, 512)
kMaskableIconSize = 512
kMaskableSafeZone = 0.8
kMaskableGround = (21, 22, 26, 255)

kBackgroundSize = (402, 490)
kBannerHeight = 95
kPanelLine = (196, 196, 196)
kPanelBand = (52, 52, 54)
kCornerRadius = 9
# Panel outlines in final pixels: left column, top row, right column. Both run off the bottom
# edge; the two panels share the column kWidePanel[0] below the narrow panel's top.
kNarrowPanel = (10, 148, 89)
kWidePanel = (89, 105, 390)
kBandHeight = 30

kLogoSize = (105, 140)
kDialogGrey = (240, 240, 240)


def Lerp(a, b, t):
    return a + (b - a) * t


def LerpColour(a, b, t):
    return tuple(int(round(Lerp(x, y, t))) for x, y in zip(a, b))


def Font(size):
    return ImageFont.truetype(str(kFontPath), size, layout_engine=ImageFont.Layout.BASIC)


def VerticalGradient(size, stops):
    """stops: list of (position 0..1, colour), sorted by position."""
    width, height = size
    column = Image.new("RGB", (1, height))
    for y in range(height):
        t = y / max(1, height - 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                column.putpixel((0, y), LerpColour(c0, c1, (t - p0) / max(1e-9, p1 - p0)))
                break
    return column.resize(size, Image.Resampling.NEAREST)


def ValueNoise(rng, size, octaves):
    """Cloud-like grey noise: random cells of growing density, smoothly scaled up and summed."""
    width, height = size
    total = Image.new("L", size, 0)
    weightSum = 0.0
    for cells, weight in octaves:
        cellsY = max(2, int(cells * height / width))
        cell = Image.frombytes("L", (cells, cellsY), rng.randbytes(cells * cellsY))
        layer = cell.resize(size, Image.Resampling.BICUBIC)
        weightSum += weight
        total = Image.blend(total, layer, weight / weightSum)
    return total


def Levels(image, low, high):
    """Stretches the grey range low..high to 0..255, clipping outside it."""
    span = max(1, high - low)
    return image.point(lambda v: max(0, min(255, (v - low) * 255 // span)))


def RidgeLine(rng, width, base, roughness, levels):
    """Midpoint displacement: heights for every column of a ridge."""
    points = [base + rng.uniform(-roughness, roughness), base + rng.uniform(-roughness, roughness)]
    spread = roughness
    for _ in range(levels):
        refined = []
        for a, b in zip(points, points[1:]):
            refined += [a, (a + b) / 2 + rng.uniform(-spread, spread)]
        refined.append(points[-1])
        points = refined
        spread *= 0.55
    step = (width - 1) / (len(points) - 1)
    return [points[min(len(points) - 1, int(x / step))] for x in range(width)]


def RidgeMask(size, heights):
    mask = Image.new("L", size, 0)
    draw = ImageDraw.Draw(mask)
    polygon = [(x, h) for x, h in enumerate(heights)] + [(size[0], size[1]), (0, size[1])]
    draw.polygon(polygon, fill=255)
    return mask


def TwistedTree(draw, rng, x, y, angle, length, width, depth, colour):
    """A gnarled branch: bent segments that taper and fork until they are twigs."""
    segments = 4
    for _ in range(segments):
        angle += rng.uniform(-0.4, 0.4)
        nx = x + math.cos(angle) * length / segments
        ny = y - math.sin(angle) * length / segments
        draw.line([(x, y), (nx, ny)], fill=colour, width=max(1, int(width)))
        draw.ellipse([nx - width / 2, ny - width / 2, nx + width / 2, ny + width / 2], fill=colour)
        x, y = nx, ny
        width *= 0.9
    if depth == 0:
        return
    forks = [rng.uniform(0.35, 0.9), -rng.uniform(0.35, 0.9)]
    if rng.random() < 0.5:
        forks.append(rng.uniform(-0.25, 0.25))
    for turn in forks:
        TwistedTree(draw, rng, x, y, angle + turn, length * rng.uniform(0.62, 0.8),
                    max(1.0, width * 0.7), depth - 1, colour)


def GlowDisc(size, centre, radius, blur):
    mask = Image.new("L", size, 0)
    cx, cy = centre
    ImageDraw.Draw(mask).ellipse([cx - radius, cy - radius, cx + radius, cy + radius], fill=255)
    return mask.filter(ImageFilter.GaussianBlur(blur)) if blur else mask


def Over(base, colour, mask):
    base.paste(Image.new("RGB", base.size, colour), (0, 0), mask)


def OverImage(base, layer, mask):
    base.paste(layer, (0, 0), mask)


def Scaled(mask, factor):
    return mask.point(lambda v: int(v * factor))


def GothicArchPolygon(left, right, springY, ground):
    """Outline of a pointed arch whose two arcs are centred on the opposite springing points."""
    span = right - left
    points = [(left, ground), (left, springY)]
    steps = 16
    for i in range(1, steps + 1):
        a = math.radians(180 - 60 * i / steps)
        points.append((right + span * math.cos(a), springY - span * math.sin(a)))
    for i in range(1, steps + 1):
        a = math.radians(60 - 60 * i / steps)
        points.append((left + span * math.cos(a), springY - span * math.sin(a)))
    points.append((right, ground))
    return points


def ArchGate(draw, cx, ground, halfWidth, pierHeight, thickness):
    """A lone gothic arch, the broken gate of the hollow."""
    draw.polygon(GothicArchPolygon(cx - halfWidth, cx + halfWidth, ground - pierHeight, ground),
                 fill=255)
    inner = halfWidth - thickness
    draw.polygon(GothicArchPolygon(cx - inner, cx + inner, ground - pierHeight, ground + 1), fill=0)
    # A fallen block breaks the right shoulder.
    draw.polygon([(cx + halfWidth * 0.3, ground - pierHeight - halfWidth * 1.1),
                  (cx + halfWidth * 1.05, ground - pierHeight - halfWidth * 0.2),
                  (cx + halfWidth * 1.05, ground - pierHeight - halfWidth * 0.9)], fill=0)


def Castle(shape, lights, left, ground, u):
    """A gothic castle in silhouette: towers, spires, a crenellated wall and lit windows."""

    def Tower(x0, x1, top, roof):
        shape.rectangle([x0, top, x1, ground], fill=255)
        if roof:
            mid = (x0 + x1) / 2
            shape.polygon([(x0 - 0.6 * u, top), (mid, top - roof), (x1 + 0.6 * u, top)], fill=255)
        else:
            for x in range(int(x0), int(x1), int(2 * u)):
                shape.rectangle([x, top - 1.2 * u, x + u, top], fill=255)

    def Window(x, y, w, h):
        lights.polygon(GothicArchPolygon(x - w / 2, x + w / 2, y + w, y + h), fill=255)

    x = left
    # Curtain wall with merlons.
    shape.rectangle([x, ground - 6 * u, x + 32 * u, ground], fill=255)
    for mx in range(int(x), int(x + 32 * u), int(2.2 * u)):
        shape.rectangle([mx, ground - 7.3 * u, mx + 1.1 * u, ground - 6 * u], fill=255)
    Tower(x - 1 * u, x + 4 * u, ground - 14 * u, 7 * u)
    Tower(x + 9 * u, x + 18 * u, ground - 19 * u, 10 * u)
    Tower(x + 19.5 * u, x + 23 * u, ground - 24 * u, 11 * u)
    Tower(x + 27 * u, x + 32 * u, ground - 12 * u, 0)
    Window(x + 13.5 * u, ground - 16 * u, 2.6 * u, 7 * u)
    Window(x + 1.5 * u, ground - 11 * u, 1.4 * u, 3.5 * u)
    Window(x + 21.2 * u, ground - 20 * u, 1.2 * u, 3.2 * u)
    Window(x + 29.5 * u, ground - 9.5 * u, 1.4 * u, 3.2 * u)
    Window(x + 6.5 * u, ground - 4.5 * u, 1.2 * u, 2.6 * u)


def Bat(draw, x, y, span):
    """A flying bat: two scalloped wings on a small body, the right wing mirroring the left."""
    h = span / 2
    # The left wing's outline from its tip round to the head, in half-spans from the body.
    leftWing = [(-1.0, -0.35), (-0.55, -0.05), (-0.45, 0.22), (-0.25, 0.05), (-0.12, 0.28),
                (0.0, 0.1)]
    head = [(0.0, -0.15), (-0.1, -0.3), (-0.3, -0.12)]
    outline = leftWing + [(-dx, dy) for dx, dy in reversed(leftWing[:-1])]
    outline += [(-dx, dy) for dx, dy in reversed(head[1:])] + head
    draw.polygon([(x + dx * h, y + dy * h) for dx, dy in outline], fill=255)


def DrawBanner(rng):
    s = kScale
    width, height = kBackgroundSize[0] * s, kBannerHeight * s
    size = (width, height)

    sky = VerticalGradient(size, [(0.0, (4, 3, 10)), (0.4, (20, 11, 32)), (0.72, (62, 22, 40)),
                                  (0.9, (120, 42, 30)), (1.0, (150, 60, 30))])

    # Stars, thinning towards the horizon.
    starDraw = ImageDraw.Draw(sky)
    for _ in range(140):
        x = rng.uniform(0, width)
        y = rng.uniform(0, height * 0.62)
        fade = 1 - y / (height * 0.62)
        level = int(rng.uniform(80, 235) * fade)
        r = rng.choice((1.0, 1.0, 1.0, 1.5, 2.2)) * s / 2.5
        starDraw.ellipse([x - r, y - r, x + r, y + r], fill=(level, level, min(255, level + 24)))

    # Moon with a cold halo, dark maria and a shaded limb.
    moonCentre = (int(343 * s), int(29 * s))
    moonRadius = 17 * s
    Over(sky, (120, 96, 140), Scaled(GlowDisc(size, moonCentre, moonRadius * 3.2, 24 * s), 0.6))
    Over(sky, (230, 200, 180), Scaled(GlowDisc(size, moonCentre, moonRadius * 1.3, 5 * s), 0.55))
    moonMask = GlowDisc(size, moonCentre, moonRadius, 0)
    moonFace = Image.new("RGB", size, (240, 230, 206))
    maria = Levels(ValueNoise(rng, size, [(50, 1.0), (130, 0.5)]), 125, 200)
    moonFace.paste(Image.new("RGB", size, (170, 156, 146)), (0, 0), Scaled(maria, 0.7))
    limb = ImageChops.subtract(
        GlowDisc(size, moonCentre, moonRadius * 1.02, 0),
        GlowDisc(size, (moonCentre[0] - 5 * s, moonCentre[1] - 4 * s), moonRadius * 0.92, 6 * s))
    moonFace.paste(Image.new("RGB", size, (150, 118, 118)), (0, 0), Scaled(limb, 0.6))
    OverImage(sky, moonFace, moonMask)

    # Streaks of cloud, lit where they pass near the moon.
    clouds = ValueNoise(rng, (width // 4, height), [(5, 1.0), (14, 0.6), (40, 0.35), (110, 0.2)])
    clouds = clouds.resize(size, Image.Resampling.BICUBIC)
    density = Levels(clouds, 120, 196)
    band = VerticalGradient(size, [(0.0, (40, 40, 40)), (0.35, (230, 230, 230)),
                                   (0.6, (150, 150, 150)), (0.8, (255, 255, 255)),
                                   (1.0, (255, 255, 255))]).convert("L")
    density = ImageChops.multiply(density, band)
    moonLight = GlowDisc(size, moonCentre, moonRadius * 3.6, 16 * s)
    shadowSide = VerticalGradient(size, [(0.0, (30, 22, 44)), (0.6, (56, 30, 52)),
                                         (1.0, (110, 46, 40))])
    litSide = Image.new("RGB", size, (176, 148, 164))
    cloudColour = Image.composite(litSide, shadowSide, moonLight)
    OverImage(sky, cloudColour, Scaled(density, 0.8))

    # Far ridges fading into haze, then the near slopes framing the hollow.
    far = RidgeLine(rng, width, height * 0.66, height * 0.08, 7)
    mid = RidgeLine(rng, width, height * 0.76, height * 0.06, 7)
    hollow = []
    for x in range(width):
        t = x / (width - 1)
        hollow.append(height * (0.99 - 0.36 * (abs(t - 0.5) / 0.5) ** 1.8))
    near = [h + n for h, n in zip(hollow, RidgeLine(rng, width, 0, height * 0.035, 8))]

    Over(sky, (64, 28, 44), RidgeMask(size, far))
    haze = VerticalGradient(size, [(0.0, (0, 0, 0)), (0.62, (0, 0, 0)), (0.8, (170, 170, 170)),
                                   (1.0, (60, 60, 60))]).convert("L")
    Over(sky, (130, 60, 54), Scaled(haze, 0.45))

    # The castle stands on the middle ridge beneath the moon.
    castle = Image.new("L", size, 0)
    lights = Image.new("L", size, 0)
    castleLeft = int(292 * s)
    castleGround = int(mid[castleLeft + 16 * s] + 2 * s)
    Castle(ImageDraw.Draw(castle), ImageDraw.Draw(lights), castleLeft, castleGround, 1.35 * s)
    midMask = ImageChops.lighter(RidgeMask(size, mid), castle)
    Over(sky, (26, 12, 26), midMask)
    lights = ImageChops.multiply(lights, castle)
    Over(sky, (255, 120, 40), Scaled(lights.filter(ImageFilter.GaussianBlur(2.5 * s)), 0.9))
    Over(sky, (255, 200, 120), lights)

    # Bats leaving the castle.
    bats = Image.new("L", size, 0)
    batDraw = ImageDraw.Draw(bats)
    for bx, by, span in ((316, 24, 9.0), (329, 11, 6.5), (368, 16, 7.0), (300, 9, 5.0)):
        Bat(batDraw, bx * s, by * s, span * s)
    Over(sky, (10, 6, 12), bats)

    # Ground fog pooling in the hollow.
    fog = ValueNoise(rng, (width // 5, height), [(4, 1.0), (12, 0.6), (36, 0.3)])
    fog = fog.resize(size, Image.Resampling.BICUBIC)
    fogBand = VerticalGradient(size, [(0.0, (0, 0, 0)), (0.66, (0, 0, 0)), (0.84, (255, 255, 255)),
                                      (1.0, (150, 150, 150))]).convert("L")
    fogMask = ImageChops.multiply(Levels(fog, 80, 200), fogBand)
    Over(sky, (128, 92, 112), Scaled(fogMask, 0.6))

    # The broken arch gate in the floor of the hollow.
    gate = Image.new("L", size, 0)
    gateX = int(238 * s)
    ArchGate(ImageDraw.Draw(gate), gateX, int(near[gateX] + 2 * s), 7 * s, 9 * s, 2.2 * s)
    Over(sky, (14, 6, 14), gate)

    # Near slopes and twisted trees in black.
    Over(sky, (6, 3, 7), RidgeMask(size, near))
    trees = Image.new("L", size, 0)
    treeDraw = ImageDraw.Draw(trees)
    # Each tree has its own seed so that its shape, once chosen, stays put.
    for seed, x, tall, lean, forks in ((11, 2, 64, 1.15, 5), (12, 24, 24, 1.75, 4),
                                       (23, 394, 58, 1.9, 5), (14, 272, 17, 1.45, 3),
                                       (15, 196, 13, 1.7, 3)):
        px = x * s
        base = near[min(width - 1, px)] + 4 * s
        TwistedTree(treeDraw, random.Random(seed), px, base, lean, tall * s, max(2.0, tall / 7) * s,
                    forks, 255)
    Over(sky, (4, 2, 4), trees)

    # Fine grain keeps the gradients from banding.
    grain = Image.frombytes("L", size, rng.randbytes(width * height)).point(lambda v: v // 16)
    sky = ImageChops.add(sky, Image.merge("RGB", (grain, grain, grain)))

    # Vignette: darken the corners and melt the lower edge into the black field.
    vignette = Image.new("L", size, 0)
    ImageDraw.Draw(vignette).ellipse([-width * 0.12, -height * 0.9, width * 1.12, height * 1.4],
                                     fill=255)
    vignette = vignette.filter(ImageFilter.GaussianBlur(26 * s))
    black = Image.new("RGB", size, (0, 0, 0))
    sky = Image.composite(sky, black, vignette)
    fadeOut = VerticalGradient(size, [(0.0, (255, 255, 255)), (0.84, (255, 255, 255)),
                                      (1.0, (0, 0, 0))]).convert("L")
    sky = Image.composite(sky, black, fadeOut)

    DrawTitle(sky)
    return sky


def DrawTitle(canvas):
    s = kScale
    font = Font(58 * s)
    text = "Grimhollow"
    left, top, right, bottom = font.getbbox(text)
    x = 22 * s - left
    y = (kBannerHeight * s - (bottom - top)) // 2 - top - 6 * s
    size = canvas.size

    glyphs = Image.new("L", size, 0)
    ImageDraw.Draw(glyphs).text((x, y), text, font=font, fill=255)
    outline = Image.new("L", size, 0)
    ImageDraw.Draw(outline).text((x, y), text, font=font, fill=255, stroke_width=int(1.6 * s))

    # Ember glow behind the letters, then a dark rim, then a bone-to-blood fill.
    Over(canvas, (190, 36, 10), Scaled(outline.filter(ImageFilter.GaussianBlur(8 * s)), 0.9))
    Over(canvas, (255, 110, 36), Scaled(outline.filter(ImageFilter.GaussianBlur(2 * s)), 0.55))
    Over(canvas, (20, 4, 2), outline)
    textTop, textBottom = y + top, y + bottom
    fill = Image.new("RGB", size, (0, 0, 0))
    ramp = VerticalGradient((1, textBottom - textTop),
                            [(0.0, (255, 246, 220)), (0.42, (244, 182, 96)), (0.72, (206, 50, 22)),
                             (1.0, (118, 14, 10))])
    fill.paste(ramp.resize((size[0], textBottom - textTop)), (0, textTop))
    OverImage(canvas, fill, glyphs)
    # A thin highlight along the upper edges of the strokes.
    highlight = ImageChops.subtract(glyphs, ImageChops.offset(glyphs, 0, int(1.2 * s)))
    Over(canvas, (255, 250, 236), Scaled(highlight, 0.5))


def DrawBannerRule(canvas):
    """A thin ember rule under the banner, brightest in the middle, with a diamond at its centre."""
    s = kScale
    y = kBannerHeight * s
    width = canvas.size[0]
    centre = width // 2
    draw = ImageDraw.Draw(canvas)
    reach = 180 * s
    for x in range(centre - reach, centre + reach):
        t = 1 - abs(x - centre) / reach
        draw.line([(x, y), (x, y + s - 1)], fill=LerpColour((0, 0, 0), (176, 74, 40), t ** 0.8))
    d = 3 * s
    cy = y + s // 2
    draw.polygon([(centre, cy - d), (centre + d, cy), (centre, cy + d), (centre - d, cy)],
                 fill=(214, 104, 52))


def DrawPanels(canvas):
    s = kScale
    draw = ImageDraw.Draw(canvas)
    bottom = canvas.size[1]
    r = kCornerRadius

    def Column(x, top):
        draw.rectangle([x * s, top * s, x * s + s - 1, bottom], fill=kPanelLine)

    def Row(y, left, right):
        draw.rectangle([left * s, y * s, right * s + s - 1, y * s + s - 1], fill=kPanelLine)

    def Corner(x, y):
        draw.arc([x * s, y * s, (x + 2 * r) * s + s - 1, (y + 2 * r) * s + s - 1], 180, 270,
                 fill=kPanelLine, width=s)

    nLeft, nTop, nRight = kNarrowPanel

    # Band first, clipped to the narrow panel's rounded inside.
    band = Image.new("L", canvas.size, 0)
    bandDraw = ImageDraw.Draw(band)
    bandDraw.rounded_rectangle([nLeft * s, nTop * s, nRight * s + s - 1,
                                (nTop + kBandHeight + r) * s], radius=r * s, fill=255)
    bandDraw.rectangle([(nLeft + r) * s, nTop * s, nRight * s + s - 1, nTop * s + r * s], fill=255)
    bandDraw.rectangle([0, (nTop + kBandHeight) * s, canvas.size[0], canvas.size[1]], fill=0)
    shade = VerticalGradient((1, kBandHeight * s), [(0.0, (66, 66, 68)), (1.0, kPanelBand)])
    bandImage = Image.new("RGB", canvas.size, (0, 0, 0))
    bandImage.paste(shade.resize(((nRight - nLeft) * s, kBandHeight * s)), (nLeft * s, nTop * s))
    canvas.paste(bandImage, (0, 0), band)

    for left, top, right in (kWidePanel, kNarrowPanel):
        Column(left, top + r)
        Column(right, top)
        Row(top, left + r, right)
        Corner(left, top)


def MakeBackground(rng):
    s = kScale
    canvas = Image.new("RGB", (kBackgroundSize[0] * s, kBackgroundSize[1] * s), (0, 0, 0))
    canvas.paste(DrawBanner(rng), (0, 0))
    DrawBannerRule(canvas)
    DrawPanels(canvas)
    for ratio, suffix in kDensities:
        picture = canvas.reduce(s // ratio)
        picture.save(kAssetDir / f"background{suffix}.jpg", "JPEG", quality=94, progressive=True,
                     optimize=True, subsampling=0)


def PerspectiveCoefficients(target, source):
    """Coefficients that make Image.transform map the quad `target` onto the quad `source`."""
    rows, values = [], []
    for (x, y), (u, v) in zip(target, source):
        rows.append([x, y, 1, 0, 0, 0, -u * x, -u * y])
        values.append(u)
        rows.append([0, 0, 0, x, y, 1, -v * x, -v * y])
        values.append(v)
    n = len(rows)
    matrix = [row + [value] for row, value in zip(rows, values)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(matrix[r][col]))
        matrix[col], matrix[pivot] = matrix[pivot], matrix[col]
        for r in range(n):
            if r != col:
                factor = matrix[r][col] / matrix[col][col]
                matrix[r] = [a - factor * b for a, b in zip(matrix[r], matrix[col])]
    return [matrix[i][n] / matrix[i][i] for i in range(n)]


def MapOnto(canvas, face, quad, shading=None):
    w, h = face.size
    coefficients = PerspectiveCoefficients(quad, [(0, 0), (w, 0), (w, h), (0, h)])
    warped = face.transform(canvas.size, Image.Transform.PERSPECTIVE, coefficients,
                            Image.Resampling.BICUBIC)
    mask = Image.new("L", canvas.size, 0)
    ImageDraw.Draw(mask).polygon(quad, fill=255)
    canvas.paste(warped, (0, 0), mask)
    if shading:
        colour, amount = shading
        canvas.paste(Image.new("RGB", canvas.size, colour), (0, 0), Scaled(mask, amount))


def CoverArt(rng, size):
    w, h = size
    cover = VerticalGradient(size, [(0.0, (26, 8, 10)), (0.5, (46, 12, 14)), (1.0, (10, 4, 6))])
    grain = ValueNoise(rng, size, [(12, 1.0), (40, 0.5), (120, 0.3)])
    cover.paste(Image.new("RGB", size, (90, 30, 26)), (0, 0), Scaled(Levels(grain, 110, 220), 0.45))

    # Emblem: a blood moon behind a dead tree, held in a spiked iron ring.
    cx, cy = w // 2, int(h * 0.56)
    ring = w * 0.34
    glow = GlowDisc(size, (cx, cy), ring * 1.25, w * 0.07)
    Over(cover, (170, 40, 20), Scaled(glow, 0.6))
    Over(cover, (214, 70, 34), GlowDisc(size, (cx, cy), ring * 0.8, 0))
    hotSpot = (cx - ring * 0.15, cy - ring * 0.2)
    Over(cover, (250, 150, 80), Scaled(GlowDisc(size, hotSpot, ring * 0.45, w * 0.06), 0.55))
    emblem = Image.new("L", size, 0)
    draw = ImageDraw.Draw(emblem)
    draw.ellipse([cx - ring, cy - ring, cx + ring, cy + ring], outline=255, width=int(w * 0.05))
    spikes = 12
    for i in range(spikes):
        a = 2 * math.pi * i / spikes
        tip = ring * (1.32 if i % 2 == 0 else 1.18)
        spread = 0.12
        draw.polygon([(cx + math.cos(a) * tip, cy + math.sin(a) * tip),
                      (cx + math.cos(a - spread) * ring, cy + math.sin(a - spread) * ring),
                      (cx + math.cos(a + spread) * ring, cy + math.sin(a + spread) * ring)],
                     fill=255)
    inside = GlowDisc(size, (cx, cy), ring * 0.98, 0)
    tree = Image.new("L", size, 0)
    treeDraw = ImageDraw.Draw(tree)
    TwistedTree(treeDraw, random.Random(3), cx, cy + ring * 0.62, math.pi / 2, ring * 0.7,
                w * 0.05, 5, 255)
    treeDraw.polygon([(cx - ring, cy + ring * 0.75), (cx + ring, cy + ring * 0.75),
                      (cx + ring * 0.35, cy + ring * 0.56), (cx - ring * 0.35, cy + ring * 0.56)],
                     fill=255)
    treeDraw.rectangle([cx - ring, cy + ring * 0.75, cx + ring, cy + ring], fill=255)
    Over(cover, (18, 4, 4), ImageChops.multiply(tree, inside))
    ironMask = ImageChops.subtract(emblem, inside)
    iron = VerticalGradient(size, [(0.0, (150, 140, 140)), (0.5, (70, 62, 64)),
                                   (1.0, (30, 26, 28))])
    Over(cover, (0, 0, 0), Scaled(ironMask.filter(ImageFilter.GaussianBlur(w * 0.01)), 0.9))
    OverImage(cover, iron, ironMask)

    # Title: spaced, thickened capitals so that the word still reads at box-shot size.
    text = "GRIMHOLLOW"
    font = Font(int(w * 0.16))
    tracking = w * 0.012
    bold = max(1, w // 150)

    def Advance(ch):
        return font.getlength(ch) + tracking

    while sum(Advance(ch) for ch in text) - tracking > w * 0.86:
        font = Font(int(font.size * 0.95))
    top, bottom = font.getbbox(text)[1], font.getbbox(text)[3]
    x = (w - (sum(Advance(ch) for ch in text) - tracking)) / 2
    y = int(h * 0.09) - top
    title = Image.new("L", size, 0)
    rim = Image.new("L", size, 0)
    titleDraw, rimDraw = ImageDraw.Draw(title), ImageDraw.Draw(rim)
    for ch in text:
        titleDraw.text((x, y), ch, font=font, fill=255, stroke_width=bold, stroke_fill=255)
        rimDraw.text((x, y), ch, font=font, fill=255, stroke_width=bold + max(2, w // 100),
                     stroke_fill=255)
        x += Advance(ch)
    Over(cover, (220, 60, 16), Scaled(rim.filter(ImageFilter.GaussianBlur(w * 0.025)), 0.85))
    Over(cover, (16, 3, 2), rim)
    ramp = VerticalGradient(size, [(0.0, (255, 246, 220)), (0.1, (255, 230, 170)),
                                   (0.17, (232, 150, 70)), (1.0, (232, 150, 70))])
    OverImage(cover, ramp, title)

    # A thin gilt frame inset from the edge.
    frame = ImageDraw.Draw(cover)
    inset = int(w * 0.04)
    frame.rectangle([inset, inset, w - inset - 1, h - inset - 1], outline=(150, 110, 60),
                    width=max(2, w // 120))
    return cover


def SpineArt(size):
    w, h = size
    spine = Image.new("RGB", size, (22, 6, 8))
    band = VerticalGradient((w, h), [(0.0, (40, 10, 12)), (1.0, (14, 4, 6))])
    spine.paste(band, (0, 0))
    label = Image.new("L", (h, w), 0)
    font = Font(int(w * 0.55))
    text = "GRIMHOLLOW"
    left, top, right, bottom = font.getbbox(text)
    ImageDraw.Draw(label).text(((h - (right - left)) // 2 - left, (w - (bottom - top)) // 2 - top),
                               text, font=font, fill=255)
    label = label.rotate(90, expand=True)
    Over(spine, (220, 140, 70), label)
    return spine


def MakeSplashLogo(rng):
    s = kScale
    size = (kLogoSize[0] * s, kLogoSize[1] * s)
    # The backdrop is the splash windows' button-face grey, so the picture has no visible edge.
    canvas = Image.new("RGB", size, kDialogGrey)

    def P(x, y):
        return (x * s, y * s)

    frontTop, frontRightTop = P(31, 17), P(97, 11)
    frontRightBottom, frontBottom = P(97, 124), P(31, 133)
    backTop, backBottom = P(13, 12), P(13, 124)
    backRightTop = P(81, 8)

    # Soft floor shadow cast to the lower right.
    shadow = Image.new("L", size, 0)
    ImageDraw.Draw(shadow).polygon([P(14, 124), P(31, 133), P(97, 124), P(104, 128), P(44, 139),
                                    P(10, 128)], fill=255)
    canvas.paste(Image.new("RGB", size, (90, 88, 88)), (0, 0),
                 Scaled(shadow.filter(ImageFilter.GaussianBlur(3 * s)), 0.6))

    cover = CoverArt(rng, (300, 420))
    MapOnto(canvas, cover, [frontTop, frontRightTop, frontRightBottom, frontBottom])
    MapOnto(canvas, SpineArt((60, 420)), [backTop, frontTop, frontBottom, backBottom],
            shading=((0, 0, 0), 0.35))
    MapOnto(canvas, VerticalGradient((300, 60), [(0.0, (70, 26, 26)), (1.0, (110, 44, 38))]),
            [backTop, backRightTop, frontRightTop, frontTop])

    # Sheen across the cover and bright edges where the faces meet.
    sheen = Image.new("L", size, 0)
    ImageDraw.Draw(sheen).polygon([P(31, 17), P(58, 15), P(31, 70)], fill=255)
    faceMask = Image.new("L", size, 0)
    ImageDraw.Draw(faceMask).polygon([frontTop, frontRightTop, frontRightBottom, frontBottom],
                                     fill=255)
    sheen = ImageChops.multiply(sheen.filter(ImageFilter.GaussianBlur(6 * s)), faceMask)
    canvas.paste(Image.new("RGB", size, (255, 255, 255)), (0, 0), Scaled(sheen, 0.22))
    edges = ImageDraw.Draw(canvas)
    edges.line([frontTop, frontBottom], fill=(210, 150, 120), width=s)
    edges.line([backTop, frontTop, frontRightTop], fill=(200, 150, 130), width=s)

    for ratio, suffix in kDensities:
        logo = canvas.reduce(s // ratio)
        indexed = logo.quantize(colors=128, method=Image.Quantize.MEDIANCUT,
                                dither=Image.Dither.FLOYDSTEINBERG)
        # The comment extension makes the file a GIF89a.
        indexed.save(kAssetDir / f"splash-logo{suffix}.gif", "GIF",
                     comment=b"Grimhollow boxed edition", optimize=False)


def DrawIcon(pixels):
    """A small application window: frame, blue title bar with a close box, white client area."""
    icon = Image.new("RGBA", (pixels, pixels), (0, 0, 0, 0))
    draw = ImageDraw.Draw(icon)
    unit = pixels // 16
    # Lines are one pixel up to 48 and thicken with the size above, so large icons keep the look.
    line = max(1, pixels // 32)
    frame = (40, 40, 48, 255)
    left, top, right, bottom = 0, unit, pixels - 1, pixels - 1 - unit
    draw.rectangle([left, top, right, bottom], fill=(250, 250, 250, 255), outline=frame,
                   width=line)
    barBottom = top + 4 * unit
    for y in range(top + line, barBottom):
        t = (y - top) / max(1, barBottom - top)
        barColour = LerpColour((70, 130, 220), (20, 60, 160), t)
        draw.line([(left + line, y), (right - line, y)], fill=barColour)
    draw.rectangle([left + line, barBottom, right - line, barBottom + line - 1], fill=frame)
    # Close box at the right of the title bar.
    box = 2 if pixels < 32 else pixels * 5 // 32
    bx, by = right - unit - box, top + line + (barBottom - top - line - box) // 2
    draw.rectangle([bx, by, bx + box - 1, by + box - 1], fill=(214, 70, 60, 255))
    if pixels >= 32:
        # Room for a cross in the close box and two lines of text in the client area.
        white = (255, 255, 255, 255)
        near, far = line, box - 1 - line
        draw.line([(bx + near, by + near), (bx + far, by + far)], fill=white, width=line)
        draw.line([(bx + far, by + near), (bx + near, by + far)], fill=white, width=line)
        for row, length in ((barBottom + 3 * unit, 0.7), (barBottom + 5 * unit, 0.5)):
            textLeft = left + 2 * unit
            draw.rectangle([textLeft, row, textLeft + int((right - left) * length), row + unit - 1],
                           fill=(150, 150, 160, 255))
    return icon


def MakeIcon(pixels):
    DrawIcon(pixels).save(kAssetDir / f"icon-{pixels}.png", "PNG", optimize=True)


def MakeMaskableIcon(pixels):
    """The icon for a home screen that crops it to its own shape: the window inside the circle
    every such shape keeps (four fifths of the side across), on a ground that fills the rest."""
    icon = Image.new("RGBA", (pixels, pixels), kMaskableGround)
    # The window's corners on that circle, whole pixels of its sixteen units.
    inner = int(pixels * kMaskableSafeZone / math.sqrt(2)) // 16 * 16
    corner = (pixels - inner) // 2
    window = DrawIcon(inner)
    icon.alpha_composite(window, (corner, corner))
    icon.convert("RGB").save(kAssetDir / f"icon-maskable-{pixels}.png", "PNG", optimize=True)


def MakeWindowsIcon():
    """icon.ico for the Windows program: the drawn sizes themselves, not resamplings of one."""
    drawn = [Image.open(kAssetDir / f"icon-{pixels}.png") for pixels in kIconSizes]
    drawn[-1].save(kAssetDir / "icon.ico", "ICO", sizes=[image.size for image in drawn],
                   append_images=drawn[:-1])


def MakeInstallerPictures():
    """The Windows installer's pictures, from the drawn background and splash logo: its welcome and
    finish pages' side picture (164 x 314) and its pages' header picture (150 x 57), as NSIS
    wants them, 24-bit BMP."""
    background = Image.open(kAssetDir / "background@2x.jpg").convert("RGB")
    logo = Image.open(kAssetDir / "splash-logo@2x.gif").convert("RGBA")
    # The box shot stands on the splash's button face, as on the splash; above it the moonlit
    # castle at the banner's right end.
    side = Image.new("RGB", (164, 314), logo.getpixel((0, 0))[:3])
    castle = background.crop((540, 0, 804, 138)).resize((164, 86), Image.LANCZOS)
    side.paste(castle, (0, 0))
    box = logo.resize((105, 140), Image.LANCZOS)
    side.paste(box, ((164 - 105) // 2, 130), box)
    side.save(kAssetDir / "installer-welcome.bmp", "BMP")
    header = Image.new("RGB", (150, 57), (0, 0, 0))
    title = background.crop((20, 10, 540, 160)).resize((150, 43), Image.LANCZOS)
    header.paste(title, (0, 7))
    header.save(kAssetDir / "installer-header.bmp", "BMP")


def Main():
    rng = random.Random(kSeed)
    MakeBackground(rng)
    MakeSplashLogo(rng)
    for pixels in kIconSizes + kWebIconSizes:
        MakeIcon(pixels)
    MakeMaskableIcon(kMaskableIconSize)
    MakeWindowsIcon()
    MakeInstallerPictures()


if __name__ == "__main__":
    Main()
