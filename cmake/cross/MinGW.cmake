# Builds for Windows with Debian's mingw-w64 cross compiler for FAKTORIAL_TRIPLET, the one with
# posix threads (std::thread and std::mutex need them). Qt for Windows is built with this file
# too (scripts/windows-qt.sh), so what changes here changes the Qt that the cache holds.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${FAKTORIAL_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FAKTORIAL_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${FAKTORIAL_TRIPLET}-windres)
# The prefix path holds the Qt built for Windows: without it among the roots, find_package
# would look for Qt only under /usr/TRIPLET.
set(CMAKE_FIND_ROOT_PATH /usr/${FAKTORIAL_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
