#!/bin/bash
# Installs the game into a fresh prefix and runs it from elsewhere: it must find its own assets.
# installed.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
game=$work/prefix/bin/dessert-kitchen
mkdir "$work/elsewhere"
cd "$work/elsewhere"

"$game" --help | grep -q '^usage: dessert-kitchen'

# With no display to show, the offscreen driver still draws; the game runs until it is stopped.
status=0
XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    timeout -k 5 4 "$game" --verbose 2>"$work/log" || status=$?
if ((status != 124)); then
    echo "the installed game stopped by itself with code $status" >&2
    cat "$work/log" >&2
    exit 1
fi
if grep '^missing ' "$work/log" >&2; then
    echo "the installed game misses those assets" >&2
    exit 1
fi
grep -q '^screen Splash' "$work/log" || { echo "the installed game showed no screen" >&2; exit 1; }
