#!/bin/sh
# Usage: qt_options_test.sh PROGRAM. Starts PROGRAM with Qt's "-platform offscreen" and no display variable,
# in a home of its own (removed at the end); passes when it is still running, silent, when timeout ends it
# after 4 seconds.
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
out=$(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime" \
    timeout 4 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" -platform offscreen --autosave 0 2>&1)
status=$?
echo "status $status: $out"
[ "$status" -eq 124 ] && [ -z "$out" ]
