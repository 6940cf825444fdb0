# The clang build of the libFuzzer targets (configured by cmake/Fuzz.cmake with QUILLARA_FUZZ=ON):
# the libraries they use, instrumented for coverage, AddressSanitizer and UBSan, and fuzz/.
# Line tables only: enough for the sanitizers' stack traces, and a much shorter build than -g.
add_compile_options(-O0 -gline-tables-only -fsanitize=fuzzer-no-link,address,undefined
                    -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
add_subdirectory(src)
add_subdirectory(fuzz)
