#!/usr/bin/env python3
"""recordgen: turns record definition files (.rdl) into C++ records.

One definition file gives one header and one source, written into the output
folder only when their text changes; the output depends on nothing but the
definitions, so two runs give the same bytes. Errors name the file and line
and stop the build.

The language:

    // line comment, /* block comment */
    #include "Other.rdl"           // records defined there; the header includes Other.h
    module ORVL {                  // a C++ namespace
        struct TFoo {
            0 require  int32          id;
            1 optional string         name = "self";
            2 optional vector<int32>  ids;
            3 optional map<int32, TBar> bars;      // TBar defined earlier
            4 optional SocialGame::MsgCont cont;   // another module's record
        };
        struct TUserLocal [before_read = resetDefautlt] { ... };
    };

Field: tag (0..255, ascending), require or optional, type, name, and an
optional default for numbers, bool and string (else 0, false, empty).
Types: int8 bool int16 int32 int64 uint16 uint32 double string bytes
vector<T> map<K, V> and record names. vector<int8> is bytes.

Every record gets a constructor setting the defaults, readFrom and writeTo
(required fields always written; optional numbers, bools and strings only when
they differ from their default; optional containers only when not empty;
nested records always). Records holding containers or records also get their
copy, move and destructor defined in the source, so their users do not each
compile the members' container code. A third file, <Name>Fields.h, gives each
record a function template visitFields(record, visitor) that calls
visitor("TFoo", tag, "name", record.name) for every field in tag order, for
code that walks records by field name; only such code includes it.
Hand-written code hooks in through struct options:
    before_read = NAME   declares void NAME(); readFrom calls it first
    method = NAME        declares void NAME(); nothing calls it
    reset_before_read    readFrom first sets every field to its default
A hooked method is defined by hand in a source beside the definition file.
"""

import argparse
import os
import re
import sys

BASIC = {
    "int8": ("taf::Char", "0"),
    "bool": ("taf::Bool", "false"),
    "int16": ("taf::Short", "0"),
    "int32": ("taf::Int32", "0"),
    "int64": ("taf::Int64", "0"),
    "uint16": ("taf::UInt16", "0"),
    "uint32": ("taf::UInt32", "0"),
    "double": ("taf::Double", "0"),
    "string": ("std::string", ""),
    "bytes": ("std::vector<taf::Char>", None),
}
INT_RANGES = {
    "int8": (-128, 127),
    "int16": (-32768, 32767),
    "int32": (-(2**31), 2**31 - 1),
    "int64": (-(2**63), 2**63 - 1),
    "uint16": (0, 2**16 - 1),
    "uint32": (0, 2**32 - 1),
}
KEY_TYPES = {"int8", "int16", "int32", "int64", "uint16", "uint32", "string"}
STRUCT_OPTIONS = {"before_read", "method", "reset_before_read"}


class RecordError(Exception):
    def __init__(self, path, line, msg):
        super().__init__("%s:%d: error: %s" % (path, line, msg))


# ---------------------------------------------------------------- tokens

TOKEN_RE = re.compile(
    r"""
    (?P<ws>[ \t\r]+)
  | (?P<nl>\n)
  | (?P<lcomment>//[^\n]*)
  | (?P<bcomment>/\*.*?\*/)
  | (?P<include>\#include)
  | (?P<string>"(?:[^"\\\n]|\\.)*")
  | (?P<number>-?(?:0[xX][0-9a-fA-F]+|[0-9]+(?:\.[0-9]+)?(?:[eE][-+]?[0-9]+)?))
  | (?P<name>[A-Za-z_][A-Za-z0-9_]*(?:::[A-Za-z_][A-Za-z0-9_]*)*)
  | (?P<punct>[{}\[\]<>,;=])
    """,
    re.VERBOSE | re.DOTALL,
)


class Token:
    def __init__(self, kind, text, line):
        self.kind, self.text, self.line = kind, text, line

    def __repr__(self):
        return "%s %r" % (self.kind, self.text)


