# Cross-builds for 64-bit Windows with Debian's mingw-w64 compiler (the
# posix-threads flavour, which has std::thread and std::mutex), and runs what
# it builds under wine: `make windows` configures with this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KYR2_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KYR2_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KYR2_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KYR2_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KYR2_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest starts every test program through wine (Debian's wine64 package).
find_program(KYR2_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KYR2_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KYR2_WINE})
endif()
