# cmake -DBUILD_DIR=... -DPREFIX=... -DSOURCE_DIR=... -P installed_game_test.cmake
# Installs the build into PREFIX and runs PREFIX/bin/ruvi validate from there (the program looks
# for its data next to itself and where it is installed, never in the source tree).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}" OUTPUT_QUIET
  RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
execute_process(COMMAND "${PREFIX}/bin/ruvi" validate RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed ruvi validate failed (${result}):\n${out}${err}")
endif()
foreach(file share/applications/com.ruvi.rezure.desktop share/metainfo/com.ruvi.rezure.metainfo.xml
             share/icons/hicolor/48x48/apps/com.ruvi.rezure.png share/icons/hicolor/scalable/apps/com.ruvi.rezure.svg
             share/man/man6/ruvi.6 share/bash-completion/completions/ruvi share/ruvi-re-zure/content/world.json)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
