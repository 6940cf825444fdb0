# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game once in a real window on a virtual X display (xvfb-run), no --headless, while
# quillara_x_back_key presses the keyboard's Escape after each screenshot named in KEYS:
#   -DXVFB_RUN=... -DGAME=... -DKEYER=... -DSCRIPT=... -DWORK=... -DSHOTS=... -DKEYS=a|b|c
file(REMOVE_RECURSE ${WORK} ${SHOTS})
file(MAKE_DIRECTORY ${WORK} ${SHOTS})
string(REPLACE "|" " " keys "${KEYS}")
# The window, not the offscreen driver; the keyer runs beside the game on the same display.
unset(ENV{SDL_VIDEODRIVER})
set(ENV{LC_ALL} zh_CN.UTF-8)
# Nothing here listens for sound or a desktop bus: without these the audio libraries probe for
# a sound server and the X libraries try to start a session bus, either of which can stall the
# window's start for as long as the machine is busy.
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{DBUS_SESSION_BUS_ADDRESS} unix:path=/nonexistent/quillara-no-bus)
# The X and GL libraries of a real display keep allocations to the end (D-Bus, the driver, which
# is unloaded before the leak check and so cannot be named in a suppression); the game's own
# leaks are checked by every headless run.
if(DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
endif()
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" sh -c
    "'${KEYER}' '${SHOTS}' ${keys} > '${WORK}/keyer.log' 2>&1 & keyer=$!; '${GAME}' --seed 1 --data-dir '${WORK}' --script '${SCRIPT}' --screenshots '${SHOTS}'; rc=$?; kill $keyer 2>/dev/null; wait $keyer; exit $rc"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${WORK}/keyer.log keyer)
file(WRITE ${SHOTS}/run.log "${out}\n--- stderr ---\n${err}\n--- keyer ---\n${keyer}")
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "exit ${rc}\n${err}\n--- keyer ---\n${keyer}")
endif()
