#!/usr/bin/env bash
# Checks out the sources that the Android build compiles (android/deps.cmake) into android/third_party,
# at fixed releases. SDL's tree also carries the Java side of SDL's activity (org.libsdl.app), which
# the Gradle build compiles with the host activity. Run once, on a machine with git, curl and unzip.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dest="${1:-$here/third_party}"
mkdir -p "$dest"

fetch() {  # name, repository, tag, git options
  local name="$1" repo="$2" tag="$3"
  shift 3
  if [ -d "$dest/$name" ]; then echo "have $name"; return; fi
  git clone --quiet --depth 1 --branch "$tag" "$@" "$repo" "$dest/$name"
}

fetch SDL       https://github.com/libsdl-org/SDL.git       release-2.28.5
fetch SDL_ttf   https://github.com/libsdl-org/SDL_ttf.git   release-2.20.2 --recurse-submodules --shallow-submodules
fetch SDL_mixer https://github.com/libsdl-org/SDL_mixer.git release-2.6.3
fetch SDL_image https://github.com/libsdl-org/SDL_image.git release-2.6.3
fetch box2d     https://github.com/erincatto/box2d.git      v2.4.1
fetch json      https://github.com/nlohmann/json.git        v3.11.2
fetch libpng    https://github.com/pnggroup/libpng.git      v1.6.40

if [ ! -d "$dest/sqlite" ]; then
  tmp="$(mktemp -d)"
  curl -fsSL -o "$tmp/sqlite.zip" https://www.sqlite.org/2023/sqlite-amalgamation-3420000.zip
  unzip -q "$tmp/sqlite.zip" -d "$tmp"
  mv "$tmp/sqlite-amalgamation-3420000" "$dest/sqlite"
  rm -rf "$tmp"
fi
echo "sources in $dest"
