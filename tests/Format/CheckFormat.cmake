# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ source differs from what the repository's .clang-format makes of it;
# clang-format names each file and line. Run by ctest as the test `format`:
#   cmake -DSOURCE_DIR=<repository> -DCLANG_FORMAT=<clang-format> -P CheckFormat.cmake
# To mend: clang-format -i <file> (from the repository root, so .clang-format is found).
include(${CMAKE_CURRENT_LIST_DIR}/../Support/TrackedFiles.cmake)
quillara_tracked_files(files "${SOURCE_DIR}" PATTERNS "*.cpp" "*.h" "*.hpp"
  GLOBS "apps/*.[ch]pp" "apps/*.h" "src/*.[ch]pp" "src/*.h" "tests/*.[ch]pp" "tests/*.h" "bench/*.[ch]pp"
    "bench/*.h" "tools/*.[ch]pp" "tools/*.h" "fuzz/*.[ch]pp" "fuzz/*.h")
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
