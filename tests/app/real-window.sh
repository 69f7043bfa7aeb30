#!/usr/bin/env bash
# Starts the game's binary ($1) in a window of the current display, and closes it from the main scene.
set -euo pipefail
game=$1
source "$(dirname "$0")/launch.sh"
touch log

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

launch log "$game"
expect_exit 1 "Another copy" "$game" --save data/zumblo

# The game takes this signal as its window being closed.
kill -TERM $pid
wait $pid || fail "closing the game ended it with $?"
! grep -E '^(warning|error): ' log || fail "the game logged a problem"
