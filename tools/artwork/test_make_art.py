"""Round-trips every picture: decodes the committed files with a reader of its
own, written from the BMP/ICO formats rather than from the encoder, and
compares them with the pixel maps.

Run: cd tools/artwork && python3 -m unittest test_make_art
(or from the project root: python3 -m unittest tools/artwork/test_make_art.py)
"""

import os
import re
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_art  # noqa: E402


class FormatError(Exception):
    pass


def read_info(data, at):
    """BITMAPINFOHEADER at offset at, as a dict."""
    names = ('size', 'width', 'height', 'planes', 'bpp', 'compression',
             'size_image', 'xppm', 'yppm', 'clr_used', 'clr_important')
    info = dict(zip(names, struct.unpack_from('<IiiHHIIiiII', data, at)))
    if info['size'] != 40 or info['planes'] != 1:
        raise FormatError('not a plain BITMAPINFOHEADER: %r' % info)
    return info


def read_palette(data, at, count):
    entries = []
    for i in range(count):
        b, g, r, zero = data[at + 4 * i:at + 4 * i + 4]
        if zero:
            raise FormatError('palette entry %d has a nonzero fourth byte' % i)
        entries.append((r, g, b))
    return entries


def decode_rle(bits, width, height, bpp):
    """Decodes BI_RLE4 (bpp 4) or BI_RLE8 (bpp 8) strictly: every row must be
    filled exactly and closed by end-of-line, and the data must end with
    end-of-bitmap. Returns top-down rows of palette indices."""
    rows = []
    row = []
    pos = 0

    def take(n):
        nonlocal pos
        if pos + n > len(bits):
            raise FormatError('data ends inside a code at %d' % pos)
        chunk = bits[pos:pos + n]
        pos += n
        return chunk

    def put(values):
        if len(row) + len(values) > width:
            raise FormatError('row %d overruns the width' % len(rows))
        row.extend(values)

    while True:
        count, value = take(2)
        if count:
            if bpp == 8:
                put([value] * count)
            else:
                put([(value >> 4, value & 15)[i % 2] for i in range(count)])
        elif value == 0:  # end of line
            if len(row) != width:
                raise FormatError('row %d has %d pixels' % (len(rows), len(row)))
            rows.append(row)
            row = []
        elif value == 1:  # end of bitmap
            if row:
                raise FormatError('end of bitmap inside a row')
            break
        elif value == 2:
            raise FormatError('delta escape: our encoder never writes one')
        else:  # absolute run of value pixels, padded to a 16-bit boundary
            nbytes = value if bpp == 8 else (value + 1) // 2
            chunk = take(nbytes + nbytes % 2)
            if bpp == 8:
                put(list(chunk[:value]))
            else:
                put([(chunk[i // 2] >> 4, chunk[i // 2] & 15)[i % 2] for i in range(value)])
    if pos != len(bits):
        raise FormatError('%d bytes after end of bitmap' % (len(bits) - pos))
    if len(rows) != height:
        raise FormatError('%d rows, expected %d' % (len(rows), height))
    return rows[::-1]


def unpack_rows(bits, width, height, bpp):
    """Uncompressed bottom-up rows with 32-bit padding, top-down out."""
    stride = (width * bpp + 31) // 32 * 4
    if len(bits) < stride * height:
        raise FormatError('bits too short')
    rows = []
    for y in range(height):
        line = bits[y * stride:(y + 1) * stride]
        values = []
        for x in range(width):
            bit = x * bpp
            byte = line[bit // 8]
            values.append(byte >> (8 - bpp - bit % 8) & ((1 << bpp) - 1))
        rows.append(values)
    return rows[::-1]


def read_bmp(data):
    """Returns (info, palette, top-down rows of rgb)."""
    magic, size, r1, r2, offset = struct.unpack_from('<2sIHHI', data, 0)
    if magic != b'BM' or size != len(data) or r1 or r2:
        raise FormatError('bad BITMAPFILEHEADER')
    info = read_info(data, 14)
    colours = info['clr_used'] or 1 << info['bpp']
    palette = read_palette(data, 54, colours)
    if offset != 54 + 4 * colours:
        raise FormatError('bfOffBits %d does not follow the colour table' % offset)
    bits = data[offset:]
    w, h = info['width'], info['height']
    if h <= 0:
        raise FormatError('not bottom-up')
    kind = (info['bpp'], info['compression'])
    if kind in ((4, 2), (8, 1)):
        if info['size_image'] != len(bits):
            raise FormatError('biSizeImage %d, data %d' % (info['size_image'], len(bits)))
        indices = decode_rle(bits, w, h, info['bpp'])
    elif info['compression'] == 0:
        indices = unpack_rows(bits, w, h, info['bpp'])
    else:
        raise FormatError('unexpected format %r' % (kind,))
    return info, palette, [[palette[i] for i in row] for row in indices]


def read_ico(data):
    """Returns a list of (entry, info, top-down rows of rgb or None)."""
    reserved, kind, count = struct.unpack_from('<HHH', data, 0)
    if reserved or kind != 1:
        raise FormatError('not an icon file')
    images = []
    end = 6 + 16 * count
    for n in range(count):
        names = ('width', 'height', 'colours', 'reserved', 'planes', 'bpp', 'bytes', 'offset')
        entry = dict(zip(names, struct.unpack_from('<BBBBHHII', data, 6 + 16 * n)))
        if entry['offset'] != end:
            raise FormatError('image %d not packed after the previous one' % n)
        end += entry['bytes']
        at = entry['offset']
        info = read_info(data, at)
        w, h = info['width'], info['height'] // 2
        if info['height'] != 2 * h or (w, h) != (entry['width'], entry['height']):
            raise FormatError('image %d: header %r disagrees with entry %r' % (n, info, entry))
        colours = info['clr_used'] or 1 << info['bpp']
        palette = read_palette(data, at + 40, colours)
        xor_at = at + 40 + 4 * colours
        xor_size = (w * info['bpp'] + 31) // 32 * 4 * h
        mask_size = (w + 31) // 32 * 4 * h
        if at + entry['bytes'] != xor_at + xor_size + mask_size:
            raise FormatError('image %d: size %d does not match its parts' % (n, entry['bytes']))
        xor = unpack_rows(data[xor_at:], w, h, info['bpp'])
        mask = unpack_rows(data[xor_at + xor_size:], w, h, 1)
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                if mask[y][x]:
                    if xor[y][x]:
                        raise FormatError('masked pixel with nonzero XOR: inverts the screen')
                    row.append(None)
                else:
                    row.append(palette[xor[y][x]])
            rows.append(row)
        images.append((entry, info, rows))
    if end != len(data):
        raise FormatError('file length %d, directory says %d' % (len(data), end))
    return images


def committed(entry):
    with open(os.path.join(make_art.ROOT, entry[1]), 'rb') as f:
        return f.read()


def map_images(entry):
    return [rows for _, rows in make_art.load_map(entry[0])[1]]


STANDARD16 = [rgb for _, rgb in make_art.PALETTE16]
WHITE = (255, 255, 255)


def first_difference(got, want):
    """Where two pictures differ, as text; None when they are equal. (A plain
    assertEqual on pictures spends minutes building a diff.)"""
    if [len(r) for r in got] != [len(r) for r in want]:
        return 'size %dx%d, expected %dx%d' % (len(got[0]), len(got), len(want[0]), len(want))
    for y, (a, b) in enumerate(zip(got, want)):
        for x, (p, q) in enumerate(zip(a, b)):
            if p != q:
                return 'pixel (%d, %d) is %r, expected %r' % (x, y, p, q)
    return None


class CommittedArtwork(unittest.TestCase):
    def assertSamePicture(self, got, want):
        difference = first_difference(got, want)
        if difference:
            self.fail(difference)

    def test_outputs_are_up_to_date(self):
        for entry in make_art.CATALOGUE:
            with self.subTest(entry[1]):
                self.assertTrue(committed(entry) == make_art.build(entry),
                                'run tools/artwork/make_art.py and commit the result')

    def test_bitmaps_decode_to_their_maps(self):
        formats = {'strip': (4, 0, 16), 'rle4': (4, 2, 16), 'rle8': (8, 1, 256)}
        for entry in make_art.CATALOGUE:
            if entry[2] == 'ico':
                continue
            with self.subTest(entry[1]):
                info, palette, pixels = read_bmp(committed(entry))
                self.assertEqual((info['bpp'], info['compression'], info['clr_used']),
                                 formats[entry[2]])
                if info['bpp'] == 4:
                    self.assertEqual(palette, STANDARD16)
                images = map_images(entry)
                if entry[2] == 'strip':
                    # side by side, in map order
                    expected = [sum((img[y] for img in images), []) for y in range(15)]
                else:
                    expected = images[0]
                self.assertSamePicture(pixels, expected)

    def test_icons_decode_to_their_maps(self):
        for entry in make_art.CATALOGUE:
            if entry[2] != 'ico':
                continue
            with self.subTest(entry[1]):
                icons = read_ico(committed(entry))
                self.assertEqual([(e['width'], e['height'], e['colours'], e['bpp'])
                                  for e, _, _ in icons], [(32, 32, 16, 4), (16, 16, 16, 4)])
                for (_, _, rows), expected in zip(icons, map_images(entry)):
                    self.assertSamePicture(rows, expected)
                for _, _, rows in icons:
                    # both masked and opaque pixels: a real outline, not a square
                    flat = sum(rows, [])
                    self.assertIn(None, flat)
                    self.assertGreater(len(flat) - flat.count(None), len(flat) // 3)

    def test_pictures_are_on_white_and_readme_pixels_hold(self):
        """The programs blit some pictures with SRCAND, and tests look for the
        pixels the README lists, so both facts are checked on the files."""
        with open(os.path.join(make_art.HERE, 'README.md'), encoding='utf-8') as f:
            readme = f.read()
        claims = {}
        for path, x, y, r, g, b in re.findall(
                r'`([\w/]+\.bmp)`\s*\|[^|]*\|\s*\((\d+), (\d+)\)\s*\|\s*\((\d+), (\d+), (\d+)\)',
                readme):
            claims[path] = ((int(x), int(y)), (int(r), int(g), int(b)))
        pictures = [e for e in make_art.CATALOGUE if e[2] in ('rle4', 'rle8')]
        self.assertEqual(sorted(claims), sorted(e[1] for e in pictures))
        colours = {}
        for entry in pictures:
            with self.subTest(entry[1]):
                _, _, pixels = read_bmp(committed(entry))
                for x, y in ((0, 0), (49, 0), (0, 49), (49, 49)):
                    self.assertEqual(pixels[y][x], WHITE)
                (x, y), rgb = claims[entry[1]]
                self.assertNotEqual(rgb, WHITE)
                # a solid 7x7 patch, so that a stretched copy still shows it
                for dy in range(-3, 4):
                    for dx in range(-3, 4):
                        self.assertEqual(pixels[y + dy][x + dx], rgb, (x + dx, y + dy))
                self.assertGreater(sum(p != WHITE for p in sum(pixels, [])), 500)
                colours[entry[1]] = rgb
        # pictures that one program shows side by side differ in their marker
        for program in ('popup_animation', 'custom_dialog', 'mouse_tracking'):
            mine = [rgb for path, rgb in colours.items() if path.startswith(program)]
            self.assertEqual(len(mine), len(set(mine)), program)


class Encoders(unittest.TestCase):
    ROWS = [
        ('one pixel', [5]),
        ('two different', [1, 2]),
        ('run', [7] * 40),
        ('run longer than a code', [3] * 600),
        ('alternating', [1, 2] * 20),
        ('odd literal', [1, 2, 3]),
        ('even literal', [1, 2, 3, 4]),
        ('literal longer than a code', [i % 16 for i in range(300)] + [9]),
        ('mixed', [0, 0, 1, 2, 2, 2, 2, 3, 4, 5, 6, 6, 7, 7, 7, 8, 15]),
    ]

    def test_round_trip(self):
        for bpp, encoder in ((4, make_art.rle4_row), (8, make_art.rle8_row)):
            for label, row in self.ROWS:
                with self.subTest(bpp=bpp, row=label):
                    picture = [row, row[::-1]]
                    data = make_art.rle_encode(picture, encoder)
                    self.assertIsNone(first_difference(decode_rle(data, len(row), 2, bpp), picture))

    def test_rle8_keeps_high_indices(self):
        row = [255, 254, 128, 16, 16, 16, 200]
        data = make_art.rle_encode([row], make_art.rle8_row)
        self.assertEqual(decode_rle(data, len(row), 1, 8), [row])

    def test_runs_compress(self):
        data = make_art.rle_encode([[15] * 50] * 50, make_art.rle4_row)
        self.assertEqual(len(data), 50 * 4 + 2)


class MapParsing(unittest.TestCase):
    def test_bad_maps_are_refused(self):
        cases = [
            ('unknown colour', 'legend\n. pink\n'),
            ('char not in legend', 'legend\n. white\nimage 2x1\n.x\n'),
            ('row too short', 'legend\n. white\nimage 2x2\n..\n.\n'),
            ('too few rows', 'legend\n. white\nimage 2x2\n..\n'),
            ('duplicate legend', 'legend\n. white\n. black\n'),
            ('stray text', 'hello\n'),
        ]
        for label, text in cases:
            with self.subTest(label):
                with self.assertRaises(make_art.MapError):
                    make_art.parse_map(text)

    def test_colour_outside_palette_is_refused(self):
        rows = [[(1, 2, 3)]]
        with self.assertRaises(make_art.MapError):
            make_art.to_indices(rows, STANDARD16)


if __name__ == '__main__':
    unittest.main()
