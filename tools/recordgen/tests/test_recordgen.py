"""Tests of the record generator: golden output and errors naming file and line.

The golden files are the generator's output for Fixture.rdl, checked by eye
once; regenerate them with
    python3 ../recordgen.py --out-dir golden -I . Fixture.rdl
"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "..", "recordgen.py")


def run(args):
    return subprocess.run([sys.executable, GENERATOR] + args, capture_output=True, text=True)


class GoldenOutput(unittest.TestCase):
    def test_fixture_matches_golden_files(self):
        with tempfile.TemporaryDirectory() as out:
            dep = os.path.join(out, "Fixture.d")
            r = run(["--out-dir", out, "--depfile", dep, os.path.join(HERE, "Fixture.rdl")])
            self.assertEqual(0, r.returncode, r.stderr)
            for name in ("Fixture.h", "Fixture.cpp", "FixtureFields.h"):
                with open(os.path.join(out, name), encoding="utf-8") as got, open(
                    os.path.join(HERE, "golden", name), encoding="utf-8"
                ) as want:
                    self.assertEqual(want.read(), got.read(), name)
            with open(dep, encoding="utf-8") as f:
                deps = f.read()
            self.assertIn("Fixture.rdl", deps)
            self.assertIn("FixtureBase.rdl", deps)

    def test_unchanged_output_is_not_rewritten(self):
        with tempfile.TemporaryDirectory() as out:
            src = os.path.join(HERE, "FixtureBase.rdl")
            self.assertEqual(0, run(["--out-dir", out, src]).returncode)
            header = os.path.join(out, "FixtureBase.h")
            os.utime(header, (1, 1))
            self.assertEqual(0, run(["--out-dir", out, src]).returncode)
            self.assertEqual(1, os.stat(header).st_mtime)


class Errors(unittest.TestCase):
    CASES = [
        ("duplicate tag", "module M {\n struct T {\n  0 require int32 a;\n  0 optional int32 b;\n };\n};\n",
         4, "duplicate tag 0 in T (first at line 3)"),
        ("unknown type", "module M {\n struct T {\n  0 require TMissing a;\n };\n};\n", 3, "unknown type 'TMissing'"),
        ("type used before it is defined", "module M {\n struct T {\n  0 require U a;\n };\n struct U {\n };\n};\n",
         3, "unknown type 'U'"),
        ("duplicate field", "module M {\n struct T {\n  0 require int32 a;\n  1 require int32 a;\n };\n};\n",
         4, "duplicate field name a in T"),
        ("tags out of order", "module M {\n struct T {\n  2 require int32 a;\n  1 require int32 b;\n };\n};\n",
         4, "tag 1 follows tag 2"),
        ("tag too large", "module M {\n struct T {\n  256 require int32 a;\n };\n};\n", 3, "above 255"),
        ("default out of range", "module M {\n struct T {\n  0 optional int16 a = 40000;\n };\n};\n",
         3, "does not fit int16"),
        ("default of a container", "module M {\n struct T {\n  0 optional vector<int32> a = 1;\n };\n};\n",
         3, "only numbers, bool and string fields take a default"),
        ("missing semicolon", "module M {\n struct T {\n  0 require int32 a\n };\n};\n", 4, "expected ';'"),
        ("require or optional", "module M {\n struct T {\n  0 needed int32 a;\n };\n};\n", 3,
         "expected require or optional"),
        ("record as map key", "module M {\n struct K {\n };\n struct T {\n  0 require map<K, int32> a;\n };\n};\n",
         5, "map key type must be an integer or string"),
        ("unknown option", "module M {\n struct T [frobnicate = x] {\n };\n};\n", 2, "unknown struct option"),
        ("duplicate record", "module M {\n struct T {\n };\n struct T {\n };\n};\n", 4, "record M::T already defined"),
        ("missing include", '#include "Nowhere.rdl"\n', 1, "included file 'Nowhere.rdl' not found"),
        ("stray character", "module M {\n @\n};\n", 2, "unexpected character"),
    ]

    def test_errors_name_file_and_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            for what, text, line, message in self.CASES:
                with self.subTest(what):
                    path = os.path.join(tmp, "bad.rdl")
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(text)
                    out = os.path.join(tmp, "out")
                    r = run(["--out-dir", out, path])
                    self.assertEqual(1, r.returncode)
                    self.assertIn("%s:%d: error: " % (path, line), r.stderr)
                    self.assertIn(message, r.stderr)
                    self.assertFalse(os.path.exists(os.path.join(out, "bad.h")))

    def test_error_in_an_included_file_names_that_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            inc = os.path.join(tmp, "Inc.rdl")
            with open(inc, "w", encoding="utf-8") as f:
                f.write("module M {\n struct T {\n  0 require Nope a;\n };\n};\n")
            top = os.path.join(tmp, "Top.rdl")
            with open(top, "w", encoding="utf-8") as f:
                f.write('#include "Inc.rdl"\n')
            r = run(["--out-dir", tmp, top])
            self.assertEqual(1, r.returncode)
            self.assertIn("%s:3: error: unknown type 'Nope'" % inc, r.stderr)


if __name__ == "__main__":
    unittest.main()