def tokenize(path, text):
    pos, line, out = 0, 1, []
    while pos < len(text):
        m = TOKEN_RE.match(text, pos)
        if not m:
            raise RecordError(path, line, "unexpected character %r" % text[pos])
        kind = m.lastgroup
        tok = m.group(kind)
        if kind not in ("ws", "nl", "lcomment", "bcomment"):
            out.append(Token(kind, tok, line))
        line += tok.count("\n")
        pos = m.end()
    out.append(Token("eof", "", line))
    return out


# ---------------------------------------------------------------- model

class Type:
    """kind: basic, vector, map or record."""

    def __init__(self, kind, name=None, args=(), record=None):
        self.kind, self.name, self.args, self.record = kind, name, list(args), record


class Field:
    def __init__(self, tag, required, type_, name, default, line):
        self.tag, self.required, self.type, self.name = tag, required, type_, name
        self.default, self.line = default, line


class Struct:
    def __init__(self, module, name, line):
        self.module, self.name, self.line = module, name, line
        self.fields = []
        self.options = []  # (key, value) in source order


class Unit:
    """One definition file with the records of its includes."""

    def __init__(self, path):
        self.path = path
        self.includes = []  # Units, in source order
        self.structs = []  # defined in this file, in source order


class Parser:
    def __init__(self, include_dirs):
        self.include_dirs = include_dirs
        self.units = {}  # real path -> Unit
        self.records = {}  # "Module::Name" -> Struct
        self.active = []

    def parse_file(self, path):
        real = os.path.realpath(path)
        if real in self.units:
            return self.units[real]
        if real in self.active:
            raise RecordError(path, 1, "include cycle through %s" % os.path.basename(path))
        self.active.append(real)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        unit = Unit(path)
        toks = tokenize(path, text)
        self._parse_unit(unit, toks)
        self.active.pop()
        self.units[real] = unit
        return unit

    # token helpers work on the current file's list
    def _parse_unit(self, unit, toks):
        i = 0

        def peek():
            return toks[i]

        def take(kind=None, text=None, what=None):
            nonlocal i
            t = toks[i]
            if (kind and t.kind != kind) or (text is not None and t.text != text):
                want = what or (repr(text) if text is not None else kind)
                got = "end of file" if t.kind == "eof" else repr(t.text)
                raise RecordError(unit.path, t.line, "expected %s, found %s" % (want, got))
            i += 1
            return t

        while peek().kind != "eof":
            t = peek()
            if t.kind == "include":
                take()
                s = take("string", what="a quoted file name")
                unit.includes.append(self._include(unit, s))
            elif t.kind == "name" and t.text == "module":
                take()
                mod = take("name", what="a module name")
                if "::" in mod.text:
                    raise RecordError(unit.path, mod.line, "module name %r must be a plain name" % mod.text)
                take("punct", "{")
                while peek().text != "}":
                    i = self._parse_struct(unit, mod.text, toks, i)
                take("punct", "}")
                take("punct", ";")
            else:
                raise RecordError(unit.path, t.line, "expected #include or module, found %r" % t.text)

    def _include(self, unit, tok):
        name = unescape(unit.path, tok)
        here = os.path.dirname(unit.path)
        for d in [here] + self.include_dirs:
            cand = os.path.join(d, name)
            if os.path.isfile(cand):
                return self.parse_file(cand)
        raise RecordError(unit.path, tok.line, "included file %r not found" % name)

    def _parse_struct(self, unit, module, toks, i):
        path = unit.path

        def err(t, msg):
            raise RecordError(path, t.line, msg)

        def take(kind=None, text=None, what=None):
            nonlocal i
            t = toks[i]
            if (kind and t.kind != kind) or (text is not None and t.text != text):
                want = what or (repr(text) if text is not None else kind)
                got = "end of file" if t.kind == "eof" else repr(t.text)
                err(t, "expected %s, found %s" % (want, got))
            i += 1
            return t

        kw = take("name", "struct", what="'struct'")
        name = take("name", what="a record name")
        if "::" in name.text:
            err(name, "record name %r must be a plain name" % name.text)
        qual = module + "::" + name.text
        if qual in self.records:
            prev = self.records[qual]
            err(name, "record %s already defined at %s:%d" % (qual, os.path.basename(prev.path), prev.line))
        st = Struct(module, name.text, kw.line)
        st.path = path
        if toks[i].text == "[":
            take()
            while True:
                key = take("name", what="a struct option")
                if key.text not in STRUCT_OPTIONS:
                    err(key, "unknown struct option %r" % key.text)
                value = None
                if key.text != "reset_before_read":
                    take("punct", "=")
                    value = take("name", what="a method name").text
                    if "::" in value:
                        err(key, "method name %r must be a plain name" % value)
                st.options.append((key.text, value))
                if toks[i].text == ",":
                    take()
                    continue
                take("punct", "]")
                break
        take("punct", "{")
        tags, names = {}, {}
        while toks[i].text != "}":
            tag_tok = take("number", what="a field tag")
            if not re.fullmatch(r"[0-9]+", tag_tok.text):
                err(tag_tok, "field tag %r is not a whole number" % tag_tok.text)
            tag = int(tag_tok.text)
            if tag > 255:
                err(tag_tok, "field tag %d is above 255" % tag)
            if tag in tags:
                err(tag_tok, "duplicate tag %d in %s (first at line %d)" % (tag, name.text, tags[tag]))
            if st.fields and tag < st.fields[-1].tag:
                err(tag_tok, "tag %d follows tag %d: tags must ascend" % (tag, st.fields[-1].tag))
            req = take("name", what="require or optional")
            if req.text not in ("require", "optional"):
                err(req, "expected require or optional, found %r" % req.text)
            type_, i = self._parse_type(path, module, toks, i)
            fname = take("name", what="a field name")
            if "::" in fname.text:
                err(fname, "field name %r must be a plain name" % fname.text)
            if fname.text in names:
                err(fname, "duplicate field name %s in %s (first at line %d)" % (fname.text, name.text, names[fname.text]))
            default = None
            if toks[i].text == "=":
                take()
                dtok = toks[i]
                i += 1
                default = check_default(path, dtok, type_)
            take("punct", ";")
            tags[tag] = tag_tok.line
            names[fname.text] = fname.line
            st.fields.append(Field(tag, req.text == "require", type_, fname.text, default, tag_tok.line))
        take("punct", "}")
        take("punct", ";")
        self.records[qual] = st
        unit.structs.append(st)
        return i

    def _parse_type(self, path, module, toks, i):
        t = toks[i]
        if t.kind != "name":
            raise RecordError(path, t.line, "expected a type, found %r" % t.text)
        i += 1
        if t.text in ("vector", "map"):
            if toks[i].text != "<":
                raise RecordError(path, toks[i].line, "expected '<' after %s" % t.text)
            i += 1
            a, i = self._parse_type(path, module, toks, i)
            args = [a]
            if t.text == "map":
                if toks[i].text != ",":
                    raise RecordError(path, toks[i].line, "expected ',' between the key and value types of a map")
                i += 1
                b, i = self._parse_type(path, module, toks, i)
                args.append(b)
                if a.kind != "basic" or a.name not in KEY_TYPES:
                    raise RecordError(path, t.line, "map key type must be an integer or string")
            elif a.kind == "basic" and a.name == "bool":
                raise RecordError(path, t.line, "vector<bool> is not supported; use vector<int8>")
            if toks[i].text != ">":
                raise RecordError(path, toks[i].line, "expected '>' to close %s" % t.text)
            i += 1
            if t.text == "vector" and a.kind == "basic" and a.name == "int8":
                return Type("basic", "bytes"), i
            return Type(t.text, t.text, args), i
        if t.text in BASIC:
            return Type("basic", t.text), i
        qual = t.text if "::" in t.text else module + "::" + t.text
        rec = self.records.get(qual)
        if rec is None:
            raise RecordError(path, t.line, "unknown type %r" % t.text)
        return Type("record", qual, record=rec), i


