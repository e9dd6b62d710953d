#!/usr/bin/env python3
"""Checks that sources compile alone, as a build without unity batches would.

The sanitizer and release builds compile the game's sources eight to a batch,
so a source that uses a header only an earlier source of its batch includes
still builds there; alone (the `dev` preset, or a new batch order) it does
not. Compiling every source alone again costs minutes, so this checks the
sources a change touches: those it adds or edits, and those that include,
directly or through other headers, a header whose change takes an include
away. Each is parsed (`-fsyntax-only`) with the flags of the batch that
compiles it in BUILD (its compile_commands.json). A source that BUILD
compiles on its own (a library built one object a source, a batch of one, or
the first source of a batch, with no header forced in ahead of it) is left to
that build, which has compiled it alone already.

Usage: check_alone.py BUILD [--all | --base COMMIT]
  --base COMMIT  the change is COMMIT..HEAD and the working tree's edits
  --all          every source the build compiles
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import time

SOURCE_EXT = (".cpp", ".cc", ".cxx", ".c")
HEADER_EXT = (".h", ".hpp", ".inl")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def git(repo, *args):
    return subprocess.run(["git", "-C", repo, *args], check=True, capture_output=True, text=True).stdout


def source_commands(build):
    """Maps each source (absolute path) to (directory, argv without output and
    input, whether BUILD compiles it on its own)."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    out = {}
    for e in entries:
        argv = shlex.split(e["command"]) if "command" in e else list(e["arguments"])
        # Drop the output, the input, what writes dependency files and the
        # precompiled header (it would include gtest.h for the source).
        keep, skip, forced = [], 0, False
        for i, a in enumerate(argv):
            if skip:
                skip -= 1
                continue
            if a == "-Xclang" and argv[i + 1 : i + 2] in (["-include-pch"], ["-include"]):
                skip = 3
                forced = True
                continue
            if a in ("-o", "-c", "-MF", "-MT", "-MQ"):
                skip = 1
                continue
            if a in ("-MD", "-MMD") or a == e["file"]:
                continue
            keep.append(a)
        sources = [e["file"]]
        if "/Unity/unity_" in e["file"]:
            with open(e["file"], encoding="utf-8") as u:
                sources = [os.path.normpath(p) for p in INCLUDE_RE.findall(u.read())]
        for k, s in enumerate(sources):
            s = os.path.normpath(s)
            # The first source of a batch (or a batch of one) sees nothing before
            # it, so the build compiles it alone, unless a header is forced in
            # ahead of it (the precompiled gtest.h). A source compiled in another
            # batch after others is checked with that batch's flags.
            on_own = k == 0 and not forced
            if s not in out or (out[s][2] and not on_own):
                out[s] = (e["directory"], keep, on_own)
    return out


def changed_files(repo, base):
    names = set(git(repo, "diff", "--name-only", "--diff-filter=AMR", base, "HEAD").split())
    names |= set(git(repo, "diff", "--name-only", "--diff-filter=AMR", "HEAD").split())
    names |= set(git(repo, "ls-files", "--others", "--exclude-standard").split())
    return {os.path.normpath(os.path.join(repo, n)) for n in names}


def dropped_includes(repo, base, headers):
    """The headers whose change takes an include away: only then can a source
    that includes one lose, alone, what it used through it (a declaration
    taken away fails the unity builds as well)."""
    out = set()
    for h in headers:
        rel = os.path.relpath(h, repo)
        diff = git(repo, "diff", base, "--", rel) + git(repo, "diff", "HEAD", "--", rel)
        if re.search(r'^-\s*#\s*include', diff, re.M):
            out.add(h)
    return out


def includers(repo, commands, headers):
    """Sources that include one of the headers, directly or through other
    headers, matched by file name: a header that includes a changed header
    passes the loss on to every source that includes it."""
    files = set(commands)
    files |= {os.path.normpath(os.path.join(repo, n)) for n in git(repo, "ls-files").split()
              if n.endswith(HEADER_EXT + SOURCE_EXT)}
    # file name -> files that include a header of that name
    by_name = {}
    for path in files:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        for inc in INCLUDE_RE.findall(text):
            by_name.setdefault(os.path.basename(inc), set()).add(path)
    seen_names = set()
    todo = [os.path.basename(h) for h in headers]
    found = set()
    while todo:
        name = todo.pop()
        if name in seen_names:
            continue
        seen_names.add(name)
        for path in by_name.get(name, ()):
            if path.endswith(HEADER_EXT):
                todo.append(os.path.basename(path))
            elif path in commands:
                found.add(path)
    return found


def check(src, directory, argv):
    cmd = argv + ["-fsyntax-only", src]
    r = subprocess.run(cmd, cwd=directory, capture_output=True, text=True)
    return src, r.returncode, r.stderr


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("build")
    g = p.add_mutually_exclusive_group(required=True)
    g.add_argument("--all", action="store_true")
    g.add_argument("--base")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = p.parse_args()

    repo = git(".", "rev-parse", "--show-toplevel").strip()
    commands = source_commands(args.build)
    if args.all:
        wanted = set(commands)
        what = "every source"
    else:
        changed = changed_files(repo, args.base)
        wanted = {f for f in changed if f.endswith(SOURCE_EXT)}
        headers = dropped_includes(repo, args.base, {f for f in changed if f.endswith(HEADER_EXT)})
        wanted |= includers(repo, commands, headers)
        what = "the sources changed since %s and the includers of %d headers that dropped an include" % (
            git(repo, "rev-parse", "--short", args.base).strip(), len(headers))
    # A source this build does not compile (another platform's, a preset's own)
    # has no flags here; the build that compiles it is its check.
    unbuilt = sorted(f for f in wanted if f not in commands and f.startswith(repo))
    alone = sorted(f for f in wanted if f in commands and commands[f][2])
    todo = sorted(f for f in wanted if f in commands and not commands[f][2])
    print("check-alone: %d sources (%s), %d not compiled by %s, %d compiled alone by it" % (
        len(todo), what, len(unbuilt), args.build, len(alone)), flush=True)
    start = time.monotonic()
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        jobs = [pool.submit(check, s, *commands[s][:2]) for s in todo]
        for j in concurrent.futures.as_completed(jobs):
            src, rc, err = j.result()
            if rc != 0:
                failed.append(src)
                sys.stdout.write("check-alone: %s does not compile alone:\n%s\n" % (os.path.relpath(src, repo), err))
    print("check-alone: %d of %d compile alone (%.0f s)" % (len(todo) - len(failed), len(todo),
                                                             time.monotonic() - start))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
