#!/usr/bin/env python3
"""Builds the programs' icons and bitmaps from the text pixel maps in maps/.

Run from anywhere: python3 tools/artwork/make_art.py
The outputs are committed; run this again after editing a map and commit both.

A map file holds a legend and one or more images:

    # comment
    legend
    . white          one character per line, then a colour: a name from
    R red  # body     PALETTE16, "transparent" (icons only), or r,g,b for a
    s 204,51,51       colour of the 256-colour palette; # starts a note
    image 50x50      then exactly that many rows of that many characters
    ....

Only the Python standard library is used, so that the tree builds anywhere.
"""

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MAPS = os.path.join(HERE, 'maps')

# The standard 16-colour Windows palette in its usual index order; 4-bit
# bitmaps index it, and toolbar colour mapping expects exactly these values.
PALETTE16 = [
    ('black', (0, 0, 0)),
    ('maroon', (128, 0, 0)),
    ('green', (0, 128, 0)),
    ('olive', (128, 128, 0)),
    ('navy', (0, 0, 128)),
    ('purple', (128, 0, 128)),
    ('teal', (0, 128, 128)),
    ('silver', (192, 192, 192)),
    ('grey', (128, 128, 128)),
    ('red', (255, 0, 0)),
    ('lime', (0, 255, 0)),
    ('yellow', (255, 255, 0)),
    ('blue', (0, 0, 255)),
    ('fuchsia', (255, 0, 255)),
    ('aqua', (0, 255, 255)),
    ('white', (255, 255, 255)),
]
COLOUR_NAMES = dict(PALETTE16)


def make_palette256():
    """The 16 standard colours, a 6x6x6 colour cube, then a 24-step grey ramp."""
    pal = [rgb for _, rgb in PALETTE16]
    levels = (0, 51, 102, 153, 204, 255)
    pal += [(r, g, b) for r in levels for g in levels for b in levels]
    pal += [(8 + 10 * i,) * 3 for i in range(24)]
    assert len(pal) == 256
    return pal


PALETTE256 = make_palette256()
TRANSPARENT = None  # legend value of a masked-out icon pixel

# What is built: map file, output path below the project root, kind, image sizes.
# ico: one icon image per map image; strip: images side by side in one
# uncompressed 4-bit bitmap; rle4/rle8: one compressed bitmap.
CATALOGUE = [
    ('frame.txt', 'shell/res/frame.ico', 'ico', [(32, 32), (16, 16)]),
    ('doc.txt', 'shell/res/doc.ico', 'ico', [(32, 32), (16, 16)]),
    ('toolbar.txt', 'shell/res/toolbar.bmp', 'strip', [(16, 15)] * 8),
    ('butterfly.txt', 'popup_animation/res/butterfly.bmp', 'rle4', [(50, 50)]),
    ('blue_fish.txt', 'popup_animation/res/fish.bmp', 'rle4', [(50, 50)]),
    ('octopus_pot.txt', 'custom_dialog/res/octopus.bmp', 'rle4', [(50, 50)]),
    ('penguin.txt', 'custom_dialog/res/penguin.bmp', 'rle4', [(50, 50)]),
    ('seahorse.txt', 'custom_dialog/res/seahorse.bmp', 'rle8', [(50, 50)]),
    ('green_fish.txt', 'mouse_tracking/res/green_fish.bmp', 'rle4', [(50, 50)]),
    ('octopus_base.txt', 'mouse_tracking/res/octopus.bmp', 'rle4', [(50, 50)]),
    ('striped_fish.txt', 'mouse_tracking/res/striped_fish.bmp', 'rle4', [(50, 50)]),
]


class MapError(Exception):
    pass


# ---------------------------------------------------------------- map files

def parse_colour(text):
    text = text.strip()
    if text == 'transparent':
        return TRANSPARENT
    if text in COLOUR_NAMES:
        return COLOUR_NAMES[text]
    parts = text.split(',')
    if len(parts) == 3 and all(p.strip().isdigit() for p in parts):
        rgb = tuple(int(p) for p in parts)
        if all(0 <= c <= 255 for c in rgb):
            return rgb
    raise MapError('unknown colour %r' % text)