def unescape(path, tok):
    body = tok.text[1:-1]
    out, k = [], 0
    esc = {"n": "\n", "t": "\t", "\\": "\\", '"': '"'}
    while k < len(body):
        c = body[k]
        if c == "\\":
            n = body[k + 1]
            if n not in esc:
                raise RecordError(path, tok.line, "unknown escape \\%s in string" % n)
            out.append(esc[n])
            k += 2
        else:
            out.append(c)
            k += 1
    return "".join(out)


def check_default(path, tok, type_):
    if type_.kind != "basic" or type_.name == "bytes":
        raise RecordError(path, tok.line, "only numbers, bool and string fields take a default")
    n = type_.name
    if n == "string":
        if tok.kind != "string":
            raise RecordError(path, tok.line, "default of a string field must be a quoted text")
        return unescape(path, tok)
    if n == "bool":
        if tok.text not in ("true", "false"):
            raise RecordError(path, tok.line, "default of a bool field must be true or false")
        return tok.text == "true"
    if tok.kind != "number":
        raise RecordError(path, tok.line, "default of a %s field must be a number" % n)
    if n == "double":
        return float(tok.text)
    try:
        v = int(tok.text, 0)
    except ValueError:
        raise RecordError(path, tok.line, "default of a %s field must be a whole number" % n)
    lo, hi = INT_RANGES[n]
    if not lo <= v <= hi:
        raise RecordError(path, tok.line, "default %d does not fit %s" % (v, n))
    return v


