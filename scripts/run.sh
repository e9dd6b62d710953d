#!/usr/bin/env bash
# The run command: installs what is missing, builds the optimised client, then
# runs the game against the stand-in server (or APP_BIN=lumora-demo, the engine
# demo): in a window when a display is there, else headless for a fixed number
# of frames with a screenshot whose path it prints. Arguments go to the client.
# Needs only bash and the base system of Debian bookworm, as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$JOBS"

APP_BIN="${APP_BIN:-lumora}"
BIN=build/release/bin/$APP_BIN
SERVER=build/release/bin/standin-server
SCENARIO=build/release/bin/standin/play.json
mkdir -p build/run

# The game talks to a local stand-in server on a free loopback port.
server_pid=""
if [ "$APP_BIN" = "lumora" ] && [ -x "$SERVER" ]; then
  portfile=build/run/standin.port
  : > "$portfile"
  # The build writes the "play" scenario (the login road, enter game, the home) beside it.
  scenario_args=()
  [ -f "$SCENARIO" ] && scenario_args=(--scenario "$SCENARIO")
  "$SERVER" --port 0 "${scenario_args[@]}" > "$portfile" 2> build/run/standin.log &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  port=""
  for _ in $(seq 100); do
    port=$(head -n 1 "$portfile")
    [ -n "$port" ] && break
    sleep 0.05
  done
  if [ -n "$port" ]; then
    export LUMORA_GATE_URL="http://127.0.0.1:$port/g/GateServer" LUMORA_GATE_PORT="$port"
    echo "stand-in server on 127.0.0.1:$port (log: build/run/standin.log)"
  fi
fi

driver="${APP_DISPLAY:-}"
if [ -z "$driver" ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then driver=sdl2; else driver=egl; fi
fi
if [ "$driver" = "egl" ]; then
  "$BIN" --display=egl --data build/run/data --frames 300 --screenshot build/run/screenshot.png "$@"
else
  "$BIN" --display="$driver" --data build/run/data "$@"
fi
