#!/usr/bin/env python3
"""Checks that the game's lower layers include nothing of its screens.

Usage: check_layers.py GAME_DIR   (client/game/Lumora)

No source under data/, config/, protocol/, util/ or includes/ (tests included)
may include a header of scene/ or item/, and the request queue's own sources in
transfer/ (its tests drive screens, so they may) none of scene/ or item/ either.
Includes are by file name through the include paths, so a name is taken as a
screen header when only scene/ or item/ hold a header of that name. Prints each
include that breaks the rule and exits 1; exits 0 when there is none.
"""
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc')
UPPER = ('scene', 'item')
LOWER = ('data', 'config', 'protocol', 'util', 'includes')
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def files_under(root, top, skip_tests=False):
    for folder, dirs, files in os.walk(os.path.join(root, top)):
        if skip_tests:
            dirs[:] = [d for d in dirs if d != 'tests']
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def header_names(root, tops):
    return {os.path.basename(p) for top in tops for p in files_under(root, top) if p.endswith(('.h', '.hpp'))}


def breaches(root):
    upper = header_names(root, UPPER)
    below = header_names(root, LOWER + ('transfer',))
    screen_only = upper - below
    checked = [p for top in LOWER for p in files_under(root, top)]
    checked += list(files_under(root, 'transfer', skip_tests=True))
    for path in sorted(checked):
        with open(path, encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                name = match.group(1)
                if name.split('/')[0] in UPPER or os.path.basename(name) in screen_only:
                    yield '%s:%d: includes "%s" of the screens' % (os.path.relpath(path, root), number, name)


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    found = list(breaches(argv[1]))
    for line in found:
        print(line)
    print('%d include(s) of the screens below them' % len(found))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
