# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TREZALIA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TREZALIA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TREZALIA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TREZALIA_MINGW}-windres)
set(CMAKE_AR ${TREZALIA_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TREZALIA_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")
# Libraries and headers come from the MinGW sysroot and from the prefix the
# library build installs into (CMAKE_PREFIX_PATH), never from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TREZALIA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
