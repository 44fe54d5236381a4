# Every library comes from a Debian package in packages.txt.
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# The mixer passes on feature macros of its own dependencies, which would rule out the precompiled header.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Shaping REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi libthai)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
