#!/usr/bin/env python3
"""Compiler launcher that gives clang GCC's -fexec-charset=GBK.

Texts are GBK at run time and sources are UTF-8; clang knows no execution
character set but UTF-8. For each `-c` compile this launcher inlines the
translation unit's includes (clang -E -frewrite-includes: macros and #if stay
as written, line markers keep file names and lines), rewrites every ordinary
narrow string and character literal that holds non-ASCII text or a universal
character name into GBK octal escapes, and compiles the result. u8, u, U and L
literals are left alone, as GCC leaves them. Dependencies come from the first
step, so ninja still sees every header.

Usage (as CMAKE_<LANG>_COMPILER_LAUNCHER): gbk_literals.py [ccache] COMPILER ARGS...
Anything but a single-source `-c` compile (configure checks, -E, linking) runs
unchanged, and so does the compile of a precompiled header: the one there is
(the test programs' gtest.h) holds system headers only, whose literals stay as
written here anyway. A compile that uses it inlines and compiles with it: the
inlined copies of its headers sit behind their include guards.
"""
import os
import re
import subprocess
import sys

# Tokens that can hide or hold literals. Numbers are matched so that digit
# separators (1'000) are not read as character literals; identifiers so that a
# prefix is only a prefix at the start of a token.
TOKEN = re.compile(
    rb"""
      (?P<comment>//[^\n]*|/\*.*?\*/)
    | (?P<raw>(?<![\w])(?:u8|u|U|L)?R"(?P<delim>[^()\\\s"]{0,16})\(.*?\)(?P=delim)")
    | (?P<lit>(?<![\w])(?P<prefix>u8|u|U|L)?(?P<q>["'])(?P<body>(?:\\.|[^\\\n])*?)(?P=q))
    | (?P<number>(?<![\w])\.?[0-9](?:[\w.]|'[\w]|[eEpP][+-])*)
    | (?P<ident>[A-Za-z_]\w*)
    """,
    re.S | re.X,
)

# Pieces of a literal's body: one escape or a run of plain bytes.
ESCAPE = re.compile(
    rb"\\(?:u(?P<u4>[0-9a-fA-F]{4})|U(?P<u8>[0-9a-fA-F]{8})|x[0-9a-fA-F]+|[0-7]{1,3}|.)|(?P<plain>[^\\]+)", re.S
)

NEEDS_WORK = re.compile(rb"[\x80-\xff]|\\[uU]")
LINE_MARKER = re.compile(rb'^#(?:line)? *[0-9]+ +"(?P<file>[^"\n]*)"(?P<flags>[^\n]*)$', re.M)


class LiteralError(Exception):
    pass


def octal(data):
    return b"".join(b"\\%03o" % b for b in data)


def to_gbk(text):
    try:
        return text.encode("gbk")
    except UnicodeEncodeError as e:
        raise LiteralError("%r has no GBK form" % e.object[e.start : e.end])


def rewrite_body(body):
    out = []
    for m in ESCAPE.finditer(body):
        if m.group("plain") is not None:
            plain = m.group("plain")
            if re.search(rb"[\x80-\xff]", plain):
                try:
                    text = plain.decode("utf-8")
                except UnicodeDecodeError:
                    raise LiteralError("a literal is not valid UTF-8")
                # ASCII stays readable; the rest becomes escapes.
                for chunk in re.split(r"([\x00-\x7f]+)", text):
                    if not chunk:
                        continue
                    out.append(chunk.encode("ascii") if chunk[0] < "\x80" else octal(to_gbk(chunk)))
            else:
                out.append(plain)
        elif m.group("u4") or m.group("u8"):
            out.append(octal(to_gbk(chr(int(m.group("u4") or m.group("u8"), 16)))))
        else:
            out.append(m.group(0))
    return b"".join(out)


def raw_to_ordinary(raw, delim):
    """A raw literal as ordinary literals, one a line so that lines keep their numbers."""
    body = raw[len(b'R"') + len(delim) + 1 : -(len(delim) + 2)]
    lines = body.split(b"\n")
    pieces = []
    for k, line in enumerate(lines):
        text = line.replace(b"\\", b"\\\\").replace(b'"', b'\\"').replace(b"?", b"\\?")
        text = text.replace(b"\t", b"\\t").replace(b"\r", b"\\r")
        pieces.append(b'"' + rewrite_body(text) + (b'\\n"' if k + 1 < len(lines) else b'"'))
    return b"\n".join(pieces)


