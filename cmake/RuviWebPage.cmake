# The web edition's module: ruvi.js, ruvi.wasm, ruvi.worker.js and ruvi.data (the content, the art
# and the string table as the desktop game reads them, and the font). scripts/web-build lays the
# page's own files (web/) around them in build/web/.
set(RUVI_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH
  "The font packed with the web edition (fonts-dejavu-core)")
if(NOT EXISTS "${RUVI_WEB_FONT}")
  message(FATAL_ERROR "the font ${RUVI_WEB_FONT} is missing (Debian's fonts-dejavu-core)")
endif()

set(web "${PROJECT_SOURCE_DIR}/web")
set_target_properties(ruvi PROPERTIES SUFFIX ".js")
target_link_options(ruvi PRIVATE
  -O2
  # The sound synthesis and the font lookup start on threads of their own at once: their workers
  # are made before the game starts, since a thread needs the page's event loop to begin.
  -sPTHREAD_POOL_SIZE=6
  -sDEFAULT_PTHREAD_STACK_SIZE=2MB
  -sINITIAL_MEMORY=128MB -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=1GB
  -sENVIRONMENT=web,worker
  -sMAX_WEBGL_VERSION=2
  -lidbfs.js
  "SHELL:-sEXPORTED_FUNCTIONS=_main,_ruvi_web_save_now,_ruvi_web_value,_ruvi_web_locate,_ruvi_web_export,_ruvi_web_import,_ruvi_web_keep_fish"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall,UTF8ToString,addRunDependency,removeRunDependency"
  "SHELL:--pre-js ${web}/module.js"
  "SHELL:--js-library ${web}/library.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/game/content"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/game/assets"
  "SHELL:--preload-file ${RUVI_WEB_FONT}@/game/fonts/game-font.ttf")
set_property(TARGET ruvi APPEND PROPERTY LINK_DEPENDS "${web}/module.js" "${web}/library.js")
