#!/usr/bin/env python3
"""Fails on any include that runs up the layer order of src/layers.txt, naming the file and line.

A file of src/ belongs to the layer whose folder holds it (the top folder's own files sit above every layer);
no layer's folder lies inside another's, so a path names its tier. A test belongs to the layer of the src/ folder its own folder mirrors
(tests/menus/collection -> menus/collection), unless a file of its folder includes (itself or through the test
fixtures it includes) the client's registration or the shared test support (tests/support/): that program
tests the shipped client whole and links it. Tests
of runtime/ include no src/ header; the journeys, app, tools and support folders sit at the top.
runtime/ includes nothing of src/.

`--test-links` prints each test folder and the library its program links (the build reads it);
`--bench-links FILE...` prints, for each benchmark source, its name and the library of the highest layer its
includes reach (the build links that one): a benchmark has no folder of its own to mirror.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# Includes that make a test or benchmark one of the whole client.
# The virtual display is shared support that uses the system alone: including it links no client.
WHOLE_CLIENT = re.compile(r'^\s*#\s*include\s*"(ClientRegistration\.h|support/(?!VirtualDisplay\.h)[^"]+)"')
TOP = "<top>"
RUNTIME = "<runtime>"


def read_layers():
    with open(os.path.join(ROOT, "src", "layers.txt")) as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def main():
    layers = read_layers()
    rank = {name: i for i, name in enumerate(layers)}
    rank[TOP] = len(layers)
    rank[RUNTIME] = -1

    nested = [(a, b) for a in layers for b in layers if a != b and b.startswith(a + "/")]
    if nested:
        for a, b in nested:
            print(f"src/layers.txt: layer {b} lies inside layer {a}: give it a folder of its own")
        return 1

    def layer_of_src(rel):  # rel: a path below src/
        return next((name for name in layers if rel.startswith(name + "/")), TOP)

    src_files = set()
    for d, _, files in os.walk(os.path.join(ROOT, "src")):
        for f in files:
            src_files.add(os.path.relpath(os.path.join(d, f), os.path.join(ROOT, "src")))

    def resolve(including_dir_rel_src, target):
        """The src/-relative path an include names, or None when it names no src/ file."""
        if including_dir_rel_src is not None:
            local = os.path.normpath(os.path.join(including_dir_rel_src, target))
            if local in src_files:
                return local
        return target if target in src_files else None

    whole_client_cache = {}

    def test_include(path, target):
        """The test file an include of a test file names: beside it, or from the tests/ root."""
        for base in (os.path.dirname(path), os.path.join(ROOT, "tests")):
            candidate = os.path.normpath(os.path.join(base, target))
            if candidate.startswith(os.path.join(ROOT, "tests") + os.sep) and os.path.isfile(candidate):
                return candidate
        return None

    def file_tests_whole_client(path, seen=()):
        if path in whole_client_cache:
            return whole_client_cache[path]
        found = False
        with open(path, errors="replace") as fh:
            for line in fh:
                if WHOLE_CLIENT.match(line):
                    found = True
                    break
                m = INCLUDE.match(line)
                local = test_include(path, m.group(1)) if m else None
                if local and local not in seen and file_tests_whole_client(local, seen + (path,)):
                    found = True
                    break
        whole_client_cache[path] = found
        return found

    def tests_whole_client(folder):
        return any(file_tests_whole_client(os.path.join(folder, f))
                   for f in os.listdir(folder) if f.endswith((".h", ".cpp")))

    def owner(path):  # the layer a file of the tree belongs to
        rel = os.path.relpath(path, ROOT)
        top, _, rest = rel.partition("/")
        if top == "src":
            return layer_of_src(rest)
        if top == "runtime":
            return RUNTIME
        if top == "tests":
            area = os.path.dirname(rest)
            if area.split("/")[0] == "runtime":
                return RUNTIME
            if tests_whole_client(os.path.dirname(path)):
                return TOP
            return layer_of_src(area + "/") if area else TOP
        return TOP

    if len(sys.argv) > 1 and sys.argv[1] == "--test-links":
        tests = os.path.join(ROOT, "tests")
        for d, _, files in sorted(os.walk(tests)):
            area = os.path.relpath(d, tests)
            # The shared support is no program: its sources are linked into those that count on them.
            if d == tests or area == "support" or not any(f.endswith(".cpp") for f in files):
                continue
            if area.split("/")[0] == "runtime":
                library = "vantor_runtime"
            elif tests_whole_client(d) or layer_of_src(area + "/") == TOP:
                library = "vantor_client"
            else:
                library = "vantor_" + layer_of_src(area + "/").replace("/", "_")
            print(f"{area} {library}")
        return 0

    if len(sys.argv) > 1 and sys.argv[1] == "--bench-links":
        for path in sys.argv[2:]:
            reach = -1
            with open(path, errors="replace") as fh:
                for line in fh:
                    if WHOLE_CLIENT.match(line):
                        reach = rank[TOP]
                    m = INCLUDE.match(line)
                    target = resolve(None, m.group(1)) if m else None
                    if target is not None:
                        reach = max(reach, rank[layer_of_src(target)])
            name = os.path.splitext(os.path.basename(path))[0]
            if reach == rank[TOP]:
                library = "vantor_client"
            elif reach < 0:
                library = "vantor_runtime"
            else:
                library = "vantor_" + layers[reach].replace("/", "_")
            print(f"{name} {library}")
        return 0

    failures = []
    for top in ("src", "runtime", "tests", "bench", "fuzz", "app", "tools"):
        for d, _, files in os.walk(os.path.join(ROOT, top)):
            for f in files:
                if not f.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(d, f)
                me = owner(path)
                if me == TOP:
                    continue
                here = os.path.relpath(d, os.path.join(ROOT, "src")) if top == "src" else None
                with open(path, errors="replace") as fh:
                    for n, line in enumerate(fh, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = resolve(here, m.group(1))
                        if target is None:
                            continue
                        theirs = layer_of_src(target)
                        if rank[theirs] > rank[me]:
                            failures.append(f"{os.path.relpath(path, ROOT)}:{n}: includes {m.group(1)} "
                                            f"({theirs}) from layer {me.strip('<>')}")
    for line in failures:
        print(line)
    print(f"{len(failures)} upward includes" if failures else "layers: no upward include")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
