# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every layout writer under tools/layouts into OUTPUT_DIR and compares what it writes, byte for
# byte, with the layout of the same name under Assets/Game/UI/UIForm.
file(REMOVE_RECURSE "${OUTPUT_DIR}")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
file(GLOB writers "${SOURCE_DIR}/tools/layouts/*.py")
if(NOT writers)
  message(FATAL_ERROR "no layout writers under ${SOURCE_DIR}/tools/layouts")
endif()
foreach(writer IN LISTS writers)
  # No bytecode caches left in the source tree by the writers' shared module.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1 "${PYTHON}" "${writer}" "${OUTPUT_DIR}"
                  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${writer} failed: ${rc}")
  endif()
endforeach()
file(GLOB written RELATIVE "${OUTPUT_DIR}" "${OUTPUT_DIR}/*")
if(NOT written)
  message(FATAL_ERROR "the layout writers wrote nothing into ${OUTPUT_DIR}")
endif()
set(differing "")
foreach(name IN LISTS written)
  set(committed "${SOURCE_DIR}/Assets/Game/UI/UIForm/${name}")
  if(NOT EXISTS "${committed}")
    list(APPEND differing "${name} (no committed layout of that name)")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT_DIR}/${name}" "${committed}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${name}")
  endif()
endforeach()
if(differing)
  list(JOIN differing "\n  " text)
  message(FATAL_ERROR "the layout writers do not write the committed layout of:\n  ${text}\n"
                      "Mend the writer under tools/layouts, then run it to write the layout.")
endif()
