#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the C libraries of the web target (SDL2, SDL2_ttf with FreeType, SDL2_image with libpng and
# zlib, SDL2_mixer for WAVE sounds, libunibreak, SQLite) with emscripten from Debian's own source packages, once per machine, into a prefix
# outside the clone named after their versions. Emscripten's ports would download their sources;
# the source packages come from the archive this machine already installs from.
#
#   scripts/web-deps.sh            builds what is missing, then prints the prefix on its last line
#   scripts/web-deps.sh --print    prints the prefix the current versions would use (may not exist)
#
# QUILLARA_WEB_DEPS_ROOT (default /var/cache/quillara-web) holds the prefixes; QUILLARA_WEB_JOBS
# (default 4) caps the build's parallel jobs.
set -euo pipefail

root_dir=${QUILLARA_WEB_DEPS_ROOT:-/var/cache/quillara-web}
jobs=${QUILLARA_WEB_JOBS:-4}
sources=(libsdl2 libsdl2-ttf freetype libsdl2-image libpng1.6 zlib sqlite3 libsdl2-mixer libunibreak)
# Bumped whenever the recipe below changes what lands in the prefix.
recipe=3

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"

# The deb-src twin of every Debian entry this machine installs from: same URIs, suites, components
# and key, so `apt-get source` fetches the sources of the very archive the binaries come from.
add_deb_src() {
  local twin=/etc/apt/sources.list.d/quillara-deb-src.sources
  [ -f "$twin" ] && return 0
  local text=""
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -q '^Types:.*deb-src' "$f" && continue
    grep -qi 'debian' "$f" || continue
    text+=$(sed -e 's/^Types: deb$/Types: deb-src/' "$f")$'\n\n'
  done
  if [ -f /etc/apt/sources.list ]; then
    local lines
    lines=$(grep -E '^deb .*debian' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' || true)
    if [ -n "$lines" ]; then
      echo "$lines" | $sudo_cmd tee /etc/apt/sources.list.d/quillara-deb-src.list >/dev/null
    fi
  fi
  if [ -n "$text" ]; then
    printf '%s' "$text" | $sudo_cmd tee "$twin" >/dev/null
  fi
  $sudo_cmd apt-get update -qq
}

# "name=version" of each source package apt would fetch now (from the local index, no network).
source_versions() {
  local p dsc
  for p in "${sources[@]}"; do
    dsc=$(apt-get source --print-uris -qq "$p" 2>/dev/null | grep -o "'[^']*\.dsc'" | head -n1 || true)
    if [ -z "$dsc" ]; then
      echo "web-deps: no source package $p in the apt index" >&2
      return 1
    fi
    dsc=${dsc##*/}
    dsc=${dsc%.dsc\'}
    printf '%s\n' "${dsc//%2b/+}"
  done
}

apt-cache showsrc libsdl2 >/dev/null 2>&1 && [ -n "$(apt-cache showsrc libsdl2 2>/dev/null)" ] || add_deb_src
versions=$(source_versions)
# First lines are taken with sed, which reads to the end: head would close the pipe while the
# writer still writes, and under pipefail the writer's SIGPIPE ended this script without a word.
emcc_version=$(emcc --version 2>/dev/null | sed -n 1p)
json_version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev 2>/dev/null || echo none)
key=$(printf '%s\n%s\n%s\nrecipe %s\n' "$versions" "$emcc_version" "$json_version" "$recipe" | sha256sum | cut -c1-16)
prefix="$root_dir/$key"

if [ "${1:-}" = "--print" ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

$sudo_cmd mkdir -p "$root_dir"
$sudo_cmd chown "$(id -u):$(id -g)" "$root_dir"
work=$(mktemp -d "$root_dir/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
staging="$work/prefix"
mkdir -p "$staging"
cd "$work"
echo "web-deps: fetching ${sources[*]}" >&2
apt-get source -qq "${sources[@]}" >/dev/null 2>&1 || apt-get source -qq "${sources[@]}"

src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | sed -n 1p; }
cmake_lib() { # name source-dir options...
  local name=$1 dir=$2
  shift 2
  echo "web-deps: building $name" >&2
  emcmake cmake -S "$dir" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$staging" -DCMAKE_PREFIX_PATH="$staging" -DCMAKE_FIND_ROOT_PATH="$staging" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log" >&2; exit 1; }
}

# zlib's CMake file wants Windows resources that Debian's source leaves out; its few files are
# compiled directly.
echo "web-deps: building zlib" >&2
zs=$(src zlib)
mkdir -p "$work/build-zlib" "$staging/lib" "$staging/include"
for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
  uncompr zutil; do
  emcc -O2 -c "$zs/$f.c" -o "$work/build-zlib/$f.o" -DHAVE_UNISTD_H
done
emar rcs "$staging/lib/libz.a" "$work"/build-zlib/*.o
cp "$zs/zlib.h" "$zs/zconf.h" "$staging/include/"
cmake_lib libpng "$(src libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$staging" -DZLIB_LIBRARY="$staging/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$staging/include" -Dld-version-script=OFF
# FreeType's gzip module would compile its own copy of zlib beside the one SDL2_image links.
cmake_lib freetype "$(src freetype)" -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$staging/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$staging/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib sdl2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2_DIR="$staging/lib/cmake/SDL2" -Dfreetype_DIR="$staging/lib/cmake/freetype"
cmake_lib sdl2_image "$(src libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SHARED=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2_DIR="$staging/lib/cmake/SDL2" -DPNG_PNG_INCLUDE_DIR="$staging/include" \
  -DPNG_LIBRARY="$staging/lib/libpng16.a" -DZLIB_INCLUDE_DIR="$staging/include" -DZLIB_LIBRARY="$staging/lib/libz.a"

# The game's sounds are WAVE files: the mixer needs no codec library.
cmake_lib sdl2_mixer "$(src libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2_DIR="$staging/lib/cmake/SDL2"

# libunibreak's few files are compiled directly (its build wants autotools' host checks), with a
# pkg-config file for the web build to find it by.
echo "web-deps: building libunibreak" >&2
ub=$(src libunibreak)
mkdir -p "$work/build-unibreak" "$staging/lib/pkgconfig"
for f in linebreak linebreakdata linebreakdef wordbreak; do
  emcc -O2 -c "$ub/src/$f.c" -o "$work/build-unibreak/$f.o"
done
emar rcs "$staging/lib/libunibreak.a" "$work"/build-unibreak/*.o
cp "$ub/src/linebreak.h" "$ub/src/linebreakdef.h" "$ub/src/wordbreak.h" "$staging/include/"
ub_version=$(sed -n 's/^AC_INIT([^,]*, *\[\{0,1\}\([0-9.]*\).*/\1/p' "$ub/configure.ac" | sed -n 1p)
printf 'prefix=%s\nName: libunibreak\nDescription: Unicode line breaking\nVersion: %s\nLibs: -L${prefix}/lib -lunibreak\nCflags: -I${prefix}/include\n' \
  "$prefix" "${ub_version:-1.1}" >"$staging/lib/pkgconfig/libunibreak.pc"

# SQLite's source tree makes its single-file amalgamation with host tools (tclsh and a C compiler);
# that file is then compiled for the web like any other.
echo "web-deps: building sqlite" >&2
sq=$(src sqlite3)
mkdir -p "$work/build-sqlite" && cd "$work/build-sqlite"
{ "$sq/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null; } >"$work/sqlite.log" 2>&1 ||
  { tail -n 40 "$work/sqlite.log" >&2; exit 1; }
emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
emar rcs "$staging/lib/libsqlite3.a" sqlite3.o
cp sqlite3.h sqlite3ext.h "$staging/include/"
cd "$work"

# The JSON library is header only; a copy beside the others keeps the host's /usr/include (and
# with it the host's SDL headers) off the web build's include path.
cp -r /usr/include/nlohmann "$staging/include/"

printf '%s\n%s\n%s\nrecipe %s\n' "$versions" "$emcc_version" "$json_version" "$recipe" >"$staging/VERSIONS"
touch "$staging/.complete"
rm -rf "$prefix"
mv "$staging" "$prefix"
echo "$prefix"
