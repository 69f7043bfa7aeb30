#!/usr/bin/env bash
# Plays the game's binary ($1) in a window of the current display with the pointer and the keys, as a new
# player would: the tutorial's first steps, a resize, then a run that is closed half way and continued at the
# next launch. The driver ($2) reads the save between launches. With $SHOTS naming a folder, pictures of the
# window are taken there, which needs ImageMagick.
set -euo pipefail
game=$1 drive=$2
source "$(dirname "$0")/launch.sh"
save=$work/data/zumblo
pid= window= launches=0

fail() {
    echo "FAILED: $1"
    cat log* 2>/dev/null
    exit 1
}

# The driver's last answer to a script about the save, run while the game is closed.
ask() { "$drive" --save "$save" <<<"$1" 2>/dev/null | tail -1; }

start() {
    ((++launches))
    launch "log$launches" "$game"
    window=$(xdotool search --sync --pid $pid | head -1)
    sleep 1
}

# Clicks a point given in the 1080 by 1920 frame that the screens are laid out in.
click() {
    local width height
    eval "$(xdotool getwindowgeometry --shell "$window")"
    width=$WIDTH height=$HEIGHT
    local scale
    scale=$(awk -v w="$width" -v h="$height" 'BEGIN { s = w / 1080; if (h / 1920 < s) s = h / 1920; print s }')
    read -r x y < <(awk -v w="$width" -v h="$height" -v s="$scale" -v x="$1" -v y="$2" \
        'BEGIN { printf "%d %d\n", w / 2 + (x - 540) * s, h / 2 + (y - 960) * s }')
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep "${3:-0.8}"
}

keys() {
    local key
    for key in "$@"; do
        xdotool key --window "$window" "$key"
        sleep 0.3
    done
}

shot() { [[ -z ${SHOTS:-} ]] || import -window "$window" "$SHOTS/$1.png"; }

alive() { kill -0 $pid 2>/dev/null || fail "launch $launches ended while $1"; }

# The window's close button and this signal both reach the game as a request to quit.
close() {
    kill -TERM $pid
    wait $pid || fail "closing launch $launches ended it with $?"
    ! grep -E '^(warning|error): ' "log$launches" || fail "launch $launches logged a problem"
}

# A new player: the tutorial's run opens at once, the king's words are clicked through and the settings
# closed, then a piece is steered by the keys. The first click on the settings' close button may only end
# the words that cover it.
start
shot 1-tutorial
for _ in 1 2 3 4 5 6 7 8; do click 540 1660; done
shot 2-settings
click 1003 411 1.5
click 1003 411 1.5
for _ in 1 2 3; do click 540 1660; done
keys Left Left Up Down Right Right
shot 3-steered
alive "playing the tutorial"

# Wider than tall, then narrow: the screen is laid out again each time.
for size in "900 600" "360 900"; do
    xdotool windowsize "$window" $size
    sleep 1
    alive "being resized to $size"
    shot "4-resized-${size/ /x}"
done
close
[[ $(ask "get CompletedGuide") == *null* ]] || fail "a tutorial left half way counts as done"

# A player who has won the tutorial starts a run from the home screen and closes the window during it.
ask "set int CompletedGuide 1" >/dev/null
start
shot 5-home
click 540 1590 3
for _ in 1 2 3 4 5; do click 540 1660; done
keys Left Up Down Right Down Left Left Down
shot 6-run
alive "playing a run"
close
[[ $(ask "get TempMapLevel") == *'\"level\":0'* ]] || fail "closing in the run kept no checkpoint"

# The next launch offers to go on with it.
start
click 540 1590 1.5
shot 7-continue
close
[[ $(ask $'launch\ntap MainManager.startBtn\nwait 1\nshown MainManager.continueBtn') == *true* ]] ||
    fail "the next launch doesn't offer to continue the run"
