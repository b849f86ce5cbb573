# Windows build: Allegro and freetype as the static libraries that
# tools/windows/build-libs.sh installs under TREZALIA_WIN_PREFIX, standing in
# for the pkg-config target the Linux build uses; and, for the game's exe,
# its icon, version information and manifest.
set(TREZALIA_WIN_PREFIX "" CACHE PATH "Prefix of the static Allegro and freetype for Windows")
if(NOT EXISTS "${TREZALIA_WIN_PREFIX}/lib/liballegro_monolith-static.a")
  message(FATAL_ERROR "No static Allegro under TREZALIA_WIN_PREFIX (tools/windows/build-libs.sh makes it)")
endif()
add_library(PkgConfig::ALLEGRO INTERFACE IMPORTED)
target_include_directories(PkgConfig::ALLEGRO INTERFACE ${TREZALIA_WIN_PREFIX}/include)
target_compile_definitions(PkgConfig::ALLEGRO INTERFACE ALLEGRO_STATICLINK UNICODE _UNICODE)
target_link_libraries(PkgConfig::ALLEGRO INTERFACE
  ${TREZALIA_WIN_PREFIX}/lib/liballegro_monolith-static.a
  ${TREZALIA_WIN_PREFIX}/lib/libfreetype.a
  user32 gdi32 comdlg32 ole32 winmm kernel32 psapi shlwapi shell32
  d3d9 dinput8 opengl32 glu32 gdiplus uuid dsound)
# One exe that needs only Windows' own DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)

# The version shown in the file's properties: debian/changelog's.
file(STRINGS ${CMAKE_SOURCE_DIR}/debian/changelog TREZALIA_CHANGELOG LIMIT_COUNT 1)
string(REGEX REPLACE "^[^(]*\\(([0-9.]+).*$" "\\1" TREZALIA_VERSION "${TREZALIA_CHANGELOG}")
string(REPLACE "." "," TREZALIA_VERSION_RC "${TREZALIA_VERSION},0")

# The icon from the committed hicolor PNGs, the resource script and the manifest.
find_program(ICOTOOL icotool REQUIRED)
set(TREZALIA_ICONS ${CMAKE_SOURCE_DIR}/tools/desktop/hicolor)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/trezalia.ico
  COMMAND ${ICOTOOL} -c -o ${CMAKE_BINARY_DIR}/trezalia.ico
    ${TREZALIA_ICONS}/16x16/apps/trezalia.png ${TREZALIA_ICONS}/24x24/apps/trezalia.png
    ${TREZALIA_ICONS}/32x32/apps/trezalia.png ${TREZALIA_ICONS}/48x48/apps/trezalia.png
    ${TREZALIA_ICONS}/64x64/apps/trezalia.png ${TREZALIA_ICONS}/128x128/apps/trezalia.png
    --raw=${TREZALIA_ICONS}/256x256/apps/trezalia.png
  DEPENDS ${TREZALIA_ICONS}/256x256/apps/trezalia.png)
configure_file(${CMAKE_SOURCE_DIR}/tools/windows/trezalia.manifest ${CMAKE_BINARY_DIR}/trezalia.manifest COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/tools/windows/trezalia.rc.in ${CMAKE_BINARY_DIR}/trezalia.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/trezalia.rc PROPERTIES
  OBJECT_DEPENDS "${CMAKE_BINARY_DIR}/trezalia.ico;${CMAKE_BINARY_DIR}/trezalia.manifest")

# Called on the game's target: its resources, and no console window.
function(trezalia_windows_exe target)
  enable_language(RC)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/trezalia.rc)
  target_link_options(${target} PRIVATE -mwindows)
endfunction()

# A class's sync on Windows: HTTP through WinHTTP (in mingw-w64), JSON through
# the host's header-only nlohmann-json, seen through a folder of its own so
# the host's other headers stay out of the cross build.
function(trezalia_windows_klasa target)
  find_path(TREZALIA_NLOHMANN nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT TREZALIA_NLOHMANN)
    message(FATAL_ERROR "No nlohmann/json.hpp (the Debian package nlohmann-json3-dev)")
  endif()
  set(dir ${CMAKE_BINARY_DIR}/nlohmann-json)
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${TREZALIA_NLOHMANN}/nlohmann ${dir}/nlohmann SYMBOLIC)
  target_include_directories(${target} SYSTEM PUBLIC ${dir})
  target_link_libraries(${target} PUBLIC winhttp)
  target_compile_definitions(${target} PUBLIC TREZALIA_KLASA=1)
endfunction()
