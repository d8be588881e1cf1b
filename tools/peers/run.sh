#!/usr/bin/env bash
# make run: the client on its embedded defaults (offline: the offline lobby keeps the economy and the save in
# the player's data folder), and the scripted game server's play mode on 127.0.0.1:7777, where the offline
# client plays every match. The arguments are the client's. The game server stops when the client quits.
# See docs/peers.md.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${PLAY_BIN:-$root/build/bin}
port=7777

run=$(mktemp -d "${TMPDIR:-/tmp}/vantor-run.XXXXXX")
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$run"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

"$bin/vantor-gameserver-peer" --play --content "$root/assets/resources" --port "$port" \
    >"$run/gameserver.out" 2>"$run/gameserver.err" &
server=$!
for _ in $(seq 1 200); do
    grep -q '^LISTENING ' "$run/gameserver.out" 2>/dev/null && break
    if ! kill -0 "$server" 2>/dev/null; then
        cat "$run/gameserver.err" >&2
        echo "run: the game server could not listen on 127.0.0.1:$port (is another client's game server" \
            "running?)" >&2
        exit 1
    fi
    sleep 0.05
done
if ! grep -q '^LISTENING ' "$run/gameserver.out"; then
    echo "run: the game server did not start" >&2
    exit 1
fi
echo "run: game server on 127.0.0.1:$port"

set +e
"$bin/vantor" "$@"
code=$?
set -e
grep '^MATCH OVER' "$run/gameserver.out" | sed 's/^/run: /' || true
exit $code
