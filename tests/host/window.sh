#!/usr/bin/env bash
# Starts the real programs as ./play does, on an X server of their own, and signs in as a guest with real clicks.
#   tests/host/window.sh <folder of the programs>
set -euo pipefail
tools=$(dirname "$(readlink -f "$0")")/../../tools
source "$tools/prepare.sh"
programs=$1

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
cd "$folder"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XMODIFIERS
export SDL_AUDIODRIVER=dummy

# eventually <what> <command>... repeats the command until it succeeds, with the patience of a loaded machine.
eventually() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "It never happened that $1."
        sleep 0.3
    done
}

# refused <reason> <command>...
refused() {
    local said status=0
    said=$(timeout 120 "${@:2}" 2>&1) || status=$?
    [[ $status == 1 && $said == *"$1"* ]] || fail "Expected the refusal '$1', but got status $status and: $said"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Orvane$'); }

# click <x> <y>, in the game's 720x1280 from the bottom left. The window shows it at half size between two bars.
click() { xdotool mousemove --window "$window" $((220 + $1 / 2)) $((640 - $2 / 2)) click 1; }

sign_in_as_guest() {
    click 360 250 # Btn_Login
    click 360 410 # Sdk_Guest, in the dialog that it opens
    grep -aqE 'g_[0-9a-f]{10}' saves/server/world.db*
}

has_ended() { ! kill -0 "$1" 2>/dev/null; }

SDL_VIDEODRIVER=x11 refused "no display" "$programs/orvane" --data saves

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>display &
eventually "the X server started" test -s display
export DISPLAY=:$(<display)

"$tools/launch.sh" "$programs" --data=saves --size 800x640 &
launcher=$!
eventually "the window opened" find_window
eventually "the clicks made the server register a guest" sign_in_as_guest

refused "running already" "$tools/launch.sh" "$programs" --data saves
refused "already running" "$programs/orvane" --data saves

# The signal arrives as the same event as the window's close button, which needs a window manager.
kill -TERM "$(xdotool getwindowpid "$window")"
eventually "the game ended" has_ended $launcher
wait $launcher || fail "The game did not end cleanly."
[[ ! -e saves/server/world.db-wal ]] || fail "The server was not stopped in good order."
