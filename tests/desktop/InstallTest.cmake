# Installs the build into a fresh prefix, moves the prefix elsewhere and runs the installed game
# headless from an unrelated working directory up to the house. The start-up log line must name the
# moved prefix as the place of the assets: nothing is read from the build or the source tree.
# The desktop entry and the AppStream metadata are validated when the validators are installed.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}\n${err}")
endif()
foreach(f bin/quillara share/quillara/StreamingAssets/Resources/BuildinFileManifest.json
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml share/man/man6/quillara.6
    share/icons/hicolor/48x48/apps/${APP_ID}.png share/icons/hicolor/256x256/apps/${APP_ID}.png)
  if(NOT EXISTS ${WORK}/prefix/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

file(RENAME ${WORK}/prefix ${WORK}/moved)
set(prefix ${WORK}/moved)
execute_process(
  COMMAND ${prefix}/bin/quillara --headless --seed 1 --data-dir ${WORK}/data --script ${SCRIPT}
    --screenshots ${WORK}/shots
  WORKING_DIRECTORY ${WORK}/elsewhere
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK}/run.log "${out}\n--- stderr ---\n${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game exited ${rc}:\n${err}")
endif()
string(FIND "${err}" "assets ${prefix}/share/quillara/StreamingAssets" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not read its assets from ${prefix}:\n${err}")
endif()
file(READ ${WORK}/data/quillara.log logged)
if(NOT logged MATCHES "[0-9:.]+ \\[info\\] Quillara [0-9.]+, data folder ")
  message(FATAL_ERROR "the log file lacks the start-up line:\n${logged}")
endif()
if(NOT EXISTS ${WORK}/shots/house.png)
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
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${prefix}/share/metainfo/${APP_ID}.metainfo.xml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate:\n${out}${err}")
  endif()
else()
  message(STATUS "appstreamcli not installed: metadata not validated")
endif()
