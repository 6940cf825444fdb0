# SPDX-License-Identifier: GPL-3.0-or-later
# The clang build of the libFuzzer targets (configured by cmake/Fuzz.cmake with QUILLARA_FUZZ=ON):
# the libraries they use, instrumented for coverage, AddressSanitizer and UBSan, and fuzz/.
# Line tables only: enough for the sanitizers' stack traces, and a much shorter build than -g.
add_compile_options(-O0 -gline-tables-only -fsanitize=fuzzer-no-link,address,undefined
                    -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
add_subdirectory(src)
add_subdirectory(fuzz)

# Most of this build's time is spent reading the same heavy headers again for every file: each
# library reads them once, precompiled.
foreach(lib engine_json engine_scene engine_render engine_platform engine_ui common_utils quillara_model
            fuzz_asset_formats fuzz_save_records)
  get_target_property(type ${lib} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_precompile_headers(${lib} PRIVATE <nlohmann/json.hpp> <functional> <map> <memory> <string>
                              <string_view> <vector>)
  endif()
endforeach()