def parse_map(text, name='map'):
    """Returns (legend {char: rgb or None}, [(label, rows of rgb-or-None)]).

    Outside images, blank lines and lines starting with # are ignored; an
    image takes exactly the next H lines as its rows.
    """
    legend = {}
    images = []
    lines = text.splitlines()
    section = None
    number = 0
    while number < len(lines):
        line = lines[number].rstrip()
        number += 1
        where = '%s:%d' % (name, number)
        if not line or line.lstrip().startswith('#'):
            continue
        words = line.split()
        if words == ['legend']:
            section = 'legend'
        elif words[0] == 'image':
            try:
                width, height = (int(v) for v in words[1].split('x'))
            except (IndexError, ValueError):
                raise MapError('%s: expected "image WxH [label]"' % where)
            rows = []
            for raw in lines[number:number + height]:
                number += 1
                row = raw.rstrip()
                if len(row) != width:
                    raise MapError('%s:%d: row is %d wide, not %d'
                                   % (name, number, len(row), width))
                try:
                    rows.append([legend[c] for c in row])
                except KeyError as e:
                    raise MapError('%s:%d: %s not in the legend' % (name, number, e))
            if len(rows) != height:
                raise MapError('%s: image is short of %d rows' % (where, height - len(rows)))
            images.append((' '.join(words[2:]), rows))
            section = None
        elif section == 'legend':
            char, colour = line.strip()[0], line.strip()[1:].split('#')[0]
            if char in legend:
                raise MapError('%s: %r defined twice' % (where, char))
            try:
                legend[char] = parse_colour(colour)
            except MapError as e:
                raise MapError('%s: %s' % (where, e))
        else:
            raise MapError('%s: text outside legend and image' % where)
    return legend, images


def load_map(filename):
    with open(os.path.join(MAPS, filename), encoding='utf-8') as f:
        return parse_map(f.read(), filename)


def to_indices(rows, palette):
    lookup = {rgb: i for i, rgb in reversed(list(enumerate(palette)))}
    out = []
    for y, row in enumerate(rows):
        line = []
        for x, rgb in enumerate(row):
            if rgb not in lookup:
                raise MapError('pixel (%d, %d): colour %r is not in the palette' % (x, y, rgb))
            line.append(lookup[rgb])
        out.append(line)
    return out


# ---------------------------------------------------------------- encoders

def rle8_row(row):
    """One row in BI_RLE8 codes, without the end-of-line escape.

    A run of 3 or more equal pixels becomes an encoded pair (count, index);
    other stretches become absolute runs (0, count, indices..., padded to a
    16-bit boundary), which need at least 3 pixels, so shorter ones fall back
    to encoded pairs of count 1.
    """
    return _rle_row(row, 255, _rle8_run, _rle8_literal)


def rle4_row(row):
    """One row in BI_RLE4 codes, without the end-of-line escape.

    An encoded pair (count, hi|lo) repeats the two nibbles alternately, so a
    run of one colour stores the index in both nibbles and a lone pair of two
    colours fits in one code too. Absolute runs pack two pixels per byte,
    high nibble first, and are padded to a 16-bit boundary.
    """
    return _rle_row(row, 255, _rle4_run, _rle4_literal)


def _rle8_run(index, count):
    return bytes((count, index))


def _rle8_literal(pixels):
    if len(pixels) < 3:
        return b''.join(_rle8_run(p, 1) for p in pixels)
    data = bytes((0, len(pixels))) + bytes(pixels)
    return data + b'\0' * (len(data) % 2)


def _rle4_run(index, count):
    return bytes((count, index << 4 | index))


def _rle4_literal(pixels):
    if len(pixels) == 1:
        return _rle4_run(pixels[0], 1)
    if len(pixels) == 2:
        return bytes((2, pixels[0] << 4 | pixels[1]))
    packed = bytes(hi << 4 | lo for hi, lo in zip(pixels[0::2], pixels[1::2] + [0]))
    data = bytes((0, len(pixels))) + packed
    return data + b'\0' * (len(data) % 2)


def _rle_row(row, most, run, literal):
    out = bytearray()
    i, n = 0, len(row)

    def run_length(at):
        j = at
        while j < n and j - at < most and row[j] == row[at]:
            j += 1
        return j - at

    while i < n:
        r = run_length(i)
        if r >= 3:
            out += run(row[i], r)
            i += r
            continue
        j = i
        while j < n and j - i < most and run_length(j) < 3:
            j += 1
        out += literal(list(row[i:j]))
        i = j
    return bytes(out)


def rle_encode(indices, row_encoder):
    """The whole picture, bottom row first, each row closed by end-of-line
    (0, 0) and the picture by end-of-bitmap (0, 1)."""
    out = bytearray()
    for row in reversed(indices):
        out += row_encoder(row) + b'\0\0'
    return bytes(out + b'\0\1')


