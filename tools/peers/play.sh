#!/usr/bin/env bash
# make play: the scripted game server (its play mode) and the scripted lobby on the loopback, and the client
# signed in against them, in a window (or headless with --headless). The arguments are the client's. The
# peers stop when the client quits. See docs/peers.md.
#
# The lobby listens on 127.0.0.1:24100, the address the shipped title storage names for the online start;
# the game server on any free port, which the lobby names in its found matches. When the game server ends a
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
# The player's data of every run: the client's folder and the lobby's record of the player's progress.
export VANTOR_DATA="${PLAY_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/vantor-play}"
mkdir -p "$VANTOR_DATA"
mkfifo "$run/lobby.in"
"$bin/vantor-lobby-peer" --scenario "$scenario" --keep "$VANTOR_DATA/lobby-record.json" --port "$lobby_port" \
    --game-server-port "$gs_port" \
    <"$run/lobby.in" >"$run/lobby.out" 2>"$run/lobby.err" &
lobby_pid=$!
pids+=($lobby_pid)
exec 3>"$run/lobby.in"  # the lobby's commands; held open for the whole run
if ! listening "$run/lobby.out" "$lobby_pid" >/dev/null; then
    cat "$run/lobby.err" >&2
    echo "play: the lobby peer could not listen on 127.0.0.1:$lobby_port (PLAY_LOBBY_PORT chooses another;" \
        "the client then needs title storage naming it)" >&2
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
