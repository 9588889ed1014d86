# The tests of a build for Windows run under wine in the build's own prefix,
# FAKTORIAL_WINE_PREFIX, with one wine server for a whole run of ctest: ctest starts it before
# it asks the test programs for their tests and ends it after the last test, by the commands of
# CTestCustom.cmake, so that `ctest --preset` alone does it, for every test. ctest reads that
# file in the folder it runs in only, so every folder of the build gets it, once all are known.
function(faktorial_keep_wine_server directory)
    get_property(binary DIRECTORY ${directory} PROPERTY BINARY_DIR)
    file(WRITE ${binary}/CTestCustom.cmake
        "set(CTEST_CUSTOM_PRE_TEST [[\"${CMAKE_CURRENT_FUNCTION_LIST_DIR}/wine-server.sh\" "
        "start \"${FAKTORIAL_WINE_PREFIX}\"]])\n"
        "set(CTEST_CUSTOM_POST_TEST [[\"${CMAKE_CURRENT_FUNCTION_LIST_DIR}/wine-server.sh\" "
        "stop \"${FAKTORIAL_WINE_PREFIX}\"]])\n")
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        faktorial_keep_wine_server(${subdirectory})
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL faktorial_keep_wine_server
    ${PROJECT_SOURCE_DIR})