def rewrite_piece(piece):
    """Rewrites the literals of one stretch of text between two line markers."""
    out = []
    last = 0
    for m in TOKEN.finditer(piece):
        if m.group("raw") is not None:
            raw = m.group("raw")
            if not raw.startswith((b"u", b"U", b"L")) and re.search(rb"[\x80-\xff]", raw):
                out.append(piece[last : m.start()])
                out.append(raw_to_ordinary(raw, m.group("delim")))
                last = m.end()
            continue
        if m.group("lit") is None or m.group("prefix") is not None:
            continue
        body = m.group("body")
        if not NEEDS_WORK.search(body):
            continue
        out.append(piece[last : m.start("body")])
        out.append(rewrite_body(body))
        last = m.end("body")
    out.append(piece[last:])
    return b"".join(out)


def rewrite(source):
    if not NEEDS_WORK.search(source):
        return source
    # Comments and literals never span an #include, so each stretch between
    # line markers lexes on its own, and only stretches that need it are lexed.
    # System headers (flag 3) are left as they are: their non-ASCII literals sit
    # in code for later standards that is never compiled here.
    out = []
    last = 0
    where, system = None, False
    for m in list(LINE_MARKER.finditer(source)) + [None]:
        end = m.start() if m else len(source)
        piece = source[last:end]
        if not system and NEEDS_WORK.search(piece):
            try:
                piece = rewrite_piece(piece)
            except LiteralError as e:
                raise LiteralError("%s (in %s)" % (e, where.decode(errors="replace") if where else "the source"))
        out.append(piece)
        if m:
            out.append(m.group(0))
            last = m.end()
            where = m.group("file")
            system = b"3" in m.group("flags").split()
    return b"".join(out)


def run(cmd):
    return subprocess.call(cmd)


def main(argv):
    launch = argv[:]
    cache = []
    if launch and os.path.basename(launch[0]).startswith("ccache"):
        cache, launch = launch[:1], launch[1:]
    compiler, args = launch[0], launch[1:]
    if cache and "-include-pch" in args:
        # ccache caches a compile with a precompiled header only when told that
        # its definitions and time macros may go unhashed (the header is hashed).
        sloppy = [s for s in os.environ.get("CCACHE_SLOPPINESS", "").split(",") if s]
        os.environ["CCACHE_SLOPPINESS"] = ",".join(sloppy + ["pch_defines", "time_macros"])
    if "-c" not in args or "-E" in args or args.count("-c") != 1 or "-emit-pch" in args:
        os.execvp((cache or [compiler])[0], cache + [compiler] + args)
    i = args.index("-c")
    if i + 1 >= len(args):
        os.execvp((cache or [compiler])[0], cache + [compiler] + args)
    src = args[i + 1]
    rest = args[:i] + args[i + 2 :]
    obj = rest[rest.index("-o") + 1] if "-o" in rest else os.path.splitext(os.path.basename(src))[0] + ".o"
    lang = "c" if src.endswith(".c") else "c++"
    inlined = obj + ".gbk." + ("c" if lang == "c" else "cpp")

    # Step 1: includes inlined; the dependency file is written here.
    pre = [a for a in rest]
    if "-o" in pre:
        j = pre.index("-o")
        del pre[j : j + 2]
    status = run([compiler] + pre + ["-E", "-frewrite-includes", "-o", inlined, src])
    if status:
        return status

    # Step 2: literals to GBK.
    with open(inlined, "rb") as f:
        text = f.read()
    try:
        new = rewrite(text)
    except LiteralError as e:
        sys.stderr.write("%s: error: %s\n" % (src, e))
        os.unlink(inlined)
        return 1
    if new is not text:
        with open(inlined, "wb") as f:
            f.write(new)

    # Step 3: compile without the dependency options (the file includes nothing).
    comp = []
    skip = 0
    for a in rest:
        if skip:
            skip -= 1
            continue
        if a in ("-MF", "-MT", "-MQ"):
            skip = 1
            continue
        if a in ("-MD", "-MMD"):
            continue
        comp.append(a)
    # Inlined headers' "#pragma once" now sits in the main file.
    status = run(cache + [compiler] + comp + ["-Wno-pragma-once-outside-header", "-x", lang, "-c", inlined])
    if status == 0:
        os.unlink(inlined)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
