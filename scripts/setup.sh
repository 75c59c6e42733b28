#!/bin/sh
# Installs the Debian packages the game needs, only when one is missing.
set -e
PKGS="cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
libcairo2-dev nlohmann-json3-dev googletest libgtest-dev libbenchmark-dev \
fonts-quicksand fonts-dejavu-core python3"
# make fuzz builds with clang and its libFuzzer runtime.
[ "$1" = "fuzz" ] && PKGS="$PKGS clang libclang-rt-dev"
missing=""
for p in $PKGS; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
