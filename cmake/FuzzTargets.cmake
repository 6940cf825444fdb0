# SPDX-License-Identifier: GPL-3.0-or-later
# The libFuzzer targets (fuzz/<Name>Fuzz.cpp -> fuzz_<name>), shared by the clang build that makes
# them (cmake/FuzzBuild.cmake) and the test build that runs them (cmake/Fuzz.cmake).
set(QUILLARA_FUZZ_TARGETS save_records asset_formats script template ui_template)
