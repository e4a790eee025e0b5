# Shared compile settings and the helpers that turn one source folder into one target.

add_library(ruvi_options INTERFACE)
target_compile_options(ruvi_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
if(RUVI_WERROR)
  target_compile_options(ruvi_options INTERFACE -Werror)
endif()
if(RUVI_SANITIZE)
  target_compile_options(ruvi_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  # Sanitized programs are test programs: linked without PIE, so each start does not patch the
  # millions of addresses in the sanitizers' tables (a third of a short test's time).
  target_link_options(ruvi_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()

if(RUVI_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "RUVI_FUZZ needs clang (the fuzz preset sets it)")
  endif()
  target_compile_options(ruvi_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Precompiled headers: the standard, fmt and spdlog headers nearly every file parses, JSON where a
# target's dependencies bring it and GoogleTest for the tests. Every file still includes what it
# uses: the default preset builds without them, which checks that (and GCC 12 at -O2 warns
# falsely on some string code when the headers come precompiled).
option(RUVI_PCH "Precompile the headers most files parse" ON)
set(RUVI_PCH_HEADERS <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <set> <string> <string_view> <utility> <vector> <fmt/format.h> <spdlog/spdlog.h>)

# Whether a target's dependencies bring JSON or SDL, remembered on each of our targets.
function(ruvi_dependency_traits target)
  set(json OFF)
  set(sdl OFF)
  foreach(dep IN LISTS ARGN)
    if(dep STREQUAL "nlohmann_json::nlohmann_json")
      set(json ON)
    elseif(dep MATCHES "^SDL2")
      set(sdl ON)
    elseif(TARGET ${dep})
      get_target_property(dep_json ${dep} RUVI_USES_JSON)
      get_target_property(dep_sdl ${dep} RUVI_USES_SDL)
      if(dep_json)
        set(json ON)
      endif()
      if(dep_sdl)
        set(sdl ON)
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES RUVI_USES_JSON ${json} RUVI_USES_SDL ${sdl})
endfunction()

# ruvi_precompile(TARGET KIND SOURCE_COUNT) - targets of one kind with the same traits share one
# precompiled header: the first with enough files to pay for it builds it, the others reuse it.
# GCC takes a precompiled header only with the defines it was built with, and SDL adds one.
function(ruvi_precompile target kind count)
  if(NOT RUVI_PCH)
    return()
  endif()
  get_target_property(json ${target} RUVI_USES_JSON)
  get_target_property(sdl ${target} RUVI_USES_SDL)
  set(group "${kind}_json${json}_sdl${sdl}")
  get_property(owner GLOBAL PROPERTY RUVI_PCH_OWNER_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  elseif(count GREATER_EQUAL 8)
    set(headers ${RUVI_PCH_HEADERS})
    if(json)
      list(APPEND headers <nlohmann/json.hpp>)
    endif()
    if(kind STREQUAL "tests")
      list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY RUVI_PCH_OWNER_${group} ${target})
  endif()
endfunction()

# ruvi_header_fence(NAME DIRS dir... [EXCLUDE path...]) - sets FENCE_DIR in the caller to a
# folder of the build tree that holds links to the headers of the given source folders only.
# A library offers its headers from there, never from src/ itself: an include of a folder the
# library neither owns nor links finds no file, so an include that runs up a layer fails to build.
function(ruvi_header_fence name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
  set(fence "${PROJECT_BINARY_DIR}/include/${name}")
  file(REMOVE_RECURSE "${fence}")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/src"
      "${PROJECT_SOURCE_DIR}/src/${dir}/*.h")
    foreach(skip IN LISTS ARG_EXCLUDE)
      list(FILTER headers EXCLUDE REGEX "^${skip}/")
    endforeach()
    foreach(header IN LISTS headers)
      get_filename_component(folder "${fence}/${header}" DIRECTORY)
      file(MAKE_DIRECTORY "${folder}")
      file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${header}" "${fence}/${header}" SYMBOLIC)
    endforeach()
  endforeach()
  set(FENCE_DIR "${fence}" PARENT_SCOPE)
endfunction()

# ruvi_library(NAME DIRS dir... [EXCLUDE path...] [DEPS target...])
# Every .cpp under the given folders (relative to src/) becomes part of the library, except those
# under an EXCLUDE path. A library without sources yet is an interface target. Its headers are
# behind a fence (ruvi_header_fence): it and what links it see its own headers and those of DEPS.
function(ruvi_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(skip IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${skip}")
  endforeach()
  ruvi_header_fence(${name} DIRS ${ARG_DIRS} EXCLUDE ${ARG_EXCLUDE})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${FENCE_DIR}")
    target_link_libraries(${name} PUBLIC ruvi_options ${ARG_DEPS})
    ruvi_dependency_traits(${name} ${ARG_DEPS})
    list(LENGTH sources count)
    ruvi_precompile(${name} library ${count})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${FENCE_DIR}")
    target_link_libraries(${name} INTERFACE ruvi_options ${ARG_DEPS})
    ruvi_dependency_traits(${name} ${ARG_DEPS})
  endif()
endfunction()

# ruvi_tests(NAME DIRS dir... [DEPS target...])
# Every .cpp under the given folders (relative to tests/) becomes one GoogleTest executable.
function(ruvi_tests name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    RUVI_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  ruvi_dependency_traits(${name} ${ARG_DEPS})
  list(LENGTH sources count)
  ruvi_precompile(${name} tests ${count})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
