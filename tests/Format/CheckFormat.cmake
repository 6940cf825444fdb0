# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ source differs from what the repository's .clang-format makes of it;
# clang-format names each file and line. Run by ctest as the test `format`:
#   cmake -DSOURCE_DIR=<repository> -DCLANG_FORMAT=<clang-format> -P CheckFormat.cmake
# To mend: clang-format -i <file> (from the repository root, so .clang-format is found).
execute_process(
  COMMAND git -C "${SOURCE_DIR}" ls-files -- "*.cpp" "*.h" "*.hpp"
  OUTPUT_VARIABLE files RESULT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT listed EQUAL 0)
  # Not a git checkout (an unpacked source archive): every C++ file of the source folders.
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/apps/*.[ch]pp" "${SOURCE_DIR}/apps/*.h" "${SOURCE_DIR}/src/*.[ch]pp" "${SOURCE_DIR}/src/*.h"
    "${SOURCE_DIR}/tests/*.[ch]pp" "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/bench/*.[ch]pp" "${SOURCE_DIR}/bench/*.h"
    "${SOURCE_DIR}/tools/*.[ch]pp" "${SOURCE_DIR}/tools/*.h" "${SOURCE_DIR}/fuzz/*.[ch]pp" "${SOURCE_DIR}/fuzz/*.h")
else()
  string(REPLACE "\n" ";" files "${files}")
endif()
if(NOT files)
  message(FATAL_ERROR "no C++ sources found below ${SOURCE_DIR}")
endif()
execute_process(
  COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${files}
  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE formatted ERROR_VARIABLE report)
if(NOT formatted EQUAL 0)
  message("${report}")
  message(FATAL_ERROR "These files differ from .clang-format; run clang-format -i on them.")
endif()
list(LENGTH files count)
message(STATUS "${count} files match .clang-format")
