#!/bin/bash
# The real-time loop's share of a core under Xvfb: shown with vsync, shown without, and minimised.
# idle-cpu.sh [GAME [SECONDS]]; the game is the release build's by default.
set -euo pipefail
game=${1:-$(dirname "$0")/../../build/release/bin/dessert-kitchen}
seconds=${2:-10}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
while [[ ! -s "$work/display" ]]; do sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
mainTicks() { awk '{ print $14 + $15 }' "/proc/$1/task/$1/stat"; }

# Percent of one core that the process, and its main thread, used over the given seconds.
share() {
    local before after mainBefore mainAfter
    before=$(ticks "$1")
    mainBefore=$(mainTicks "$1")
    sleep "$2"
    after=$(ticks "$1")
    mainAfter=$(mainTicks "$1")
    local percent="scale=1; 100 / $(getconf CLK_TCK) / $2 *"
    echo "$(bc <<<"$percent ($after - $before)")% of a core, main thread $(bc <<<"$percent ($mainAfter - $mainBefore)")%"
}

# How often the main thread goes to sleep in a second, as strace counts it.
sleeps() {
    command -v strace >/dev/null || return 0
    timeout 1 strace -p "$1" -e trace=clock_nanosleep,nanosleep -o "$work/sleeps" 2>/dev/null || true
    echo ", $(grep -c nanosleep "$work/sleeps" || true) sleeps a second"
}

run() {
    local vsync=$1
    XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy SDL_RENDER_VSYNC=$vsync "$game" &
    local pid=$!
    pids+=("$pid")
    local window
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    sleep 3
    echo "shown, vsync $vsync: $(share "$pid" "$seconds")$(sleeps "$pid")"
    if ((vsync == 0)); then
        xdotool windowminimize "$window"
        # With no window manager nobody acts on that request; a window manager iconifies by unmapping.
        sleep 0.5
        xdotool windowunmap "$window" 2>/dev/null || true
        sleep 1
        echo "minimised: $(share "$pid" "$seconds")$(sleeps "$pid")"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

run 1
run 0
