#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the web page's font: the desktop's Chinese font cut down to the characters that the
game's texts, layouts and numbers use, plus printable ASCII.

    subset_font.py --font FILE [--index N] --root REPO --out FILE

The characters are every non-ASCII character in the tracked text files below Assets/, src/, apps/
and po/ (layouts, scenes, the code's own texts, the catalogues). A character the font lacks fails
the build: the page would draw it as a box.
"""
import argparse
import os
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

BINARY = {'png', 'qoi', 'ttf', 'ttc', 'otf', 'ico', 'wav', 'ogg'}


def used_characters(root):
    files = subprocess.check_output(['git', '-C', root, 'ls-files', 'Assets', 'src', 'apps', 'po'],
                                    text=True).split('\n')
    chars = {chr(c) for c in range(0x20, 0x7f)}
    for name in files:
        if not name or name.rsplit('.', 1)[-1].lower() in BINARY:
            continue
        try:
            with open(os.path.join(root, name), encoding='utf-8') as f:
                text = f.read()
        except (UnicodeDecodeError, FileNotFoundError, IsADirectoryError):
            continue
        chars.update(c for c in text if ord(c) > 0x7f and c.isprintable())
    return chars


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--font', required=True)
    parser.add_argument('--index', type=int, default=0)
    parser.add_argument('--root', required=True)
    parser.add_argument('--out', required=True)
    a = parser.parse_args()

    if a.font.lower().endswith('.ttc'):
        font = TTCollection(a.font).fonts[a.index]
    else:
        font = TTFont(a.font)
    cmap = font.getBestCmap()
    wanted = used_characters(a.root)
    # Space-like and joining marks a font need not draw are left to the renderer.
    missing = sorted(c for c in wanted if ord(c) not in cmap and not c.isspace() and ord(c) not in (0xfe0f, 0x200b))
    if missing:
        print('subset_font: the font %s lacks %s' % (a.font, ' '.join('U+%04X' % ord(c) for c in missing)),
              file=sys.stderr)
        return 1
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = True
    sub = subset.Subsetter(options)
    sub.populate(unicodes=[ord(c) for c in wanted if ord(c) in cmap])
    sub.subset(font)
    tmp = a.out + '.tmp'
    font.save(tmp)
    os.replace(tmp, a.out)
    print('subset_font: %d characters, %d bytes' % (len(wanted), os.path.getsize(a.out)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
