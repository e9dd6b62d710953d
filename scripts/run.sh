#!/usr/bin/env bash
# The run command: installs what is missing, builds the optimised client, then
# runs the game against the stand-in game server and the publisher stand-in
# (or APP_BIN=lumora-demo, the engine demo): in a window when a display is
# there, else headless for a fixed number of frames with a screenshot whose path
# it prints. Arguments go to the client. Both stand-ins stop when the run ends.
# Needs only bash and the base system of Debian bookworm, as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"
bash scripts/install-deps.sh
APP_BIN="${APP_BIN:-lumora}"
cmake --preset release
# What the run uses (and shot-check, CI's check of its screenshot), no more: the
# benchmarks (`make bench` builds them) and the other client each cost a link
# of the whole game.
cmake --build --preset release -j "$JOBS" --target "$APP_BIN" standin-server standin_default_scenario \
  lumora_demo_project lumora_fight_effect_project shot-check
BIN=build/release/bin/$APP_BIN
SERVER=build/release/bin/standin-server
# The game stand-in's scenario: play, or the file STANDIN_SCENARIO names (README).
SCENARIO="${STANDIN_SCENARIO:-build/release/bin/standin/play.json}"
mkdir -p build/run

standins_pid=""
stop_standins() {
  [ -n "$standins_pid" ] && kill "$standins_pid" 2>/dev/null || true
}
trap stop_standins EXIT

# The game's stand-ins, started and wired together by scripts/standins.py (the
# tests that walk the run's road start them the same way): the stand-in game
# server on a free loopback port, answering from the "play" scenario the build
# writes beside it, and serving the help pages on 127.0.0.1:8080 (the port the
# client's help addresses name) when that port is free; and the publisher's
# account, payment and statistics services on loopback HTTPS under a test
# authority made for this run in build/run/publisher, holding the demo account
# (README), their consumer the key and secret of the "Config" list in the
# game's resource root (placeholders, as shipped), their payment notices told
# to the game stand-in. Its one line, read through a pipe as it carries the
# consumer, names the environment the game and its SDK settings take them by.
if [ "$APP_BIN" = "lumora" ]; then
  scenario_args=()
  [ -f "$SCENARIO" ] && scenario_args=(--scenario "$SCENARIO")
  coproc STANDINS {
    exec python3 -B scripts/standins.py --server "$SERVER" "${scenario_args[@]}" \
      --config "$(dirname "$BIN")/res/Config.plist" --dir build/run 2> build/run/standins.log
  }
  standins_pid=$STANDINS_PID
  # Bash forgets the coprocess's descriptors once it ends: read through a copy.
  exec {standins_out}<&"${STANDINS[0]}"
  line=""
  read -r -t 120 line <&"$standins_out" || true
  exec {standins_out}<&-
  if [ -z "$line" ]; then
    echo "the stand-ins did not start (see build/run/standins.log)" >&2
    exit 1
  fi
  while IFS= read -r setting; do
    export "$setting"
  done < <(python3 -c 'import json, sys
for name, value in json.loads(sys.argv[1])["env"].items():
    print(name + "=" + value)' "$line")
  echo "stand-in server on 127.0.0.1:$LUMORA_GATE_PORT (log: build/run/standin.log)"
  echo "publisher stand-in on ${PZSDK_ACCOUNT_BASE_URL%/} (log: build/run/publisher.log)"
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
