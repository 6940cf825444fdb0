# SPDX-License-Identifier: GPL-3.0-or-later
# quillara_tracked_files(<out> <repository> PATTERNS <git pathspec>... [GLOBS <glob below it>...]):
# the repository's tracked files matching the patterns, relative to it; where it is not a git
# checkout (an unpacked source archive), the files the globs (default: the patterns) find below
# it, build folders left out. For the checks that read every source file (format, license).
function(quillara_tracked_files out dir)
  cmake_parse_arguments(T "" "" "PATTERNS;GLOBS" ${ARGN})
  execute_process(
    COMMAND git -C "${dir}" ls-files -- ${T_PATTERNS}
    OUTPUT_VARIABLE files RESULT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(listed EQUAL 0)
    string(REPLACE "\n" ";" files "${files}")
  else()
    if(NOT T_GLOBS)
      set(T_GLOBS ${T_PATTERNS})
    endif()
    list(TRANSFORM T_GLOBS PREPEND "${dir}/")
    file(GLOB_RECURSE files RELATIVE "${dir}" ${T_GLOBS})
    list(FILTER files EXCLUDE REGEX "^build")
  endif()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()
