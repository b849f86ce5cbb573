# Installs Trezalia like any desktop program:
#   bin/trezalia                       launcher, starts the game in share/trezalia
#   libexec/trezalia/trezalia          the game
#   share/trezalia/media/              pictures, fonts, sounds, lists, credits
#   share/applications/pl.trezalia.Trezalia.desktop, share/icons/hicolor/*/apps/trezalia.*
#   share/metainfo/pl.trezalia.Trezalia.metainfo.xml   for software centres
#   share/man/man6/trezalia.6, share/man/pl/man6/trezalia.6
#   share/doc/trezalia/                README, credits, font licences
# Remove with `make uninstall` (reads install_manifest.txt).
# The Debian package moves the launcher to games/ and the data to
# share/games/trezalia with TREZALIA_BIN_DIR and TREZALIA_DATA_DIR.

set(TREZALIA_BIN_DIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Folder of the launcher (Debian: games)")
set(TREZALIA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/trezalia CACHE STRING "Folder holding media/ (Debian: share/games/trezalia)")
set(TREZALIA_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/trezalia CACHE STRING "Folder of the game itself")
set(TREZALIA_ID pl.trezalia.Trezalia)

install(TARGETS trezalia RUNTIME DESTINATION ${TREZALIA_GAME_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/media/ DESTINATION ${TREZALIA_DATA_DIR}/media)

# The launcher names the data folder and the game relative to its own folder
# when the layout allows it, so the installed tree can be moved.
function(trezalia_from_bin out dir)
  if(IS_ABSOLUTE "${TREZALIA_BIN_DIR}" OR IS_ABSOLUTE "${dir}")
    get_filename_component(full "${dir}" ABSOLUTE BASE_DIR "${CMAKE_INSTALL_PREFIX}")
    set(${out} "${full}" PARENT_SCOPE)
  else()
    file(RELATIVE_PATH rel "/prefix/${TREZALIA_BIN_DIR}" "/prefix/${dir}")
    set(${out} "${rel}" PARENT_SCOPE)
  endif()
endfunction()
trezalia_from_bin(TREZALIA_LAUNCH_DATA "${TREZALIA_DATA_DIR}")
trezalia_from_bin(TREZALIA_LAUNCH_GAME "${TREZALIA_GAME_DIR}/trezalia")
configure_file(${CMAKE_SOURCE_DIR}/tools/trezalia.sh.in ${CMAKE_BINARY_DIR}/launcher/trezalia @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/trezalia DESTINATION ${TREZALIA_BIN_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/tools/desktop/${TREZALIA_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/tools/desktop/${TREZALIA_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/tools/desktop/hicolor/${size}x${size}/apps/trezalia.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/tools/desktop/trezalia.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(FILES ${CMAKE_SOURCE_DIR}/docs/man/trezalia.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/docs/man/pl/trezalia.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man6)

file(GLOB TREZALIA_LICENCES ${CMAKE_SOURCE_DIR}/media/LICENSE*)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/media/CREDITS.md ${TREZALIA_LICENCES}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
