# The web edition's header-only libraries. scripts/web-libs copies Debian's headers of them into
# the web libraries' folder (apart from the rest of /usr/include, which is the host's C library);
# fmt and spdlog are used in their header-only form, as the browser has no libfmt or libspdlog.
set(RUVI_WEB_LIBS "" CACHE PATH "The web libraries built by scripts/web-libs")
set(RUVI_WEB_INCLUDE "${RUVI_WEB_LIBS}/include/host-headers")
if(NOT EXISTS "${RUVI_WEB_INCLUDE}/nlohmann/json.hpp")
  message(FATAL_ERROR "no header-only libraries in ${RUVI_WEB_INCLUDE}: build with scripts/web-build")
endif()

# SDL2_image decodes PNG with its own stb_image here, yet its package file asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)

add_library(ruvi_web_headers INTERFACE)
target_include_directories(ruvi_web_headers SYSTEM INTERFACE "${RUVI_WEB_INCLUDE}")

# The standard library parts that the libc++ of Debian's emscripten (13) lacks, ahead of it.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/web/compat")

add_library(nlohmann_json::nlohmann_json ALIAS ruvi_web_headers)
add_library(CLI11::CLI11 ALIAS ruvi_web_headers)
add_library(ruvi_web_fmt INTERFACE)
target_compile_definitions(ruvi_web_fmt INTERFACE FMT_HEADER_ONLY=1)
target_link_libraries(ruvi_web_fmt INTERFACE ruvi_web_headers)
add_library(fmt::fmt ALIAS ruvi_web_fmt)
add_library(ruvi_web_spdlog INTERFACE)
target_compile_definitions(ruvi_web_spdlog INTERFACE SPDLOG_HEADER_ONLY=1 SPDLOG_FMT_EXTERNAL=1)
target_link_libraries(ruvi_web_spdlog INTERFACE ruvi_web_fmt)
add_library(spdlog::spdlog ALIAS ruvi_web_spdlog)
set(TWEENY_INCLUDE_DIR "${RUVI_WEB_INCLUDE}")

# Every object shares one memory between the game's threads (the sound synthesis, the font
# lookup). Exceptions go through JavaScript: this toolchain's WebAssembly exceptions are thrown
# but never caught.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions)
