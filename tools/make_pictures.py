"""Writes the game's pictures, drawn from scratch, as PNG files with no text in them.

Each picture is designed at the size the windows show it at 100 % and written twice: at that
size (NAME.png), which a screen at 100 % shows as it is, and at three times that size
(NAME@3x.png), which a screen at 300 % shows without enlarging it (the windows scale it down to
their own pixels on screens between the two):

  BITMAP101.png  480 x 300  background of the loading window and the about box: a deep blue to
                            teal gradient, a faint grid of tile outlines and a crescent moon
  BITMAP102.png  560 x 320  background of the score sheet: a green felt gradient with a lighter
                            band for the table
  LOGO1.png      200 x 60   the logo: four cream tiles (the tile colours of the board) and a
                            golden crescent, on a transparent background

Shapes are drawn with anti-aliased edges from their signed distance, in the design's units: each
pixel function gets the top-left corner of its pixel and the pixel's side in those units. The
PNG encoder is the standard library's zlib, so two runs give identical files.

Usage: /usr/bin/python3 make_pictures.py OUTDIR
"""
import argparse
import math
import os
import struct
import zlib

# Pixels to one of the design of the large copy.
SCALE = 3

TILE_BODY = (245, 243, 228)
TILE_EDGE = (189, 186, 160)
MOON = (246, 214, 120)


def coverage(distance, pixel):
    """How much of a pixel `pixel` units wide a shape covers, from the distance of its centre to
    the edge."""
    return min(1.0, max(0.0, 0.5 - distance / pixel))


def rounded_box(x, y, cx, cy, half_w, half_h, radius):
    qx = abs(x - cx) - (half_w - radius)
    qy = abs(y - cy) - (half_h - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def circle(x, y, cx, cy, radius):
    return math.hypot(x - cx, y - cy) - radius


def crescent(x, y, cx, cy, radius, pixel):
    """A crescent opening to the upper right: a disc less a shifted disc."""
    disc = coverage(circle(x, y, cx, cy, radius), pixel)
    bite = coverage(circle(x, y, cx + radius * 0.45, cy - radius * 0.3, radius * 0.85), pixel)
    return disc * (1.0 - bite)


def mix(under, over, alpha):
    return tuple(u + (o - u) * alpha for u, o in zip(under, over))


def gradient(top, bottom, t):
    return mix(top, bottom, t)


def loading_background(x, y, w, h, pixel):
    colour = gradient((13, 42, 74), (24, 104, 112), (y / h) * 0.8 + (x / w) * 0.2)
    # A faint grid of tile outlines, as on a board seen from afar.
    pitch, size = 40, 34
    mx, my = x + pixel / 2, y + pixel / 2
    cx = (mx // pitch) * pitch + pitch / 2
    cy = (my // pitch) * pitch + pitch / 2
    d = rounded_box(mx, my, cx, cy, size / 2, size / 2, 5)
    outline = coverage(abs(d) - 0.6, pixel)
    colour = mix(colour, (255, 255, 255), 0.07 * outline)
    # A soft glow and a crescent moon in the upper right corner.
    glow = math.exp(-(circle(x, y, w - 70, 62, 0) / 70) ** 2)
    colour = mix(colour, (120, 190, 200), 0.25 * glow)
    return mix(colour, MOON, 0.9 * crescent(mx, my, w - 70, 62, 30, pixel))


def score_background(x, y, w, h, pixel):
    colour = gradient((46, 94, 62), (24, 66, 44), y / h)
    # A slight vignette towards the edges.
    edge = min(x, y, w - pixel - x, h - pixel - y)
    colour = mix(colour, (12, 40, 26), 0.35 * math.exp(-edge / 18))
    # The lighter band on which the table stands.
    band = coverage(rounded_box(x + pixel / 2, y + pixel / 2, w / 2, h * 0.48, w / 2 - 22,
                                h * 0.3, 14), pixel)
    return mix(colour, (236, 232, 210), 0.22 * band)


def logo(x, y, w, h, pixel):
    """RGBA: four tiles in a gentle wave and a crescent over the last one."""
    colour, alpha = (0.0, 0.0, 0.0), 0.0
    size = 38
    mx, my = x + pixel / 2, y + pixel / 2
    for k in range(4):
        cx = 24 + k * 44
        cy = 33 + (3 if k % 2 else -3)
        shadow = coverage(rounded_box(mx, my, cx + 2, cy + 2, size / 2, size / 2, 6), pixel)
        colour, alpha = over(colour, alpha, (90, 80, 60), 0.25 * shadow)
        edge = coverage(rounded_box(mx, my, cx, cy, size / 2, size / 2, 6), pixel)
        colour, alpha = over(colour, alpha, TILE_EDGE, edge)
        body = coverage(rounded_box(mx, my, cx - 1, cy - 1, size / 2 - 3, size / 2 - 3, 4), pixel)
        colour, alpha = over(colour, alpha, TILE_BODY, body)
    moon = crescent(mx, my, w - 16, 13, 10, pixel)
    return over(colour, alpha, MOON, moon)


def over(colour, alpha, top, top_alpha):
    """Porter-Duff 'over' of a straight-alpha colour on another."""
    out = top_alpha + alpha * (1 - top_alpha)
    if out == 0:
        return (0.0, 0.0, 0.0), 0.0
    mixed = tuple((t * top_alpha + c * alpha * (1 - top_alpha)) / out
                  for c, t in zip(colour, top))
    return mixed, out


def png(width, height, pixel, with_alpha=False, scale=SCALE):
    """The picture designed `width` by `height`, drawn `scale` times as large."""
    side = 1 / scale
    rows = bytearray()
    for row in range(height * scale):
        rows.append(0)   # filter: none
        for column in range(width * scale):
            values = pixel(column * side, row * side, width, height, side)
            if with_alpha:
                colour, alpha = values
                rows += bytes(round(c) for c in colour) + bytes([round(alpha * 255)])
            else:
                rows += bytes(round(c) for c in values)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    colour_type = 6 if with_alpha else 2
    header = struct.pack('>IIBBBBB', width * scale, height * scale, 8, colour_type, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(bytes(rows), 9)) + chunk(b'IEND', b''))


PICTURES = {
    'BITMAP101.png': (480, 300, loading_background, False),
    'BITMAP102.png': (560, 320, score_background, False),
    'LOGO1.png': (200, 60, logo, True),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('outdir')
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    for name, (width, height, pixel, with_alpha) in PICTURES.items():
        for scale, suffix in ((1, ''), (SCALE, f'@{SCALE}x')):
            stem, extension = os.path.splitext(name)
            written = stem + suffix + extension
            path = os.path.join(args.outdir, written)
            with open(path + '.tmp', 'wb') as f:
                f.write(png(width, height, pixel, with_alpha, scale))
            os.replace(path + '.tmp', path)
            print(f'{written}: {width * scale} x {height * scale}')


if __name__ == '__main__':
    main()
