# 64-bit Windows: the program and its tests built with Debian's mingw-w64 and run under wine.
# The programs load the mingw runtime (libstdc++, libgcc_s, winpthread) as DLLs, as Qt's DLLs
# do, so that the program and Qt share one C++ runtime; wine finds them on WINEPATH.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine.sh
    /usr/lib/gcc/${FAKTORIAL_TRIPLET}/12-posix /usr/${FAKTORIAL_TRIPLET}/lib --)
