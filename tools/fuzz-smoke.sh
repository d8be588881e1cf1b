#!/bin/sh
# Runs every fuzzer in build-fuzz/bin for a fixed time from its seeds (fuzz/seeds/<name>/, copied to a
# scratch corpus so the repository's seeds stay as they are). A fuzzer without seeds, or one that finds a
# crash, fails the run. Usage: tools/fuzz-smoke.sh [seconds per fuzzer] [fuzzer name pattern]
set -u
seconds=${1:-20}
pattern=${2:-*}
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
found=0
for fuzzer in "$root"/build-fuzz/bin/fuzz_$pattern; do
    [ -x "$fuzzer" ] || continue
    found=1
    name=${fuzzer##*/fuzz_}
    seeds="$root/fuzz/seeds/$name"
    if [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
        echo "== $name: no seeds in fuzz/seeds/$name/"
        status=1
        continue
    fi
    corpus="$scratch/$name"
    mkdir -p "$corpus"
    cp "$seeds"/* "$corpus"/
    # Large inputs reach deep nesting and big tables; the caps keep the memory bounded.
    if "$fuzzer" -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$scratch/$name-" "$corpus" >"$scratch/$name.log" 2>&1; then
        echo "== $name: $(grep -E '^#[0-9]+' "$scratch/$name.log" | tail -1 | sed 's/  */ /g')"
    else
        echo "== $name: FAILED"
        tail -40 "$scratch/$name.log"
        mkdir -p "$root/fuzz-corpus/crashes"
        cp "$scratch/$name"-* "$root/fuzz-corpus/crashes/" 2>/dev/null
        status=1
    fi
done
[ "$found" = 1 ] || { echo "no fuzzers in build-fuzz/bin (make fuzz builds them)"; exit 1; }
exit $status
