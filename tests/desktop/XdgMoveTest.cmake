# SPDX-License-Identifier: GPL-3.0-or-later
# The first start with the XDG folders finds an earlier version's player folder
# ($XDG_DATA_HOME/Quillara/Quillara/, made here by a game run on it with --data-dir) and moves
# its files, so the player's agreement and saved week are there:
#   -DGAME=<quillara> -DWORK=<folder> -DSCRIPTS=<folder with the .qscript files> -DCASE=<case>
# Cases: plain; interrupted (a move stopped halfway left temporaries and a stray write-ahead file
# in the new folders); readonly (the old folder on a read-only mount: copied, used, left as it
# is); both (the new data folder has its own save: it is used, the old one left alone).
file(REMOVE_RECURSE ${WORK})
set(old ${WORK}/data/Quillara/Quillara)
set(env HOME=${WORK}/home XDG_DATA_HOME=${WORK}/data XDG_CONFIG_HOME=${WORK}/config
  XDG_CACHE_HOME=${WORK}/cache XDG_STATE_HOME=${WORK}/state SDL_VIDEODRIVER=offscreen)

function(run_game expect_rc)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(APPEND ${WORK}/runs.log "--- ${ARGN}\n${out}${err}")
  if(NOT rc STREQUAL expect_rc)
    message(FATAL_ERROR "exit ${rc}, expected ${expect_rc}: ${ARGN}\n${err}")
  endif()
  set(log "${err}" PARENT_SCOPE)
endfunction()

function(read_all folder into)
  file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
  list(SORT files)
  set(text "")
  foreach(f IN LISTS files)
    file(SHA256 ${folder}/${f} sum)
    string(APPEND text "${f} ${sum}\n")
  endforeach()
  set(${into} "${text}" PARENT_SCOPE)
endfunction()

# An earlier version's folder: everything in one place.
run_game(0 ${GAME} --headless --data-dir ${old} --script ${SCRIPTS}/week_saved.qscript)
run_game(0 ${GAME} --headless --data-dir ${old} --script ${SCRIPTS}/one_frame.qscript) # a second log
file(MAKE_DIRECTORY ${old}/AssetCache/pkg)
file(WRITE ${old}/AssetCache/pkg/a.bundle "cached")
file(WRITE ${old}/screenshot-20260101-120000-7.png "picture")
foreach(f settings.db preferences.db quillara.log quillara.log.1)
  if(NOT EXISTS ${old}/${f})
    message(FATAL_ERROR "the earlier layout lacks ${f}")
  endif()
endforeach()
read_all(${old} before)

set(game ${GAME} --headless --script ${SCRIPTS}/week_found.qscript)
if(CASE STREQUAL "plain")
  run_game(0 ${game})
elseif(CASE STREQUAL "interrupted")
  file(WRITE ${WORK}/data/quillara/.settings.db.moving "half a copy")
  file(WRITE ${WORK}/config/quillara/preferences.db-wal "a write-ahead file without its store")
  file(WRITE ${WORK}/state/quillara/.quillara.log.moving "half")
  run_game(0 ${game})
  foreach(f data/quillara/.settings.db.moving config/quillara/.preferences.db.moving state/quillara/.quillara.log.moving)
    if(EXISTS ${WORK}/${f})
      message(FATAL_ERROR "a temporary of the move stayed: ${f}")
    endif()
  endforeach()
elseif(CASE STREQUAL "readonly")
  string(REPLACE ";" " " line "${game}")
  run_game(0 unshare -m sh -c "mount --bind -o ro '${old}' '${old}' && exec ${line}")
  read_all(${old} after)
  if(NOT after STREQUAL before)
    message(FATAL_ERROR "the read-only old folder changed:\n${before}\n---\n${after}")
  endif()
  if(NOT log MATCHES "the old copy stays")
    message(FATAL_ERROR "the log does not say the old copies stay:\n${log}")
  endif()
  # Writable again, the next start finds the copies the same and removes the old folder.
  run_game(0 ${game})
elseif(CASE STREQUAL "both")
  # The new folder's own save: a new game, saved before any week passed.
  file(WRITE ${WORK}/new.qscript "tap **/ConsentCanvas/**/ConfirmButton\ntap Default/MainUI/**/StartGameButton\n"
    "tap Default/BottomUI/**/SettingButton\ntap Dialog/SettingUI/**/SaveGameButton\n"
    "expect-text Dialog/DialogUI/**/TitleText 保存成功\n")
  run_game(0 ${GAME} --headless --data-dir ${WORK}/data/quillara --script ${WORK}/new.qscript)
  file(REMOVE ${WORK}/data/quillara/preferences.db ${WORK}/data/quillara/preferences.db-wal
    ${WORK}/data/quillara/preferences.db-shm)
  file(GLOB logs ${WORK}/data/quillara/quillara.log*)
  file(REMOVE ${logs})
  file(WRITE ${WORK}/new-found.qscript "tap Default/MainUI/**/StartGameButton\n"
    "expect-text Top/HeadUI/**/TimeText 00年00月00日\n")
  run_game(0 ${GAME} --headless --script ${WORK}/new-found.qscript)
  if(NOT log MATCHES "settings.db from [^\n]* both folders hold it")
    message(FATAL_ERROR "the log does not name the two saves:\n${log}")
  endif()
  foreach(f settings.db)
    if(NOT EXISTS ${old}/${f})
      message(FATAL_ERROR "the old folder's own ${f} went")
    endif()
  endforeach()
  return()
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

# Each file where it belongs now, and the old folder gone.
foreach(f data/quillara/settings.db config/quillara/preferences.db state/quillara/quillara.log
    state/quillara/quillara.log.1 cache/quillara/AssetCache/pkg/a.bundle data/quillara/screenshot-20260101-120000-7.png)
  if(NOT EXISTS ${WORK}/${f})
    message(FATAL_ERROR "not moved: ${f}")
  endif()
endforeach()
if(EXISTS ${old})
  file(GLOB left RELATIVE ${old} ${old}/*)
  message(FATAL_ERROR "the old folder stays, holding: ${left}")
endif()
file(READ ${WORK}/cache/quillara/AssetCache/pkg/a.bundle cached)
if(NOT cached STREQUAL "cached")
  message(FATAL_ERROR "the cached package changed on the way")
endif()
# A later start has nothing to move and plays on.
run_game(0 ${game})
if(log MATCHES "from ${WORK}/data/Quillara")
  message(FATAL_ERROR "a later start moved again:\n${log}")
endif()
