#!/bin/sh
# Installs the Debian packages the build, the game and the tests need, when any is missing.
set -eu
PACKAGES="g++ cmake make pkg-config python3
libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libx11-dev
libfluidsynth-dev fluidsynth timgm6mb-soundfont libimgui-dev libgtest-dev
fonts-ipafont-gothic librsvg2-bin abcmidi sox xvfb xauth x11-utils x11-apps xdotool"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
