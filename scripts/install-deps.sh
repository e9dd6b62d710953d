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
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