# ---------------------------------------------------------------- output

def cpp_type(t, module):
    if t.kind == "basic":
        return BASIC[t.name][0]
    if t.kind == "vector":
        return "std::vector<%s>" % cpp_type(t.args[0], module)
    if t.kind == "map":
        return "std::map<%s, %s>" % (cpp_type(t.args[0], module), cpp_type(t.args[1], module))
    mod, name = t.name.split("::")
    return name if mod == module else "::%s::%s" % (mod, name)


def cpp_string(s):
    out = []
    for ch in s:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        else:
            out.append(ch)
    return '"%s"' % "".join(out)


def cpp_literal(f):
    """C++ expression of the field's default, or None for containers and records."""
    t = f.type
    if t.kind != "basic" or t.name == "bytes":
        return None
    n = t.name
    v = f.default
    if n == "string":
        return cpp_string(v or "")
    if n == "bool":
        return "true" if v else "false"
    if n == "double":
        return repr(float(v or 0.0))
    v = v or 0
    if n == "int64" and v == -(2**63):
        return "(-9223372036854775807LL - 1)"
    suffix = {"int64": "LL", "uint32": "U"}.get(n, "")
    if n == "int32" and v == -(2**31):
        return "(-2147483647 - 1)"
    return "%d%s" % (v, suffix)


def option(st, key):
    return [v for k, v in st.options if k == key]


