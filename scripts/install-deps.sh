#!/usr/bin/env bash
# The one list of Debian packages the project needs to build, test and run.
# Idempotent: installs only what is missing, refreshing the package lists first.
set -euo pipefail

PACKAGES=(
  # toolchain; lld, the faster linker; clang with its sanitizer and libFuzzer
  # runtimes for the fuzz pass
  build-essential cmake ninja-build pkg-config ccache python3 git clang lld libclang-rt-14-dev
  # tests and benchmarks; the SDL2 window test runs under Xvfb with xdotool's input
  googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
  # compression, images, fonts
  zlib1g-dev libpng-dev libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev fonts-wqy-microhei
  # display: OpenGL ES 1.1 through EGL on Mesa, or an SDL2 window
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libsdl2-dev
  # sound
  libopenal-dev libvorbisidec-dev libogg-dev libmpg123-dev
  # video: FFmpeg's libraries (test movies are encoded with them too)
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev
  # test fixtures only: the Ogg Vorbis encoder that writes small test sounds
  libvorbis-dev
  # misc
  uthash-dev libssl-dev libcurl4-openssl-dev nlohmann-json3-dev
  # the publisher SDK: its "Config" property list; the openssl command makes the
  # test authority of the SDK tests
  libplist-dev openssl
  # a real HTTP server for the download tests (skipped where it is missing)
  nginx-light
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "install-deps: missing ${missing[*]}; run as root (or install sudo)" >&2
    exit 1
  fi
  SUDO="sudo"
fi

# nginx-light is only a test peer: the tests start their own nginx on a loopback
# port. Debian's package would start the system's web server on port 80 and
# enable it at boot, so it is installed apart, with service starts refused.
others=()
with_nginx=0
for p in "${missing[@]}"; do
  if [ "$p" = nginx-light ]; then with_nginx=1; else others+=("$p"); fi
done

echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
if [ ${#others[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${others[@]}"
fi
[ "$with_nginx" -eq 1 ] || exit 0

has_systemd() { [ -d /run/systemd/system ] && command -v systemctl > /dev/null; }
nginx_running() {
  if has_systemd; then
    systemctl is-active --quiet nginx 2> /dev/null
  else
    [ -r /run/nginx.pid ] && kill -0 "$(cat /run/nginx.pid)" 2> /dev/null
  fi
}
nginx_enabled() {
  if has_systemd; then
    systemctl is-enabled --quiet nginx 2> /dev/null
  else
    compgen -G '/etc/rc[2-5].d/S*nginx' > /dev/null
  fi
}
was_running=0
was_enabled=0
nginx_running && was_running=1
nginx_enabled && was_enabled=1

# A policy that answers 101 ("action forbidden") to every service start, for
# this one install only; an existing policy is put back afterwards.
policy=/usr/sbin/policy-rc.d
saved=""
if [ -e "$policy" ]; then
  saved="$(mktemp)"
  $SUDO cp -p "$policy" "$saved"
fi
restore_policy() {
  if [ -n "$saved" ]; then
    $SUDO cp -p "$saved" "$policy"
    rm -f "$saved"
  else
    $SUDO rm -f "$policy"
  fi
}
trap restore_policy EXIT
printf '#!/bin/sh\n# install-deps: no service starts while nginx-light installs\nexit 101\n' | $SUDO tee "$policy" > /dev/null
$SUDO chmod 755 "$policy"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends nginx-light
restore_policy
trap - EXIT

# Whatever the install started or enabled anyway goes back to how it was.
if [ "$was_running" -eq 0 ] && nginx_running; then
  echo "install-deps: stopping the nginx service the install started"
  if has_systemd; then $SUDO systemctl stop nginx; else $SUDO invoke-rc.d nginx stop || true; fi
fi
if [ "$was_enabled" -eq 0 ] && nginx_enabled; then
  echo "install-deps: the nginx service stays off at boot"
  if has_systemd; then $SUDO systemctl disable --quiet nginx; else $SUDO update-rc.d nginx disable > /dev/null; fi
fi
