# SPDX-License-Identifier: GPL-3.0-or-later
# The web target: the same modules compiled with emscripten against the libraries that
# scripts/web-deps.sh built from Debian's sources (QUILLARA_WEB_PREFIX). No libcurl, fontconfig
# or threads: downloads go through the browser, the font ships in the package, and work that
# runs on threads on the desktop runs inline.
set(QUILLARA_WEB_PREFIX "" CACHE PATH "Prefix of the web build's libraries (scripts/web-deps.sh prints it)")
if(NOT EXISTS "${QUILLARA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "QUILLARA_WEB_PREFIX must name the prefix scripts/web-deps.sh built")
endif()

# Sources that only the desktop has; a file below a Web/ folder is the web's.
set(QUILLARA_PLATFORM_EXCLUDE
  "/Engine/Assets/CurlLibrary\\.cpp$" "/Engine/Assets/HttpClient\\.cpp$"
  CACHE INTERNAL "")

# The platform's libraries under the names the desktop's packages give them.
set(_p "${QUILLARA_WEB_PREFIX}")
function(quillara_web_library NAME)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${NAME} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${NAME} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${L_LIBS}")
endfunction()
quillara_web_library(SDL2::SDL2 INCLUDES ${_p}/include/SDL2 LIBS ${_p}/lib/libSDL2.a)
quillara_web_library(SDL2_ttf::SDL2_ttf INCLUDES ${_p}/include/SDL2
  LIBS "${_p}/lib/libSDL2_ttf.a;${_p}/lib/libfreetype.a;SDL2::SDL2")
quillara_web_library(SDL2_image::SDL2_image INCLUDES ${_p}/include/SDL2
  LIBS "${_p}/lib/libSDL2_image.a;${_p}/lib/libpng16.a;${_p}/lib/libz.a;SDL2::SDL2")
quillara_web_library(SDL2_mixer::SDL2_mixer INCLUDES ${_p}/include/SDL2
  LIBS "${_p}/lib/libSDL2_mixer.a;SDL2::SDL2")
quillara_web_library(SQLite::SQLite3 INCLUDES ${_p}/include LIBS ${_p}/lib/libsqlite3.a)
quillara_web_library(nlohmann_json::nlohmann_json INCLUDES ${_p}/include)
quillara_web_library(Threads::Threads)
quillara_web_library(PkgConfig::FONTCONFIG)
# pkg-config looks only into the prefix: a library of the host must not be taken for the web's.
set(ENV{PKG_CONFIG_LIBDIR} "${_p}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
find_package(PkgConfig REQUIRED)
# The libraries pkg-config names lie in the prefix, outside emscripten's own root.
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
quillara_web_library(CURL::libcurl)

# Errors the game catches (JSON it cannot read, a store that cannot open) are C++ exceptions.
# A routine hands over to the one it awaits by a tail call (symmetric transfer).
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
add_compile_definitions(QUILLARA_NO_FLOAT_TO_CHARS)

set(QUILLARA_APP_ID "com.example.Quillara" CACHE STRING "Application id")
add_subdirectory(src)
add_subdirectory(apps/quillara-web)
