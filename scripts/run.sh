#!/usr/bin/env bash
# Runs the client (or APP_BIN=lumora-demo, the engine demo): in a window when a display is there, else headless for a
# fixed number of frames with a screenshot whose path it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=build/release/bin/${APP_BIN:-lumora}
mkdir -p build/run
driver="${APP_DISPLAY:-}"
if [ -z "$driver" ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then driver=sdl2; else driver=egl; fi
fi
if [ "$driver" = "egl" ]; then
  exec "$BIN" --display=egl --data build/run/data --frames 120 --screenshot build/run/screenshot.png "$@"
fi
exec "$BIN" --display="$driver" --data build/run/data "$@"
