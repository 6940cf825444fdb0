# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix, moves the prefix out of the build tree and runs the
# installed game headless from there up to the house, with the source and build trees hidden where
# the machine allows. The start-up log line must name the moved prefix as the place of the assets.
# The desktop entry and the AppStream metadata are validated (pedantic) when the validators are
# installed. -DBINDIR and -DGAMEDATADIR name the build's layout (games and share/games/quillara in
# the test command's build, as a distribution's games are laid out).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}\n${err}")
endif()
foreach(f ${BINDIR}/quillara ${GAMEDATADIR}/StreamingAssets/Resources/BuildinFileManifest.json
    share/doc/quillara/README.md share/doc/quillara/LICENSE share/doc/quillara/NEWS
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml share/man/man6/quillara.6
    share/icons/hicolor/48x48/apps/${APP_ID}.png share/icons/hicolor/256x256/apps/${APP_ID}.png)
  if(NOT EXISTS ${WORK}/prefix/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# Only the game's own data below share/games (lintian: global-data-in-games-directory).
if(GAMEDATADIR MATCHES "^share/games/")
  file(GLOB games_data RELATIVE ${WORK}/prefix/share/games ${WORK}/prefix/share/games/*)
  if(NOT games_data STREQUAL "quillara")
    message(FATAL_ERROR "share/games holds more than the game's data: ${games_data}")
  endif()
endif()

# The prefix moves out of the build tree, next to nothing of the project.
string(RANDOM LENGTH 8 ALPHABET abcdefghijklmnopqrstuvwxyz0123456789 tag)
set(outside /tmp/quillara-installed-${tag})
file(MAKE_DIRECTORY ${outside})
file(COPY ${WORK}/prefix ${SCRIPT} DESTINATION ${outside})
file(REMOVE_RECURSE ${WORK}/prefix)
file(RENAME ${outside}/prefix ${outside}/moved)
set(prefix ${outside}/moved)
get_filename_component(script_name ${SCRIPT} NAME)
set(game ${prefix}/${BINDIR}/quillara --headless --seed 1 --data-dir ${outside}/data --script ${outside}/${script_name}
  --screenshots ${outside}/shots)
# Where a private mount namespace can be had (root, or user namespaces), the source and build
# trees are hidden under empty folders while the installed game runs: it must not need them.
set(hide "mount -t tmpfs tmpfs '${SOURCE}'")
string(FIND "${BUILD}/" "${SOURCE}/" inside)
if(NOT inside EQUAL 0)
  string(APPEND hide " && mount -t tmpfs tmpfs '${BUILD}'")
endif()
find_program(UNSHARE unshare)
set(hidden OFF)
if(UNSHARE)
  file(MAKE_DIRECTORY ${outside}/data)
  execute_process(COMMAND ${UNSHARE} -m sh -c "mount -t tmpfs tmpfs '${outside}/data'"
    RESULT_VARIABLE can_hide OUTPUT_QUIET ERROR_QUIET)
  if(can_hide EQUAL 0)
    set(hidden ON)
  endif()
endif()
if(hidden)
  message(STATUS "the source and build trees are hidden from the installed game")
  list(JOIN game " " game_line)
  execute_process(COMMAND ${UNSHARE} -m sh -c "${hide} && exec ${game_line}"
    WORKING_DIRECTORY ${outside}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  message(STATUS "no private mount namespace: the source and build trees stay visible")
  execute_process(COMMAND ${game} WORKING_DIRECTORY ${outside}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
file(WRITE ${WORK}/run.log "${out}\n--- stderr ---\n${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game exited ${rc}:\n${err}")
endif()
string(FIND "${err}" "assets ${prefix}/${GAMEDATADIR}/StreamingAssets" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not read its assets from ${prefix}:\n${err}")
endif()
file(READ ${outside}/data/quillara.log logged)
if(NOT logged MATCHES "[0-9:.]+ \\[info\\] Quillara [0-9.]+, data folder ")
  message(FATAL_ERROR "the log file lacks the start-up line:\n${logged}")
endif()
if(NOT EXISTS ${outside}/shots/house.png)
  message(FATAL_ERROR "no screenshot of the house")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${prefix}/share/applications/${APP_ID}.desktop
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${out}${err}")
  endif()
else()
  message(STATUS "desktop-file-validate not installed: desktop entry not validated")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${prefix}/share/metainfo/${APP_ID}.metainfo.xml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # Pedantic: any remark at all fails, not only errors.
  if(NOT rc EQUAL 0 OR "${out}${err}" MATCHES "(^|\n)[EWIP]: ")
    message(FATAL_ERROR "appstreamcli validate:\n${out}${err}")
  endif()
else()
  message(STATUS "appstreamcli not installed: metadata not validated")
endif()

file(COPY ${outside}/shots/house.png ${outside}/data/quillara.log DESTINATION ${WORK})
file(REMOVE_RECURSE ${outside})
