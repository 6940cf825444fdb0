#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web target into build/web: the libraries once per machine (scripts/web-deps.sh), the
# built-in package with the desktop's quillara-pack, the font subset, then the page itself.
# The page and the files it loads end up in build/web/apps/quillara-web/ (index.html), whose path
# is the one line printed on stdout (the build's own output goes to stderr).
#
#   scripts/web-build.sh [BUILD_DIR]
#
# QUILLARA_PACK names a quillara-pack binary to use instead of building one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/web}
jobs=${QUILLARA_WEB_JOBS:-3}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
# Debian's emscripten runs its JavaScript tools with node and the node modules of Debian's
# packages (acorn); a node from elsewhere does not look there by itself.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

prefix=$("$root/scripts/web-deps.sh" | tail -n1)

pack=${QUILLARA_PACK:-}
if [ -z "$pack" ]; then
  host="$build-host"
  cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLARA_PACK_ONLY=ON >/dev/null
  cmake --build "$host" --target quillara-pack -j "$jobs" >&2
  # A build of only quillara-pack puts it at the top of its build folder.
  pack="$host/quillara-pack"
  [ -x "$pack" ] || pack="$host/apps/quillara-pack/quillara-pack"
fi

mkdir -p "$build"
rm -rf "$build/package"
"$pack" --project "$root" --out "$build/package" --targets buildin,web >/dev/null
# The translations, as the desktop build compiles them (its catalogue check vets them there).
mkdir -p "$build/package/StreamingAssets/Languages"
for po in "$root"/po/*.po; do
  [ -f "$po" ] || continue
  msgfmt --check --output-file="$build/package/StreamingAssets/Languages/$(basename "${po%.po}").mo" "$po"
done

# The web play mode's page ships no bundle, only what start-up shows before the package is ready:
# the scenes, the files they name, the window's icon and the sounds of a press (the consent's
# buttons), as the project holds them.
startup="$build/startup"
rm -rf "$startup"
{
  ls "$root"/Assets/Game/Scene/*.qobj | sed "s|^$root/||"
  grep -oh '"Assets/[^"]*\.[a-z]*"' "$root"/Assets/Game/Scene/*.qobj | tr -d '"'
  printf '%s\n' Assets/Game/Icon/quillara.png Assets/Game/Sound/click.wav Assets/Game/Sound/confirm.wav
} | sort -u | while read -r f; do
  mkdir -p "$startup/$(dirname "$f")"
  cp "$root/$f" "$startup/$f"
done

font_source=${QUILLARA_WEB_FONT_SOURCE:-/usr/share/fonts/truetype/wqy/wqy-microhei.ttc}
/usr/bin/python3 "$root/tools/web/subset_font.py" --font "$font_source" --root "$root" --out "$build/quillara.ttf" >&2

emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLARA_WEB_PREFIX="$prefix" \
  -DQUILLARA_WEB_FONT="$build/quillara.ttf" -DQUILLARA_WEB_PACKAGE="$build/package/StreamingAssets" \
  -DQUILLARA_WEB_STARTUP="$startup" >/dev/null
cmake --build "$build" --target quillara_web quillara_floor_page quillara_floor_house_page -j "$jobs" >&2
# The page's folder is what a host serves: the web play mode's package lies beside it.
page="$build/apps/quillara-web"
rm -rf "$page/CDN"
cp -r "$build/package/CDN" "$page/CDN"
echo "$page"
