# SPDX-License-Identifier: GPL-3.0-or-later
# Every module is a directory glob, so adding a source file needs no CMake edit.
# quillara_module(NAME DIRS d1 [d2...] [EXCLUDE regex...] [LINKS targets...])
function(quillara_module NAME)
  cmake_parse_arguments(M "" "" "DIRS;EXCLUDE;LINKS" ${ARGN})
  set(srcs)
  foreach(d IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  # One platform's own files: below a Web/ folder for the web target, listed by it for the desktop.
  if(EMSCRIPTEN)
    list(APPEND M_EXCLUDE ${QUILLARA_PLATFORM_EXCLUDE})
  else()
    list(APPEND M_EXCLUDE "/Web/")
  endif()
  foreach(rx IN LISTS M_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${rx}")
  endforeach()
  if(srcs)
    add_library(${NAME} STATIC ${srcs})
    target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/Game)
    target_link_libraries(${NAME} PUBLIC ${M_LINKS})
  else()
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/Game)
    target_link_libraries(${NAME} INTERFACE ${M_LINKS})
  endif()
endfunction()

# quillara_gtest(NAME DIRS d1... [EXCLUDE d...] LINKS targets...): one test binary from every .cpp
# below the dirs, leaving out those below an excluded dir.
function(quillara_gtest NAME)
  cmake_parse_arguments(T "" "" "DIRS;EXCLUDE;LINKS" ${ARGN})
  set(srcs)
  foreach(d IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(d IN LISTS T_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${d}/")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${NAME} ${srcs})
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${NAME} PRIVATE ${T_LINKS} GTest::gtest GTest::gtest_main)
  # Screenshots that tests keep as artifacts go under the build folder. It is a build setting, not
  # an environment entry: the discovery hands PROPERTIES on as a flat list, so an ENVIRONMENT of
  # several entries would keep only its first.
  target_compile_definitions(${NAME} PRIVATE QUILLARA_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}")
  # Optimizing, GCC 12 takes some of the tests' byte vectors (picture and bundle headers built up
  # and patched at fixed offsets) for vectors of no size and reports writes and reads past their
  # end that cannot happen, so a Release build with tests and -Werror stopped there. Only the
  # tests lose these three checks; the game's code keeps them.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${NAME} PRIVATE
      $<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread>)
  endif()
  # A loaded 2-core CI machine can take seconds to start a sanitized binary just to list it.
  # Tests read the game in its source language, whatever the machine's locale; a test of another
  # language chooses it itself.
  gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen" ENVIRONMENT_MODIFICATION "LC_ALL=set:zh_CN.UTF-8")
endfunction()

# quillara_bench(NAME SOURCES... LINKS targets...)
function(quillara_bench NAME)
  cmake_parse_arguments(B "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${NAME} ${B_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${B_LINKS} benchmark::benchmark)
endfunction()

# Sub-directories that carry their own CMakeLists.txt, in name order.
function(quillara_add_children DIR)
  file(GLOB children LIST_DIRECTORIES true ${DIR}/*)
  list(SORT children)
  foreach(c IN LISTS children)
    if(IS_DIRECTORY ${c} AND EXISTS ${c}/CMakeLists.txt)
      add_subdirectory(${c})
    endif()
  endforeach()
endfunction()

# engine_assets, which the game and quillara-pack share. libcurl is loaded when the first download
# starts (Engine/Assets/CurlLibrary.cpp): only its headers are needed here, and with
# QUILLARA_NETWORK off not even those (Engine/Assets/NoHttpClient.cpp answers instead).
macro(quillara_assets_module)
  if(QUILLARA_NETWORK AND NOT QUILLARA_PACK_ONLY)
    quillara_module(engine_assets DIRS src/Engine/Assets LINKS engine_core engine_json Threads::Threads ${CMAKE_DL_LIBS})
    target_include_directories(engine_assets PRIVATE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
  else()
    quillara_module(engine_assets DIRS src/Engine/Assets EXCLUDE "/Engine/Assets/(HttpClient|CurlLibrary)\\.cpp$"
      LINKS engine_core engine_json Threads::Threads)
    target_compile_definitions(engine_assets PRIVATE QUILLARA_WITHOUT_NETWORK)
  endif()
endmacro()
