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
cmake --preset release
cmake --build --preset release -j "$JOBS"

APP_BIN="${APP_BIN:-lumora}"
BIN=build/release/bin/$APP_BIN
SERVER=build/release/bin/standin-server
# The game stand-in's scenario: play, or the file STANDIN_SCENARIO names (README).
SCENARIO="${STANDIN_SCENARIO:-build/release/bin/standin/play.json}"
mkdir -p build/run

server_pid=""
publisher_pid=""
stop_standins() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -n "$publisher_pid" ] && kill "$publisher_pid" 2>/dev/null || true
}
trap stop_standins EXIT

# The publisher's account services: a stand-in on loopback HTTPS under a test
# authority made for this run, which the SDK's CA setting names; the SDK's
# settings point at it through their environment variables. Its consumer is
# the key and secret of the "Config" list in the game's resource root, which
# the account requests are signed with (placeholders, as shipped); the game's
# key setting is the same. It holds the demo account (README).
start_publisher() {
  local dir=build/run/publisher
  rm -rf "$dir"
  mkdir -p "$dir"
  chmod 700 "$dir"
  local subject_ext="$dir/server.ext"
  printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n' > "$subject_ext"
  local ec=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2)
  if ! { openssl req -x509 "${ec[@]}" -keyout "$dir/ca.key" -out "$dir/ca.pem" -subj "/CN=Lumora Run Authority" &&
         openssl req "${ec[@]}" -keyout "$dir/server.key" -out "$dir/server.csr" -subj "/CN=127.0.0.1" &&
         openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.pem" -CAkey "$dir/ca.key" -CAcreateserial \
           -out "$dir/server.pem" -days 2 -extfile "$subject_ext"; } > "$dir/openssl.log" 2>&1; then
    echo "the publisher stand-in's authority could not be made (see $dir/openssl.log)" >&2
    return 1
  fi
  local key secret salt
  read -r key secret < <(python3 -c 'import plistlib, sys
with open(sys.argv[1], "rb") as f:
    d = plistlib.load(f)
print(d["kAppkey"].strip(), d["kAppSecret"].strip())' "$(dirname "$BIN")/res/Config.plist")
  salt=$(openssl rand -hex 16)
  local portfile="$dir/ports.json"
  : > "$portfile"
  python3 -B tools/publisher-standin/publisher_standin.py --cert "$dir/server.pem" --key "$dir/server.key" \
    --consumer "$key:$secret" --tracking-salt "$salt" --demo-account > "$portfile" 2> build/run/publisher.log &
  publisher_pid=$!
  local line=""
  for _ in $(seq 200); do
    line=$(head -n 1 "$portfile")
    [ -n "$line" ] && break
    sleep 0.05
  done
  if [ -z "$line" ]; then
    echo "the publisher stand-in did not start (see build/run/publisher.log)" >&2
    return 1
  fi
  local ports
  ports=$(python3 -c 'import json, sys
p = json.loads(sys.argv[1])
print(p["account"], p["secure"], p["payment"], p["statistics"], p["tracking"])' "$line")
  local account secure payment statistics tracking
  read -r account secure payment statistics tracking <<< "$ports"
  export PZSDK_ACCOUNT_BASE_URL="https://127.0.0.1:$account/"
  export PZSDK_SECURE_ACCOUNT_BASE_URL="https://127.0.0.1:$secure/"
  export PZSDK_PAYMENT_BASE_URL="https://127.0.0.1:$payment/"
  export PZSDK_SINA_CALLBACK_URL="https://127.0.0.1:$account/sina_sns_callback"
  export PZSDK_STATISTICS_URL="http://127.0.0.1:$statistics/"
  export PZSDK_TRACKING_URL="http://127.0.0.1:$tracking/"
  export PZSDK_APP_KEY="$key" PZSDK_APP_SECRET="$secret" PZSDK_TRACKING_SALT="$salt"
  export PZSDK_CA_FILE="$PWD/$dir/ca.pem"
  echo "publisher stand-in on 127.0.0.1:$account (log: build/run/publisher.log)"
}

# The game talks to a local stand-in server on a free loopback port.
if [ "$APP_BIN" = "lumora" ]; then
  start_publisher
fi
if [ "$APP_BIN" = "lumora" ] && [ -x "$SERVER" ]; then
  portfile=build/run/standin.port
  : > "$portfile"
  # The build writes the "play" scenario (the login road, enter game, the home) beside it.
  scenario_args=()
  [ -f "$SCENARIO" ] && scenario_args=(--scenario "$SCENARIO")
  # It also serves the help pages on 127.0.0.1:8080 (the port the client's help
  # addresses name) when that port is free.
  "$SERVER" --port 0 "${scenario_args[@]}" --help-port 8080 > "$portfile" 2> build/run/standin.log &
  server_pid=$!
  port=""
  for _ in $(seq 100); do
    port=$(head -n 1 "$portfile")
    [ -n "$port" ] && break
    sleep 0.05
  done
  if [ -n "$port" ]; then
    export LUMORA_GATE_URL="http://127.0.0.1:$port/g/GateServer" LUMORA_GATE_PORT="$port"
    # The SDK login's platform gate is the same stand-in on its own path.
    export LUMORA_PLATFORM_URL="http://127.0.0.1:$port/platform/GateServer" LUMORA_PLATFORM_PORT="$port"
    # The help panel's and the help scene's pages come from the same stand-in.
    export LUMORA_HELP_HOST=127.0.0.1 LUMORA_HELP_PAGE_HOST=127.0.0.1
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