def gen_header(unit, base):
    o = []
    o.append("// Generated by recordgen from %s; do not edit." % os.path.basename(unit.path))
    o.append("#pragma once")
    o.append("")
    o.append('#include "Jce.h"')
    for inc in unit.includes:
        o.append('#include "%s.h"' % os.path.splitext(os.path.basename(inc.path))[0])
    o.append("")
    o.append("#include <map>")
    o.append("#include <string>")
    o.append("#include <vector>")
    for mod, structs in group_modules(unit):
        o.append("")
        o.append("namespace %s {" % mod)
        for st in structs:
            o.append("")
            o.append("struct %s : public taf::JceStructBase {" % st.name)
            for f in st.fields:
                o.append("    %s %s;" % (cpp_type(f.type, mod), f.name))
            if st.fields:
                o.append("")
            o.append("    %s();" % st.name)
            if heavy(st):
                o.append("    %s(const %s&);" % (st.name, st.name))
                o.append("    %s(%s&&) noexcept;" % (st.name, st.name))
                o.append("    %s& operator=(const %s&);" % (st.name, st.name))
                o.append("    %s& operator=(%s&&) noexcept;" % (st.name, st.name))
                o.append("    ~%s();" % st.name)
            o.append("    void writeTo(taf::JceOutputStream<taf::BufferWriter>& _os) const;")
            o.append("    void readFrom(taf::JceInputStream<taf::BufferReader>& _is);")
            for m in option(st, "before_read") + option(st, "method"):
                o.append("    void %s();  // hand-written" % m)
            o.append("};")
        o.append("")
        o.append("}  // namespace %s" % mod)
    return "\n".join(o) + "\n"


def heavy(st):
    """Records holding containers or other records copy and destroy out of
    line: inline, every user would instantiate each member's container code."""
    return any(f.type.kind != "basic" or f.type.name == "bytes" for f in st.fields)


def group_modules(unit):
    groups = []
    for st in unit.structs:
        if groups and groups[-1][0] == st.module:
            groups[-1][1].append(st)
        else:
            groups.append((st.module, [st]))
    return groups


def write_condition(f):
    if f.required or f.type.kind == "record":
        return None
    if f.type.kind in ("vector", "map") or f.type.name == "bytes":
        return "!%s.empty()" % f.name
    if f.type.name == "string" and not f.default:
        return "!%s.empty()" % f.name
    return "%s != %s" % (f.name, cpp_literal(f))


NUMBERS = {"int8", "bool", "int16", "int32", "int64", "uint16", "uint32", "double"}


def write_groups(fields):
    """The fields in order, consecutive number fields in one group each."""
    groups = []
    for f in fields:
        number = f.type.kind == "basic" and f.type.name in NUMBERS
        if number and groups and groups[-1][0] is True:
            groups[-1][1].append(f)
        else:
            groups.append((number, [f]))
    return [g for _, g in groups]


def write_line(f, call, indent):
    cond = write_condition(f)
    line = "%s(%s, %d);" % (call, f.name, f.tag)
    return ("%sif (%s)\n%s    %s" % (indent, cond, indent, line)) if cond else indent + line


def gen_fields(unit, base):
    o = []
    o.append("// Generated by recordgen from %s; do not edit." % os.path.basename(unit.path))
    o.append("// visitFields(record, v) calls v(record name, tag, field name, field) for every")
    o.append("// field in tag order; nested records are the visitor's to descend into.")
    o.append("#pragma once")
    o.append("")
    o.append('#include "%s.h"' % base)
    for inc in unit.includes:
        o.append('#include "%sFields.h"' % os.path.splitext(os.path.basename(inc.path))[0])
    for mod, structs in group_modules(unit):
        o.append("")
        o.append("namespace %s {" % mod)
        for st in structs:
            o.append("")
            if not st.fields:
                o.append("template <typename V> void visitFields(%s&, V&) {}" % st.name)
                continue
            o.append("template <typename V> void visitFields(%s& r, V& v) {" % st.name)
            for f in st.fields:
                o.append('    v("%s", %d, "%s", r.%s);' % (st.name, f.tag, f.name, f.name))
            o.append("}")
        o.append("")
        o.append("}  // namespace %s" % mod)
    return "\n".join(o) + "\n"


