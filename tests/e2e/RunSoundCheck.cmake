# SPDX-License-Identifier: GPL-3.0-or-later
# The game's output recorded through SDL's disk audio driver in headless runs: with the music
# turned down, the main menu alone is silent and a press sounds; muted, the same presses (and the
# music at full volume) are silent. A driver that cannot be opened leaves the game running
# silent, said once in the log.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_VIDEODRIVER} offscreen)

function(launch script record)
  if(record)
    set(ENV{SDL_AUDIODRIVER} disk)
    set(ENV{SDL_DISKAUDIOFILE} ${WORK}/${record})
  else()
    unset(ENV{SDL_AUDIODRIVER})
  endif()
  execute_process(
    COMMAND ${GAME} --headless --seed 1 --data-dir ${WORK}/data --script ${SCRIPTS}/${script}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(lastlog "${out}${err}" PARENT_SCOPE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

function(preference key value)
  execute_process(COMMAND ${SQLITE3} -batch ${WORK}/data/preferences.db
    "INSERT OR REPLACE INTO preferences VALUES('${key}', ${value});"
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "preferences.db: ${key} could not be written: ${err}")
  endif()
endfunction()

# heard: whether any sample of the recording is not zero.
function(recording name expectHeard)
  if(NOT EXISTS ${WORK}/${name})
    message(FATAL_ERROR "${name}: nothing was recorded")
  endif()
  file(SIZE ${WORK}/${name} bytes)
  if(bytes EQUAL 0)
    message(FATAL_ERROR "${name}: the recording is empty")
  endif()
  file(READ ${WORK}/${name} hex HEX)
  string(REGEX MATCH "[1-9a-f]" loud "${hex}")
  if(expectHeard AND NOT loud)
    message(FATAL_ERROR "${name}: ${bytes} bytes recorded, all silent; a sound was expected")
  elseif(NOT expectHeard AND loud)
    message(FATAL_ERROR "${name}: ${bytes} bytes recorded with sound in them; silence was expected")
  endif()
endfunction()

launch(sound_consent.qscript "")
preference(MusicVolume 0)
launch(sound_quiet.qscript quiet.raw)
recording(quiet.raw FALSE)
launch(sound_press.qscript press.raw)
recording(press.raw TRUE)
preference(MusicVolume 100)
preference(Mute 1)
launch(sound_press.qscript muted.raw)
recording(muted.raw FALSE)

set(ENV{SDL_AUDIODRIVER} no-such-driver)
execute_process(
  COMMAND ${GAME} --headless --seed 1 --data-dir ${WORK}/data --script ${SCRIPTS}/sound_quiet.qscript
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "without a sound device: exit ${rc}\n${out}${err}")
endif()
string(REGEX MATCHALL "the game runs silent" said "${out}${err}")
list(LENGTH said times)
if(NOT times EQUAL 1)
  message(FATAL_ERROR "without a sound device the log should say once that the game runs silent, said ${times} times:\n${out}${err}")
endif()
