#!/usr/bin/env bash
# Runs the built game with a local server of its own, which ends when the game does.
#   tools/launch.sh <folder of the programs> [<option of the game>...]
set -euo pipefail
source "$(dirname "$0")/prepare.sh"
programs=$1
shift

# The server takes the game's keys, and keeps its saves where the game does.
server_options=(--http-port 0 --game-port 0)
options=("$@")
for i in "${!options[@]}"; do
    case ${options[i]} in
    --central | --central=* | -h | --help) exec "$programs/orvane" "$@" ;;
    --data | --settings) server_options+=("${options[@]:i:2}") ;;
    --data=* | --settings=*) server_options+=("${options[i]}") ;;
    esac
done

# A server left behind would keep the saves locked, so both programs end with this script even if it is killed.
tied=(setpriv --pdeathsig TERM)

say "Starting the local server"
exec {server_output}< <(exec "${tied[@]}" "$programs/orvane-server" "${server_options[@]}")
server=$!
trap 'kill $server 2>/dev/null && wait $server 2>/dev/null || true' EXIT

{ read -r -t 60 ready <&$server_output && [[ $ready =~ ^listening\ http=([0-9]+) ]]; } ||
    fail "The local server did not start; the reason is above."

say "Opening Orvane"
"${tied[@]}" "$programs/orvane" --central "127.0.0.1:${BASH_REMATCH[1]}" "$@"
