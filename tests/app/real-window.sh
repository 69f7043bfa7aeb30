#!/usr/bin/env bash
# Starts the game's binary ($1) in a window of the current display, and closes it from the main scene.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
touch log
# The graphics driver keeps memory to the end, which LeakSanitizer would report.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 XDG_DATA_HOME=$work/data

fail() {
    echo "FAILED: $1"
    cat log
    exit 1
}

# expect_exit STATUS TEXT COMMAND...
expect_exit() {
    local status=0
    output=$(timeout 120 "${@:3}" 2>&1) || status=$?
    [[ $status == "$1" && $output == *"$2"* ]] || fail "${*:3} ended with $status and said: $output"
}

expect_exit 0 "--save DIR" "$game" --help
expect_exit 2 "usage:" "$game" --colour
expect_exit 2 "needs a folder" "$game" --save
expect_exit 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
[[ $output != *$'\n'* ]] || fail "more than a line about the display: $output"

"$game" 2>log &
pid=$!
until grep -q "Entered the scene Main" log; do
    kill -0 $pid 2>/dev/null || fail "the game ended before its main scene"
    sleep 0.1
done
expect_exit 1 "Another copy" "$game" --save data/zumblo

# The game takes this signal as its window being closed.
kill -TERM $pid
wait $pid || fail "closing the game ended it with $?"
! grep -E '^(warning|error): ' log || fail "the game logged a problem"
