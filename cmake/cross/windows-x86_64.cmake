# 64-bit Windows: the program and its tests built with Debian's mingw-w64 and run under wine.
# The programs load the mingw runtime (libstdc++, libgcc_s, winpthread) as DLLs, as Qt's DLLs
# do, so that the program and Qt share one C++ runtime; wine finds them on WINEPATH.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
# wine runs them in a prefix of the build's own, never the user's ~/.wine (WineServer.cmake).
set(FAKTORIAL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine.sh
    --prefix=${FAKTORIAL_WINE_PREFIX}
    /usr/lib/gcc/${FAKTORIAL_TRIPLET}/12-posix /usr/${FAKTORIAL_TRIPLET}/lib --)
# The test programs list their tests when ctest starts, under the server it keeps, not while
# they are built, where no server is kept.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
