# What the tests in a real window share. Sourcing it moves into a scratch folder, `work`, which goes at the
# exit with whatever the test left running, and sets the game's environment for a window. The test defines
# `fail MESSAGE`.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
# The graphics driver keeps memory to the end, which LeakSanitizer would report.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 XDG_DATA_HOME=$work/data

# launch LOG COMMAND...: starts the game with its log in LOG and waits for its main scene; `pid` is its process.
launch() {
    local log=$1
    shift
    "$@" 2>"$log" &
    pid=$!
    until grep -q "Entered the scene Main" "$log"; do
        kill -0 $pid 2>/dev/null || fail "the game ended before its main scene ($log)"
        sleep 0.1
    done
}
