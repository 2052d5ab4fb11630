# The web page: the core and src/platform/web compiled with Emscripten, the game's files packed
# beside it. Everything the page needs lands in seite/ of the build folder.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "PLIMM_WEB braucht Emscripten: emcmake cmake -DPLIMM_WEB=ON …")
endif()

set(PLIMM_SEITE ${CMAKE_BINARY_DIR}/seite)
set(PLIMM_WEB_DATEN ${CMAKE_BINARY_DIR}/webdaten)

# The generated content the game reads at run time, without icons or the sprite sheet.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/webdaten.stempel
  COMMAND ${CMAKE_COMMAND} -DQUELLE=${CMAKE_BINARY_DIR} -DZIEL=${PLIMM_WEB_DATEN}
          -P ${CMAKE_SOURCE_DIR}/src/platform/web/daten.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/webdaten.stempel
  DEPENDS ${CMAKE_BINARY_DIR}/inhalte.stempel ${CMAKE_SOURCE_DIR}/src/platform/web/daten.cmake
  COMMENT "Lege die Spieldateien für die Seite zusammen"
  VERBATIM)
add_custom_target(webdaten DEPENDS ${CMAKE_BINARY_DIR}/webdaten.stempel)
add_dependencies(webdaten inhalte)

# The page's platform below, the entry that drives the session and the form beside the window's.
add_executable(plimmjagd_web src/app/web/WebMain.cpp src/platform/web/WebPlattform.cpp)
target_link_libraries(plimmjagd_web PRIVATE plimmjagd_core)
target_compile_definitions(plimmjagd_web PRIVATE PLIMM_VERSION="${PROJECT_VERSION}")
add_dependencies(plimmjagd_web webdaten)
set_target_properties(plimmjagd_web PROPERTIES OUTPUT_NAME plimmjagd SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${PLIMM_SEITE}
                      LINK_DEPENDS ${CMAKE_BINARY_DIR}/webdaten.stempel
                      # Debian's emscripten wants Debian's acorn, which another node does not see.
                      CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
target_link_options(plimmjagd_web PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1 -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8
  "SHELL:--preload-file ${PLIMM_WEB_DATEN}@/spiel")

# The page's own files, copied whenever they change.
foreach(datei index.html web.js web.css)
  add_custom_command(
    OUTPUT ${PLIMM_SEITE}/${datei}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/src/platform/web/${datei} ${PLIMM_SEITE}/${datei}
    DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/${datei}
    VERBATIM)
  list(APPEND PLIMM_SEITEN_DATEIEN ${PLIMM_SEITE}/${datei})
endforeach()
# The music: our MIDI pieces rendered with the soundfont at build time, mono Ogg Vorbis at low
# quality (six pieces, about 1.4 MB), played by the page in a loop while the game's music plays.
find_program(PLIMM_FLUIDSYNTH fluidsynth REQUIRED)
find_program(PLIMM_OGGENC oggenc REQUIRED)
set(PLIMM_WEB_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH "Soundfont for the page's music")
foreach(nr RANGE 1 6)
  set(ogg ${PLIMM_SEITE}/musik/HG${nr}.ogg)
  add_custom_command(
    OUTPUT ${ogg}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PLIMM_SEITE}/musik
    COMMAND ${PLIMM_FLUIDSYNTH} -ni -F ${CMAKE_BINARY_DIR}/HG${nr}.wav -T wav -r 22050 -g 0.6 ${PLIMM_WEB_SOUNDFONT}
            ${CMAKE_BINARY_DIR}/sounds/HG${nr}.mid
    COMMAND ${PLIMM_OGGENC} -Q -q -1 --downmix -o ${ogg} ${CMAKE_BINARY_DIR}/HG${nr}.wav
    COMMAND ${CMAKE_COMMAND} -E remove ${CMAKE_BINARY_DIR}/HG${nr}.wav
    DEPENDS ${CMAKE_BINARY_DIR}/inhalte.stempel
    COMMENT "Musik HG${nr} für die Seite"
    VERBATIM)
  list(APPEND PLIMM_SEITEN_DATEIEN ${ogg})
endforeach()
add_custom_target(seite ALL DEPENDS ${PLIMM_SEITEN_DATEIEN} plimmjagd_web)
