#!/usr/bin/env bash
# make play: the scripted game server (its play mode) and the scripted lobby on the loopback, and the client
# signed in against them, in a window (or headless with --headless). The arguments are the client's. The
# peers stop when the client quits. See docs/peers.md.
#
# The lobby listens on 127.0.0.1:24100 (PLAY_LOBBY_PORT moves it), the address the player's title storage
# names for the online start; the game server on any free port, which the lobby names in its found matches. When the game server ends a
# match ("MATCH OVER ..."), the lobby is told to send the match's result, as a lobby hears it from its game
# server. A headless run has nobody to tick the agreement: its lobby record has it accepted, so the client
# goes straight into the first-time tutorial's match, cut to PLAY_MATCH_SECONDS (45 by default).
#
# The player is kept between runs in PLAY_DATA (~/.local/share/vantor-play by default): the client's data
# folder, and the lobby's record of the player's progress (the agreement, the tutorials done) in it; remove
# the folder for a new player.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${PLAY_BIN:-$root/build/bin}
lobby_port=${PLAY_LOBBY_PORT:-24100}
headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done

run=$(mktemp -d "${TMPDIR:-/tmp}/vantor-play.XXXXXX")
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$run"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The port a peer prints once it listens ("LISTENING <port>"), or nothing when it stopped first.
listening() {
    for _ in $(seq 1 200); do
        local port
        port=$(sed -n 's/^LISTENING \([0-9]*\)$/\1/p' "$1" | head -1)
        if [ -n "$port" ]; then
            echo "$port"
            return 0
        fi
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# The game server's lines go to its log; the end of each match is told to the lobby (below, once the
# lobby's commands are open) and its result written to the run's log.
game_server_args=(--play --content "$root/assets/resources")
[ "$headless" = 1 ] && game_server_args+=(--match-seconds "${PLAY_MATCH_SECONDS:-45}")
touch "$run/gameserver.out"
mkfifo "$run/results"
(
    echo "$BASHPID" >"$run/gameserver.pid"
    exec "$bin/vantor-gameserver-peer" "${game_server_args[@]}" 2>"$run/gameserver.err"
) | while IFS= read -r line; do
    echo "$line" >>"$run/gameserver.out"
    case "$line" in "MATCH OVER"*) echo "$line" >"$run/results" ;; esac
done &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$run/gameserver.pid" ] && break; sleep 0.02; done
pids+=("$(cat "$run/gameserver.pid")")
if ! gs_port=$(listening "$run/gameserver.out" "${pids[1]}"); then
    cat "$run/gameserver.err" >&2
    echo "play: the game-server peer did not start" >&2
    exit 1
fi

scenario="$run/lobby.json"
if [ "$headless" = 1 ]; then
    sed 's/"eulaVersionAccepted": 0/"eulaVersionAccepted": 1/' "$root/tools/peers/play/lobby.json" >"$scenario"
else
    cp "$root/tools/peers/play/lobby.json" "$scenario"
fi
# The static tables the scenario names beside it.
cp "$root/tools/peers/play/static-rows.json" "$run/"
# The player's data of every run: the client's folder and the lobby's record of the player's progress.
export VANTOR_DATA="${PLAY_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/vantor-play}"
mkdir -p "$VANTOR_DATA"
# The lobby address the client dials is the test branch's lobby slot of the player's SDK state (made from the
# shipped seed at the first start): it names this run's lobby port, so PLAY_LOBBY_PORT moves both.
python3 - "$root/assets/orbitsdk/OrbitSdkSeed.json" "$VANTOR_DATA/orbitsdk" "$(cd "$bin/.." && pwd)" \
    "$lobby_port" <<'PY' || { echo "play: the SDK state in $VANTOR_DATA/orbitsdk could not name the lobby" >&2; exit 1; }
import json, os, sys
seed, folder, build_dir, port = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
state = os.path.join(folder, "state.json")
def expand(v):
    if isinstance(v, str): return v.replace("{build_dir}", build_dir)
    if isinstance(v, list): return [expand(x) for x in v]
    if isinstance(v, dict): return {k: expand(x) for k, x in v.items()}
    return v
try:
    with open(state) as f: data = json.load(f)
except FileNotFoundError:
    with open(seed) as f: data = expand(json.load(f))
changed = not os.path.exists(state)
for entry in data.get("titleStorage", []):
    content = entry.get("content", {})
    if entry.get("slot") == 1 and entry.get("branch") == "test" and "port" in content and content["port"] != port:
        content["port"] = port
        changed = True
if changed:
    os.makedirs(folder, exist_ok=True)
    with open(state + ".tmp", "w") as f: json.dump(data, f, indent=1)
    os.replace(state + ".tmp", state)
PY
mkfifo "$run/lobby.in"
"$bin/vantor-lobby-peer" --scenario "$scenario" --keep "$VANTOR_DATA/lobby-record.json" --port "$lobby_port" \
    --game-server-port "$gs_port" \
    <"$run/lobby.in" >"$run/lobby.out" 2>"$run/lobby.err" &
lobby_pid=$!
pids+=($lobby_pid)
exec 3>"$run/lobby.in"  # the lobby's commands; held open for the whole run
if ! listening "$run/lobby.out" "$lobby_pid" >/dev/null; then
    cat "$run/lobby.err" >&2
    echo "play: the lobby peer could not listen on 127.0.0.1:$lobby_port (PLAY_LOBBY_PORT chooses another)" >&2
    exit 1
fi
echo "play: game server on 127.0.0.1:$gs_port, lobby on 127.0.0.1:$lobby_port"

# The end of each match, told to the lobby with the cards it played, and its result in the log. A match not
# won brings no reward, as its result screen shows none.
lost='{"winner":false,"rewards":[],"trophyCount":0,"topTrophyCount":0,"pvpMatchesWonCount":0,"currentPvPChestsCount":0,"totalPvPChestsCount":0,"currentPvpChests":[]}'
while true; do
    while IFS= read -r line; do
        echo "play: $line"
        # The cards the match played, for the daily quests the lobby counts.
        cards=$(echo "$line" | sed -n 's/.*cards played \([0-9]*\).*/\1/p')
        echo "cardsPlayed ${cards:-0}" >&3
        case "$line" in
            "MATCH OVER won"*) echo 'matchResult {"winner":true}' >&3 ;;
            *) echo "matchResult $lost" >&3 ;;
        esac
    done <"$run/results"
done &
pids+=($!)

set +e
"$bin/vantor" --online "$@"
code=$?
set -e
exit $code
