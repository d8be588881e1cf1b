#!/usr/bin/env bash
# Runs every fuzzer in FUZZ_BIN (build-fuzz/bin by default) for a fixed time from its seeds
# (fuzz/seeds/<name>/, copied to a scratch corpus so the repository's seeds stay as they are), several at once.
# A fuzzer without seeds, or one that finds a crash, fails the run.
# Usage: tools/fuzz-smoke.sh [seconds per fuzzer] [fuzzer name pattern]
# FUZZ_JOBS sets how many run at once (default: one per 2 GiB of memory, at most one per core: each may
# grow to the 2 GiB limit below).
set -u
seconds=${1:-20}
pattern=${2:-*}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${FUZZ_BIN:-build-fuzz/bin}
case $bin in /*) ;; *) bin=$root/$bin ;; esac
if [ -z "${FUZZ_JOBS:-}" ]; then
    FUZZ_JOBS=$(awk '/MemTotal/ {print int($2 / 2097152)}' /proc/meminfo)
    [ "$FUZZ_JOBS" -gt "$(nproc)" ] && FUZZ_JOBS=$(nproc)
    [ "$FUZZ_JOBS" -lt 1 ] && FUZZ_JOBS=1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One fuzzer: its verdict goes to $scratch/<name>.result, its output to $scratch/<name>.log.
run_one() {
    local fuzzer=$1 name=$2
    local corpus="$scratch/$name"
    mkdir -p "$corpus"
    cp "$root/fuzz/seeds/$name"/* "$corpus"/
    # Large inputs reach deep nesting and big tables; the caps keep the memory bounded.
    if "$fuzzer" -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$scratch/$name-" "$corpus" >"$scratch/$name.log" 2>&1; then
        echo ok >"$scratch/$name.result"
    else
        echo failed >"$scratch/$name.result"
    fi
}

status=0
names=()
running=0
for fuzzer in "$bin"/fuzz_$pattern; do
    [ -x "$fuzzer" ] || continue
    name=${fuzzer##*/fuzz_}
    seeds="$root/fuzz/seeds/$name"
    if [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
        echo "== $name: no seeds in fuzz/seeds/$name/"
        status=1
        continue
    fi
    names+=("$name")
    if [ "$running" -ge "$FUZZ_JOBS" ]; then
        wait -n
        running=$((running - 1))
    fi
    run_one "$fuzzer" "$name" &
    running=$((running + 1))
done
wait
[ ${#names[@]} -gt 0 ] || [ "$status" -ne 0 ] || { echo "no fuzzers in $bin (make fuzz builds them)"; exit 1; }

for name in "${names[@]}"; do
    if [ "$(cat "$scratch/$name.result" 2>/dev/null)" = ok ]; then
        echo "== $name: $(grep -E '^#[0-9]+' "$scratch/$name.log" | tail -1 | sed 's/  */ /g')"
    else
        echo "== $name: FAILED"
        tail -40 "$scratch/$name.log"
        mkdir -p "$root/fuzz-corpus/crashes"
        cp "$scratch/$name"-* "$root/fuzz-corpus/crashes/" 2>/dev/null
        status=1
    fi
done
exit $status
