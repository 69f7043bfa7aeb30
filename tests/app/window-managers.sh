#!/usr/bin/env bash
# Opens the game's binary ($1) on virtual displays of its own, each under a window manager that gives the window
# a size other than the one it asks for, and checks that the window lies on the display, keeps what it was given
# and has the whole picture drawn into it. With $SHOTS naming a folder, the pictures are kept there.
set -euo pipefail
game=$1
source "$(dirname "$0")/launch.sh"
# The colour of the bars beside or above the picture where the window is wider or taller than it.
bars='srgb(23,18,46)'
pid= window= name=

fail() {
    echo "FAILED: $name: $1"
    cat "log-$name" 2>/dev/null
    exit 1
}

# desktop NAME WIDTHxHEIGHT [WINDOW-MANAGER...]: a new display of that size, with the window manager running.
desktop() {
    name=$1
    Xvfb -displayfd 3 -screen 0 "$2x24" 3>"display-$name" 2>/dev/null &
    until [[ -s display-$name ]]; do sleep 0.1; done
    export DISPLAY=:$(<"display-$name")
    ((${#} < 3)) && return
    "${@:3}" >/dev/null 2>&1 &
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done
}

start() {
    launch "log-$name" "$game" --save "$work/save-$name"
    window=$(xdotool search --sync --pid $pid | head -1)
    sleep 1.5
}

# Sets X, Y, WIDTH and HEIGHT to the window's place on the display and its size, as the window system has them.
measure() {
    read -r X Y WIDTH HEIGHT < <(xwininfo -id "$window" |
        awk -F: '/Absolute upper-left|Width|Height/ { printf "%d ", $2 } END { print "" }')
}

# The window and the frame drawn around it lie within what the display's panels leave free.
lies_within_the_work_area() {
    local frame area
    measure
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | grep -oE '[0-9]+(, [0-9]+){3}' |
        tr -d , || echo 0 0 0 0)
    read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | grep -oE '[0-9]+(, [0-9]+){3}' | head -1 | tr -d ,)
    frame="$((X - left)),$((Y - top)) to $((X + WIDTH + right)),$((Y + HEIGHT + bottom))"
    area="$ax,$ay to $((ax + aw)),$((ay + ah))"
    ((X - left >= ax && Y - top >= ay && X + WIDTH + right <= ax + aw && Y + HEIGHT + bottom <= ay + ah)) ||
        fail "the window and its frame lie at $frame, beyond the work area from $area"
}

# The picture is as large as fits the window, from 3:4 to 9:21, in its middle: nothing of it is cut off.
fills_the_window() {
    measure
    import -window "$window" "shot-$name.png"
    [[ -z ${SHOTS:-} ]] || cp "shot-$name.png" "$SHOTS/$name.png"
    local drawn expected
    drawn=$(convert "shot-$name.png" -bordercolor "$bars" -border 1 -fuzz 3% -format %@ info:)
    expected=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        s = w / 1080; if (h / 1920 < s) s = h / 1920
        pw = 1440 * s; if (pw > w) pw = w; ph = 2520 * s; if (ph > h) ph = h
        printf "%dx%d+%d+%d\n", pw + 0.5, ph + 0.5, (w - pw) / 2 + 1.5, (h - ph) / 2 + 1.5 }')
    awk -v a="$drawn" -v b="$expected" 'BEGIN {
        split(a, x, /[x+]/); split(b, y, /[x+]/)
        for (i = 1; i <= 4; i++) if (x[i] - y[i] > 2 || y[i] - x[i] > 2) exit 1 }' ||
        fail "in a window of ${WIDTH}x$HEIGHT the picture is drawn at $drawn, not at $expected"
}

close() {
    kill -TERM $pid
    wait $pid || fail "closing the game ended it with $?"
    ! grep -E '^(warning|error): ' "log-$name" || fail "the game logged a problem"
}

# Window managers that stack windows, on a display less tall than the least size the window would like: each
# puts a title bar above the window, and one of them a panel at the foot of the display, which it frames a
# moment after showing the window.
for manager in openbox fluxbox; do
    desktop "$manager" 1366x768 env HOME="$work" "$manager"
    start
    lies_within_the_work_area
    fills_the_window
    close
done

# One that tiles: the window is given the display, less a title bar, and keeps to no least size.
printf '# i3 config file (v4)\nfont pango:monospace 8\n' >i3-config
desktop tiling 1280x720 i3 -c i3-config
start
measure
((WIDTH > 1200 && HEIGHT < 720)) || fail "the tiling window manager gave the window ${WIDTH}x$HEIGHT"
fills_the_window
close

# With no window manager, a size set from outside is the window's, however small.
desktop unmanaged 1280x720
start
xdotool windowsize "$window" 700 500
sleep 1
measure
((WIDTH == 700 && HEIGHT == 500)) || fail "the window given 700x500 made itself ${WIDTH}x$HEIGHT"
fills_the_window
close