def gen_source(unit, base):
    o = []
    o.append("// Generated by recordgen from %s; do not edit." % os.path.basename(unit.path))
    o.append('#include "%s.h"' % base)
    for mod, structs in group_modules(unit):
        o.append("")
        o.append("namespace %s {" % mod)
        for st in structs:
            inits = []
            for f in st.fields:
                lit = cpp_literal(f)
                if lit is not None and not (f.type.name == "string" and not f.default):
                    inits.append("%s(%s)" % (f.name, lit))
            o.append("")
            if inits:
                o.append("%s::%s()" % (st.name, st.name))
                o.append("    : %s {}" % ", ".join(inits))
            else:
                o.append("%s::%s() {}" % (st.name, st.name))
            if heavy(st):
                o.append("%s::%s(const %s&) = default;" % (st.name, st.name, st.name))
                o.append("%s::%s(%s&&) noexcept = default;" % (st.name, st.name, st.name))
                o.append("%s& %s::operator=(const %s&) = default;" % (st.name, st.name, st.name))
                o.append("%s& %s::operator=(%s&&) noexcept = default;" % (st.name, st.name, st.name))
                o.append("%s::~%s() = default;" % (st.name, st.name))
            o.append("")
            sig = "void %s::writeTo(taf::JceOutputStream<taf::BufferWriter>&%s) const {"
            o.append(sig % (st.name, " _os" if st.fields else ""))
            for group in write_groups(st.fields):
                if len(group) == 1:
                    o.append(write_line(group[0], "_os.write", "    "))
                    continue
                # Consecutive numbers share one check of the room left.
                o.append("    {")
                o.append("        taf::JceOutputStream<taf::BufferWriter>::NumberRun _r(_os, %d);" % len(group))
                for f in group:
                    o.append(write_line(f, "_r.put", "        "))
                o.append("    }")
            o.append("}")
            o.append("")
            o.append("void %s::readFrom(taf::JceInputStream<taf::BufferReader>&%s) {" % (st.name, " _is" if st.fields else ""))
            if any(k == "reset_before_read" for k, _ in st.options):
                o.append("    *this = %s();" % st.name)
            for m in option(st, "before_read"):
                o.append("    %s();" % m)
            for f in st.fields:
                o.append("    _is.read(%s, %d, %s);" % (f.name, f.tag, "true" if f.required else "false"))
            o.append("}")
        o.append("")
        o.append("}  // namespace %s" % mod)
    return "\n".join(o) + "\n"


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)


def all_inputs(unit, seen=None):
    seen = seen if seen is not None else []
    if unit.path not in seen:
        seen.append(unit.path)
        for inc in unit.includes:
            all_inputs(inc, seen)
    return seen


def main(argv=None):
    ap = argparse.ArgumentParser(description="Generate C++ records from a record definition file.")
    ap.add_argument("input", help="the .rdl file")
    ap.add_argument("--out-dir", required=True, help="folder for the generated headers and source")
    ap.add_argument("-I", dest="include_dirs", action="append", default=[], help="folder searched by #include")
    ap.add_argument("--depfile", help="write a make-style list of the definition files read")
    args = ap.parse_args(argv)

    try:
        unit = Parser(args.include_dirs).parse_file(args.input)
    except RecordError as e:
        print(e, file=sys.stderr)
        return 1
    except OSError as e:
        print("%s: error: %s" % (args.input, e.strerror), file=sys.stderr)
        return 1

    base = os.path.splitext(os.path.basename(args.input))[0]
    os.makedirs(args.out_dir, exist_ok=True)
    header = os.path.join(args.out_dir, base + ".h")
    write_if_changed(header, gen_header(unit, base))
    write_if_changed(os.path.join(args.out_dir, base + ".cpp"), gen_source(unit, base))
    write_if_changed(os.path.join(args.out_dir, base + "Fields.h"), gen_fields(unit, base))
    if args.depfile:
        deps = " ".join(os.path.abspath(p).replace(" ", "\\ ") for p in all_inputs(unit))
        write_if_changed(args.depfile, "%s: %s\n" % (os.path.abspath(header).replace(" ", "\\ "), deps))
    return 0


if __name__ == "__main__":
    sys.exit(main())
