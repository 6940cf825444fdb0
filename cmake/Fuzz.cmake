# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer targets for the readers of outside data (fuzz/). They need clang, so they are a build
# of their own (the rest of the tree keeps GCC), made with the tests and run by ctest for a few
# seconds each; scripts/fuzz.sh runs them longer. Without a clang that has libFuzzer nothing is
# added and the tests run as before.
include(${CMAKE_SOURCE_DIR}/cmake/FuzzTargets.cmake)
find_program(QUILLARA_CLANG NAMES clang)
find_program(QUILLARA_CLANGXX NAMES clang++)
if(NOT QUILLARA_CLANG OR NOT QUILLARA_CLANGXX)
  message(STATUS "No clang: the fuzz targets are not built")
  return()
endif()
set(probe ${CMAKE_BINARY_DIR}/fuzz-probe)
file(WRITE ${probe}.cpp
  "#include <cstddef>\n#include <cstdint>\n"
  "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
execute_process(COMMAND ${QUILLARA_CLANGXX} -fsanitize=fuzzer,address ${probe}.cpp -o ${probe}
  RESULT_VARIABLE probe_rc OUTPUT_QUIET ERROR_QUIET)
if(NOT probe_rc EQUAL 0)
  message(STATUS "clang has no libFuzzer: the fuzz targets are not built")
  return()
endif()

include(ExternalProject)
set(QUILLARA_FUZZ_BUILD ${CMAKE_BINARY_DIR}/fuzz)
ExternalProject_Add(quillara_fuzz
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${QUILLARA_FUZZ_BUILD}
  CMAKE_ARGS -DCMAKE_C_COMPILER=${QUILLARA_CLANG} -DCMAKE_CXX_COMPILER=${QUILLARA_CLANGXX}
             -DCMAKE_BUILD_TYPE=None -DQUILLARA_FUZZ=ON -DQUILLARA_TESTS=OFF -DQUILLARA_BENCH=OFF
             -DQUILLARA_WERROR=${QUILLARA_WERROR}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${QUILLARA_FUZZ_BUILD} --target quillara_fuzz_targets
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

# Seed corpora are the repository's own files of each kind; crash inputs once found and mended
# stay under fuzz/regressions/<target>/ and run first on every run.
set(builtin $<TARGET_FILE_DIR:quillara>/StreamingAssets)
set(seeds_save_records ${CMAKE_SOURCE_DIR}/fuzz/seeds/save_records)
set(seeds_asset_formats ${builtin})
set(seeds_script ${CMAKE_SOURCE_DIR}/tests/e2e ${CMAKE_SOURCE_DIR}/bench/startup)
set(seeds_template ${CMAKE_SOURCE_DIR}/Assets/Game/Entity ${CMAKE_SOURCE_DIR}/Assets/Game/Scene
                   ${CMAKE_SOURCE_DIR}/Assets/Game/UI)
set(seeds_ui_template ${CMAKE_SOURCE_DIR}/Assets/Game/UI ${CMAKE_SOURCE_DIR}/Assets/Game/Scene)
foreach(t IN LISTS QUILLARA_FUZZ_TARGETS)
  set(regressions)
  if(EXISTS ${CMAKE_SOURCE_DIR}/fuzz/regressions/${t})
    set(regressions ${CMAKE_SOURCE_DIR}/fuzz/regressions/${t})
  endif()
  add_test(NAME fuzz_${t}
    COMMAND sh ${CMAKE_SOURCE_DIR}/fuzz/run-fuzzer.sh ${QUILLARA_FUZZ_BUILD}/fuzz/fuzz_${t}
            ${CMAKE_BINARY_DIR}/fuzz-runs/${t} ${regressions} ${seeds_${t}})
  set_tests_properties(fuzz_${t} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen")
endforeach()
