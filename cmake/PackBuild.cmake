# SPDX-License-Identifier: GPL-3.0-or-later
# Only quillara-pack and what it needs, for the build machine of a cross build: the cross build of
# the game runs this one to make its built-in package (see apps/quillara-pack/CMakeLists.txt).
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
quillara_module(engine_core DIRS src/Engine/Core src/Engine/Event LINKS Threads::Threads)
quillara_module(engine_json DIRS src/Engine/Json LINKS engine_core nlohmann_json::nlohmann_json)
quillara_assets_module()
add_executable(quillara-pack apps/quillara-pack/main.cpp)
target_link_libraries(quillara-pack PRIVATE engine_assets)
