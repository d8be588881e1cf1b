#!/usr/bin/env python3
"""Peak memory and CPU time of every translation unit of a build folder.

Runs each command of <build>/compile_commands.json again (the compiler cache left out, the object written to
a scratch file) under /usr/bin/time and prints the units with the highest peak memory and those with the most
CPU seconds (user + system), and the sums. A unity batch (VANTOR_UNITY) is named by its first source and the
count of the others; --csv lists them all. The build folder must be configured; its generated headers must
exist (build it once first).

    tools/compile-memory.py                      # build/, 3 compiles at a time, top 15
    tools/compile-memory.py --filter src/net/ --jobs 2 --top 20 --csv /tmp/units.csv
    tools/compile-memory.py --limit-mib 1024     # exit status 1 when a unit peaks above the limit
    tools/compile-memory.py --filter tests/ --flag=-O1   # the same units with flags added last (a variant)
"""

import argparse
import concurrent.futures
import csv
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

CACHE_LAUNCHERS = {"ccache", "sccache"}
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def unity_sources(path):
    """The sources a CMake unity batch includes, or [] for an ordinary source."""
    if not re.search(r"/Unity/unity_[^/]*\.(cxx|c)$", path):
        return []
    try:
        with open(path) as f:
            return UNITY_INCLUDE.findall(f.read())
    except OSError:
        return []


def unit_name(result, root):
    sources = result["sources"]
    if not sources:
        return os.path.relpath(result["file"], root)
    first = os.path.relpath(sources[0], root)
    return f"{first} +{len(sources) - 1} (batch)" if len(sources) > 1 else f"{first} (batch)"


def compiler_argv(entry):
    """The command without the launcher (cmake -E env ... ccache), writing its object to a scratch file."""
    argv = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    # CMake's launcher: `cmake -E env VAR=... ccache <compiler> ...`.
    if len(argv) > 2 and os.path.basename(argv[0]).startswith("cmake") and argv[1:3] == ["-E", "env"]:
        argv = argv[3:]
        while argv and re.match(r"^[A-Za-z_][A-Za-z0-9_]*=", argv[0]):
            argv = argv[1:]
    while argv and os.path.basename(argv[0]) in CACHE_LAUNCHERS:
        argv = argv[1:]
    out = []
    skip = False
    for a in argv:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        if a in ("-MD", "-MMD"):
            continue
        if a in ("-MF", "-MT", "-MQ"):
            skip = True
            continue
        out.append(a)
    return out


def measure(entry, scratch, flags):
    argv = compiler_argv(entry) + flags
    fd, obj = tempfile.mkstemp(suffix=".o", dir=scratch)
    os.close(fd)
    stats = os.path.join(scratch, os.path.basename(obj) + ".time")
    cmd = ["/usr/bin/time", "-o", stats, "-f", "%M %U %S %e"] + argv + ["-o", obj]
    env = dict(os.environ, CCACHE_DISABLE="1")
    proc = subprocess.run(cmd, cwd=entry["directory"], env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True)
    try:
        with open(stats) as f:
            last = f.read().strip().splitlines()[-1]
        kib, user, system, wall = last.split()
        result = {"file": entry["file"], "sources": unity_sources(entry["file"]), "peak_mib": int(kib) / 1024.0,
                  "cpu_s": float(user) + float(system), "wall_s": float(wall), "ok": proc.returncode == 0,
                  "error": proc.stderr[-2000:] if proc.returncode else ""}
    finally:
        for p in (obj, stats):
            if os.path.exists(p):
                os.remove(p)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build", help="build folder holding compile_commands.json")
    parser.add_argument("--filter", action="append", default=[],
                        help="only units whose path contains this text (repeatable)")
    parser.add_argument("--jobs", type=int, default=3, help="compiles at a time")
    parser.add_argument("--top", type=int, default=15)
    parser.add_argument("--csv", help="write every unit's figures here")
    parser.add_argument("--limit-mib", type=float, help="fail when a unit peaks above this")
    parser.add_argument("--flag", action="append", default=[],
                        help="a compiler flag added after the unit's own, e.g. --flag=-O1 (repeatable)")
    args = parser.parse_args()

    with open(os.path.join(args.build, "compile_commands.json")) as f:
        entries = json.load(f)
    if args.filter:
        entries = [e for e in entries if any(s in e["file"] for s in args.filter)]
    if not entries:
        sys.exit("no translation unit matches")
    root = os.path.commonpath([os.path.abspath(args.build), os.getcwd()])

    results = []
    with tempfile.TemporaryDirectory(prefix="compile-memory-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = [pool.submit(measure, e, scratch, args.flag) for e in entries]
            for i, fut in enumerate(concurrent.futures.as_completed(futures), 1):
                r = fut.result()
                results.append(r)
                print(f"[{i}/{len(entries)}] {r['peak_mib']:7.0f} MiB {r['cpu_s']:6.1f} s  "
                      f"{unit_name(r, root)}", file=sys.stderr)

    failed = [r for r in results if not r["ok"]]
    for r in failed:
        print(f"FAILED {r['file']}\n{r['error']}", file=sys.stderr)

    def show(title, key):
        print(f"\n{title}")
        for r in sorted(results, key=lambda r: r[key], reverse=True)[:args.top]:
            print(f"  {r['peak_mib']:7.0f} MiB  {r['cpu_s']:7.1f} s  {unit_name(r, root)}")

    show(f"Top {args.top} by peak memory", "peak_mib")
    show(f"Top {args.top} by CPU seconds", "cpu_s")
    total = sum(r["cpu_s"] for r in results)
    print(f"\n{len(results)} units, {total:.0f} CPU seconds in all, "
          f"highest peak {max(r['peak_mib'] for r in results):.0f} MiB")

    if args.csv:
        with open(args.csv, "w", newline="") as f:
            w = csv.writer(f)
            w.writerow(["file", "peak_mib", "cpu_s", "wall_s", "ok", "sources"])
            for r in sorted(results, key=lambda r: r["peak_mib"], reverse=True):
                w.writerow([r["file"], f"{r['peak_mib']:.1f}", f"{r['cpu_s']:.2f}", f"{r['wall_s']:.2f}", r["ok"],
                            " ".join(os.path.relpath(p, root) for p in r["sources"])])

    if failed:
        sys.exit(2)
    if args.limit_mib is not None:
        over = [r for r in results if r["peak_mib"] > args.limit_mib]
        if over:
            print(f"{len(over)} units above {args.limit_mib:.0f} MiB", file=sys.stderr)
            sys.exit(1)


if __name__ == "__main__":
    main()