def pack_rows(indices, bpp):
    """Uncompressed bottom-up rows, each padded to a 32-bit boundary."""
    out = bytearray()
    per_byte = 8 // bpp
    for row in reversed(indices):
        line = bytearray()
        for x in range(0, len(row), per_byte):
            group = row[x:x + per_byte]
            group += [0] * (per_byte - len(group))
            byte = 0
            for value in group:
                byte = byte << bpp | value
            line.append(byte)
        line += b'\0' * (-len(line) % 4)
        out += line
    return bytes(out)


BI_RGB, BI_RLE8, BI_RLE4 = 0, 1, 2


def info_header(width, height, bpp, compression, size_image, colours_used):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bpp, compression,
                       size_image, 0, 0, colours_used, 0)


def palette_bytes(palette):
    return b''.join(bytes((b, g, r, 0)) for r, g, b in palette)


def bmp_file(indices, bpp, compression, palette):
    """A .bmp file: BITMAPFILEHEADER, BITMAPINFOHEADER, colour table, bits."""
    height, width = len(indices), len(indices[0])
    if compression == BI_RLE4:
        bits = rle_encode(indices, rle4_row)
    elif compression == BI_RLE8:
        bits = rle_encode(indices, rle8_row)
    else:
        bits = pack_rows(indices, bpp)
    header = info_header(width, height, bpp, compression, len(bits), len(palette))
    offset = 14 + len(header) + 4 * len(palette)
    filehead = struct.pack('<2sIHHI', b'BM', offset + len(bits), 0, 0, offset)
    return filehead + header + palette_bytes(palette) + bits


def ico_file(images):
    """A .ico file of 4-bit images; images is a list of rows of rgb-or-None.

    Each image is a BITMAPINFOHEADER whose height counts the XOR bitmap and
    the AND mask together (twice the icon's height), the colour table, the
    XOR bits and the 1-bit AND mask, both bottom-up with 32-bit row padding.
    Masked pixels have AND 1 and XOR index 0 (black), so they show the
    background unchanged.
    """
    palette = [rgb for _, rgb in PALETTE16]
    blobs = []
    for rows in images:
        height, width = len(rows), len(rows[0])
        opaque = [[palette[0] if rgb is TRANSPARENT else rgb for rgb in row] for row in rows]
        xor = pack_rows(to_indices(opaque, palette), 4)
        mask = pack_rows([[1 if rgb is TRANSPARENT else 0 for rgb in row] for row in rows], 1)
        header = info_header(width, 2 * height, 4, BI_RGB, len(xor) + len(mask), 0)
        blobs.append((width, height, header + palette_bytes(palette) + xor + mask))
    out = struct.pack('<HHH', 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for width, height, blob in blobs:
        out += struct.pack('<BBBBHHII', width % 256, height % 256, 16, 0, 1, 4,
                           len(blob), offset)
        offset += len(blob)
    return out + b''.join(blob for _, _, blob in blobs)


# ---------------------------------------------------------------- building

def build(entry):
    """Returns the bytes of one catalogue entry's output."""
    filename, _, kind, sizes = entry
    legend, images = load_map(filename)
    got = [(len(rows[0]), len(rows)) for _, rows in images]
    if got != sizes:
        raise MapError('%s: images %s, expected %s' % (filename, got, sizes))
    if kind != 'ico' and TRANSPARENT in legend.values():
        raise MapError('%s: transparent is for icons only' % filename)
    if kind == 'ico':
        return ico_file([rows for _, rows in images])
    palette16 = [rgb for _, rgb in PALETTE16]
    if kind == 'strip':
        strip = [sum((rows[y] for _, rows in images), []) for y in range(sizes[0][1])]
        return bmp_file(to_indices(strip, palette16), 4, BI_RGB, palette16)
    rows = images[0][1]
    if kind == 'rle4':
        return bmp_file(to_indices(rows, palette16), 4, BI_RLE4, palette16)
    if kind == 'rle8':
        return bmp_file(to_indices(rows, PALETTE256), 8, BI_RLE8, PALETTE256)
    raise MapError('%s: unknown kind %r' % (filename, kind))


def main():
    try:
        for entry in CATALOGUE:
            data = build(entry)
            path = os.path.join(ROOT, entry[1])
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'wb') as f:
                f.write(data)
            print('%-40s %6d bytes' % (entry[1], len(data)))
    except MapError as e:
        sys.exit('make_art: %s' % e)


if __name__ == '__main__':
    main()
