# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The posix thread model is the one whose libstdc++ has std::thread and
# std::mutex; everything is linked statically (see CMakeLists.txt), so the .exe
# needs no MinGW DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CRACKCHECK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CRACKCHECK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CRACKCHECK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${CRACKCHECK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CRACKCHECK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests built for Windows run on this machine through Wine.
find_program(CRACKCHECK_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(CRACKCHECK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CRACKCHECK_WINE})
endif()
