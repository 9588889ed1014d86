# The tests of a build for Windows run under wine in the build's own prefix,
# FAKTORIAL_WINE_PREFIX, with one wine server for a whole run of ctest: ctest starts it before
# it asks the test programs for their tests and ends it after the last test, by the commands of
# CTestCustom.cmake in the build folder, so that `ctest --preset` alone does it, for every test.
file(WRITE ${CMAKE_BINARY_DIR}/CTestCustom.cmake
    "set(CTEST_CUSTOM_PRE_TEST [[\"${CMAKE_CURRENT_LIST_DIR}/wine-server.sh\" start "
    "\"${FAKTORIAL_WINE_PREFIX}\"]])\n"
    "set(CTEST_CUSTOM_POST_TEST [[\"${CMAKE_CURRENT_LIST_DIR}/wine-server.sh\" stop "
    "\"${FAKTORIAL_WINE_PREFIX}\"]])\n")
